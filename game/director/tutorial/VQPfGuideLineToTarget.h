#pragma once
// The walking route on the floor from the player to the task's target: a navigation path drawn
// at a fixed height, recomputed when an end moves, with a texture flowing toward the target.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace eng {
class LineRenderer;
class Material;
}  // namespace eng

namespace cafe {

class VQPfGuideLineToTarget : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kDefaultRadius = 0.3f;
    static constexpr float kFollowDistance = 0.01f;
    static constexpr float kFlowSpeed = -0.5f;
    static constexpr const char* kTextureName = "_BaseMap";

    // False without a base or a line, or when the target has no reachable floor point within
    // `radius`; the caller then removes the line.
    bool SetLine(eng::Transform* baseObject, eng::Transform* target, float radius);
    const std::vector<eng::Vector3>& Points() const { return _points; }
    float Radius() const { return _radius; }
    eng::LineRenderer* Line() const { return _lineForeground.Get(); }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override;
    void DestroySelf(float delay, float durationEffect) override;

protected:
    void Awake() override;
    void Update() override;

private:
    bool _ComputeRoute(float radius);

    eng::Ref<eng::LineRenderer> _lineForeground;
    float _lineHeight = 0.15f;
    eng::Ref<eng::Material> _matLine;
    eng::Ref<eng::Transform> _baseObject;
    eng::Ref<eng::Transform> _targetObject;
    eng::Vector3 _lastBasePosition{0};
    eng::Vector3 _lastTargetObject{0};
    std::vector<eng::Vector3> _points;
    float _radius = kDefaultRadius;
};

}  // namespace cafe
