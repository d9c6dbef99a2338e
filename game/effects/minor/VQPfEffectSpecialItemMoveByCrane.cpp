/*
 * Times the crane's run: one routine waits, gives a light haptic tap at the drop and destroys the
 * object at the end. The claw's pose is separate, as AnimCatch and AnimRelease write 0 and 1 to an
 * animator integer and the routine calls neither.
 */
#include "game/effects/minor/VQPfEffectSpecialItemMoveByCrane.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/hub/HapticManager.h"
#include "game/core/hub/Managers.h"

namespace cafe {

void VQPfEffectSpecialItemMoveByCrane::AnimCatch() {
    if (eng::Animator* animator = _animator.Get()) animator->SetInteger(_animValueName, 0);
}

void VQPfEffectSpecialItemMoveByCrane::AnimRelease() {
    if (eng::Animator* animator = _animator.Get()) animator->SetInteger(_animValueName, 1);
}

void VQPfEffectSpecialItemMoveByCrane::_Drop() {
    if (Managers::HasInstance())
        if (HapticManager* haptic = Managers::Instance()->Haptic()) haptic->HapticLightImpact();
}

eng::Routine VQPfEffectSpecialItemMoveByCrane::CoroutineStartEffect() {
    const float duration = _animationDuration;
    if (duration > 0) {
        // With the default 1.25 seconds the drop comes at 0.875, and the second wait takes the
        // other 0.375.
        co_await eng::WaitForSeconds{kDropShare * duration};
        _Drop();
        co_await eng::WaitForSeconds{(1.f - kDropShare) * duration};
    } else {
        // A zero or negative duration skips both waits but still gives the tap.
        _Drop();
    }
    eng::Object::Destroy(gameObject());
}

void VQPfEffectSpecialItemMoveByCrane::CleanupObjectPool() { eng::Tweens::Kill(transform()); }

void VQPfEffectSpecialItemMoveByCrane::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    _ReturnToPoolOrDestroy();
}

}  // namespace cafe
