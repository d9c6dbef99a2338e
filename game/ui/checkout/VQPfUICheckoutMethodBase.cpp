/*
 * Supplies the steps common to checkout screens: guarded start-up, panel slides, sounds, and
 * clean-up when the object returns to the pool. Derived screens hook in through _MyAwake,
 * _KillTween and the tutorial overrides, which the functions here call virtually.
 */
#include "game/ui/checkout/VQPfUICheckoutMethodBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/hub/AudioManager.h"
#include "game/core/hub/Managers.h"

namespace cafe {

void VQPfUICheckoutMethodBase::Awake() {
    // A screen with no payment type set skips its own set-up and so stays unwired.
    if (_paymentType != VQPaymentType::None) _MyAwake();
}

void VQPfUICheckoutMethodBase::Start() {
    _MyStart();
}

void VQPfUICheckoutMethodBase::OnDestroy() {
    _KillTween();
    _MyOnDestroy();
}

void VQPfUICheckoutMethodBase::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    _ReturnToPoolOrDestroy();
}

void VQPfUICheckoutMethodBase::StartCheckout(eng::Transform* /*cashStart*/, eng::Transform* /*cashEnd*/,
                                             eng::Vector3 /*cashHalfRange*/) {
    _KillTween();
}

void VQPfUICheckoutMethodBase::StopCheckout() {
    _KillTween();
}

void VQPfUICheckoutMethodBase::Cleanup() {
    // The object is reused, so listeners left from one checkout would otherwise hear the next.
    _onCheckoutChanged.Clear();
    _onCheckoutComplete.Clear();
    StopCheckoutTutorial();
}

void VQPfUICheckoutMethodBase::_SlideIn(eng::Transform* pivot, eng::Vector3 rest, float duration) {
    if (!pivot) return;
    eng::Tweens::LocalMove(pivot, rest, duration)
        .From(eng::Vector3{rest.x, rest.y - kOffsetShow, rest.z})
        .SetEase(eng::Ease::OutBack);
}

void VQPfUICheckoutMethodBase::_SlideOut(eng::Transform* pivot, eng::Vector3 rest, float duration) {
    if (!pivot) {
        DestroySelf(0, 0);
        return;
    }
    // The screen may be destroyed during the slide, so the completion checks a handle before
    // returning it to the pool.
    eng::Ref<VQPfUICheckoutMethodBase> self(this);
    eng::Tweens::LocalMove(pivot, {rest.x, rest.y - kOffsetShow, rest.z}, duration)
        .SetEase(eng::Ease::InBack)
        .OnComplete([self] {
            if (VQPfUICheckoutMethodBase* s = self.Get()) s->DestroySelf(0, 0);
        });
}

void VQPfUICheckoutMethodBase::_PlaySfx(void (AudioManager::*play)()) {
    if (!Managers::HasInstance()) return;
    if (AudioManager* audio = Managers::Instance()->Audio()) (audio->*play)();
}

}  // namespace cafe
