#pragma once
// Blows a set of debris bodies apart from a centre: each body collected under the debris root
// gets a push of random strength straight away from the centre, nested explosions go off with
// it, and after a while the debris disappears (and the object with it, if so set). A reset puts
// every piece back where it was.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace cafe {

class VQRigidExplosion : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    void Explode();
    bool IsExploded() const { return _exploded; }
    void ResetRigidExplosion();
    void SetExplodingCenter(eng::Transform* center) { _explodingCenter = center; }
    // Runs once the debris has disappeared.
    std::function<void()> OnAllMeshDestroyed;

    float ExplodingForceMin() const { return _explodingForceMin; }
    float ExplodingForceMax() const { return _explodingForceMax; }
    size_t DebrisCount() const { return _allRigids.size(); }
    eng::Rigidbody* Debris(size_t i) const { return i < _allRigids.size() ? _allRigids[i].Get() : nullptr; }
    size_t NestedCount() const { return _allSubRigidExplosion.size(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void _Collect(eng::Transform* t);

    eng::Ref<eng::Transform> _explodingCenter;
    eng::Vector3 _explodingCenterOffset{0, -5, 0};
    float _explodingForceMin = 300;
    float _explodingForceMax = 300;
    eng::Ref<eng::Transform> _rootDebris;
    float _debrisDisappearTime = 3;
    bool _autoDestroy = true;

    std::vector<eng::Ref<eng::Rigidbody>> _allRigids;
    std::vector<eng::Ref<eng::Collider>> _allColliders;
    std::vector<eng::Ref<VQRigidExplosion>> _allSubRigidExplosion;
    std::vector<eng::Vector3> _originalLocalPosition;
    std::vector<eng::Quaternion> _originalLocalRotation;
    std::vector<eng::Vector3> _originalLocalScale;
    bool _exploded = false;
    bool _flagCheckDestroyDebris = false;
    float _elapsedAfterExploding = 0;
};

}  // namespace cafe
