#pragma once
// A pooled fruit or ice piece that drops into the blender jar, whirls while blending and shrinks
// away.
#include "engine/core/Math.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace eng {
class Collider;
class Rigidbody;
}  // namespace eng

namespace cafe {

class VQPfBlenderMachineIngredient : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    // Back to the pool at once when the service hub exists, else destroyed; the delay is ignored.
    void DestroySelf(float delay, float durationEffect) override;

    void MoveTo(eng::Vector3 worldPosition, bool applyGravityAtArrival);
    void RotateRandomly();
    void AddRandomTorque();
    void ApplyGravity(bool apply);
    void StartRotateOnCenter(eng::Vector3 center, float rotateSpeed, float duration);
    void Cleanup();
    void _KillTween();

    VQInteractableType::VQType IngredientType() const { return _ingredientType; }
    bool IsRotating() const { return _rotateFlag; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    VQInteractableType::VQType _ingredientType = VQInteractableType::VQType::None;
    eng::Ref<eng::Rigidbody> _rigid;
    eng::Ref<eng::Collider> _collider;
    bool _rotateFlag = false;
    float _rotateElapsed = 0;
    eng::Vector3 _rotateCenter{0};
    float _rotateSpeed = 0;
    float _rotateDuration = 0.01f;
    float _rotateInitialAngle = 0;
    float _rotateRadius = 0;
};

}  // namespace cafe
