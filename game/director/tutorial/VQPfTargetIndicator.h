/*
 * Declares a pooled marker that is given a target and an offset from outside and then follows on
 * its own in Update.
 */
#pragma once
// The world marker on the current task's target: follows the target at an offset.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

class VQPfTargetIndicator : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    // Null is accepted: the marker then stays where it is.
    void SetTarget(eng::Transform* target) { _target = target; }
    eng::Transform* Target() const { return _target.Get(); }
    void SetTargetOffset(eng::Vector3 offset) { _targetOffset = offset; }
    eng::Vector3 TargetOffset() const { return _targetOffset; }

    void ShowObject(bool bShow, bool withEffect) override;
    bool IsVisible() const override;
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override;
    void DestroySelf(float delay, float durationEffect) override;

protected:
    void Update() override;

private:
    // Optional; without it ShowObject and IsVisible fall back to the base class.
    eng::Ref<eng::Transform> _pivot;
    eng::Ref<eng::Transform> _target;
    eng::Vector3 _targetOffset{0};
};

}  // namespace cafe
