#pragma once
// The pooled crane (item 33201): a claw that catches an item and lets it go, with a light
// vibration at the drop. Its holder runs the routine; the crane's object is destroyed at the end.
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

class VQPfEffectSpecialItemMoveByCrane : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr std::string_view _animValueName = "Catch";
    // The drop comes at this share of the animation.
    static constexpr float kDropShare = 0.7f;

    void AnimCatch();
    void AnimRelease();
    eng::Routine CoroutineStartEffect();

    eng::Animator* Animator() const { return _animator.Get(); }
    float AnimationDuration() const { return _animationDuration; }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override;
    void DestroySelf(float delay, float durationEffect) override;

private:
    void _Drop();

    eng::Ref<eng::Transform> _pivot;
    eng::Ref<eng::Animator> _animator;
    float _animationDuration = 1.25f;
};

}  // namespace cafe
