#pragma once
// The screen arrow (40113) that points at the current task's target: hidden while the target is
// on screen (an optional marker sits on it), clinging to the screen edge and turned toward the
// target while it is off screen or behind the camera.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/director/links/IVQPfUITargetIndicator.h"

namespace cafe {

class VQPfUITargetIndicator : public VQObjectPoolItemBase, public IVQPfUITargetIndicator {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kDampening = 8.f;

    void SetTarget(eng::Transform* target) override { _target = target; }
    void SetTargetOffset(eng::Vector3 offset) override { _targetOffset = offset; }
    void ShowIndicator(bool show) override { ShowObject(show, false); }
    void Cleanup();
    eng::Vector3 TargetAnchoredPos() const { return _targetAnchoredPos; }
    eng::Quaternion TargetRotation() const { return _targetRotation; }
    bool IsArrowShown() const;
    bool IsMarkerShown() const;

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override {}
    void DestroySelf(float delay, float durationEffect) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void _Place();

    eng::Ref<eng::Transform> _pivot;
    bool _useTarget = false;
    eng::Ref<eng::RectTransform> _rootTarget;
    eng::Ref<eng::RectTransform> _arrowImage;
    eng::Ref<eng::Image> _imageExclamation;
    eng::Ref<eng::Canvas> _canvas;
    float _gap = 32;
    eng::Ref<eng::Transform> _target;
    eng::Vector3 _targetOffset{0};
    eng::Vector3 _targetAnchoredPos{0};
    eng::Quaternion _targetRotation = eng::Math::Identity();
};

}  // namespace cafe
