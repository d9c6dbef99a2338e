/*
 * Plays one icon flight as nested coroutines: ShowEffect starts CoroutineShowEffect, which lets
 * one run through at a time, puts the icon at its local origin and awaits _ShowSequence for the
 * timed tweens before the object is handed back. The tweens are not awaited themselves; the
 * sequence waits for their durations plus kMargin, so a changed tween time has to reach its wait
 * too. Because the object is reused, CleanupObjectPool undoes what a finished or interrupted run
 * leaves behind.
 */
#include "game/core/fx/VQPfUIEffectEnergyCollected.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/fx/ScreenPlacement.h"

namespace cafe {

void VQPfUIEffectEnergyCollected::Awake() {
    if (_imageEnergy.Get() && _imageRoot.Get() && _textCoin.Get()) _textCoin->gameObject()->SetActive(false);
}

void VQPfUIEffectEnergyCollected::SetPositionInWorld(eng::Vector3 posInWorld) {
    ScreenPlacement::PlaceAtWorldPoint(*this, _imageRoot, posInWorld);
}

void VQPfUIEffectEnergyCollected::SetPositionInCVUI(eng::Vector3 posInCVUI) {
    ScreenPlacement::PlaceAtScreenPoint(*this, _imageRoot, posInCVUI);
}

void VQPfUIEffectEnergyCollected::ShowEffect(bool applyDestination, eng::Vector3 posDestinationInScreen,
                                             bool bShowCoinText, int maxEffectImageCount, float money,
                                             std::function<void()> onComplete) {
    StartRoutine(CoroutineShowEffect(applyDestination, posDestinationInScreen, bShowCoinText, maxEffectImageCount,
                                     money, std::move(onComplete)));
}

eng::Routine VQPfUIEffectEnergyCollected::CoroutineShowEffect(bool applyDestination,
                                                              eng::Vector3 posDestinationInScreen, bool bShowCoinText,
                                                              int /*maxEffectImageCount*/, float money,
                                                              std::function<void()> onComplete) {
    // The flag is taken before the first wait, so an overlapping call leaves without touching the
    // running icon. The local position is zeroed because a flight moves the icon itself and not
    // its root.
    if (_bShowing) co_return;
    _bShowing = true;
    if (eng::Image* icon = _imageEnergy.Get()) icon->transform()->SetLocalPosition(eng::Vector3{0});
    co_await _ShowSequence(applyDestination, posDestinationInScreen, bShowCoinText, money, std::move(onComplete));
    _bShowing = false;
    _ReturnToPoolOrDestroy();
}

// With the durations from InitializeObjectPool a run takes 0.05 + 0.35 + 0.6 = 1.0 s. The icon is
// fetched again after each wait, since it may have gone in the meantime.
eng::Routine VQPfUIEffectEnergyCollected::_ShowSequence(bool applyDestination, eng::Vector3 destination,
                                                        bool showText, float money,
                                                        std::function<void()> onComplete) {
    eng::Image* icon = _imageEnergy.Get();
    if (!icon) {
        if (onComplete) onComplete();
        co_return;
    }
    co_await eng::WaitForSeconds{kFirstWait};
    icon = _imageEnergy.Get();
    if (!icon) co_return;
    eng::Transform* t = icon->transform();
    eng::Tweens::Kill(t);
    t->SetLocalScale(eng::Vector3{0});
    eng::Tweens::LocalScale(t, eng::Vector3{kPopScale}, kPopTime).SetEase(eng::Ease::OutBack);
    // Read once, so the move, the shrink and the last wait agree even if SetDurationMove is called
    // during the run.
    const float flyTime = _durationMove;
    if (eng::Text* text = _textCoin.Get()) {
        if (showText) {
            // The clamp to a billion either way keeps the cast to int in range, and NaN or
            // infinity becomes 0. The fraction is cut, not rounded: 12.7 gives "+12".
            const float whole = std::isfinite(money) ? std::trunc(std::clamp(money, -1e9f, 1e9f)) : 0.f;
            text->SetText("+" + std::to_string(int(whole)));
            text->gameObject()->SetActive(true);
            // The rise belongs to the transform and the fade to the text, so each target needs its
            // own kill before its start value is set.
            eng::Tweens::Kill(text->transform());
            eng::Tweens::Kill(text);
            text->transform()->SetLocalPosition(_textOffset);
            eng::Tweens::LocalMove(text->transform(), _textOffset + eng::Vector3{0, kTextRise, 0}, _durationText);
            text->SetAlpha(1);
            eng::Tweens::Fade(text, 0, _durationText);
        } else {
            text->gameObject()->SetActive(false);
        }
    }
    co_await eng::WaitForSeconds{kPopTime + kMargin};
    if (applyDestination) {
        if (eng::Image* flying = _imageEnergy.Get()) {
            // Ends the pop so that two tweens do not drive the same scale; the icon shrinks from
            // kPopScale to 1 while it travels.
            eng::Tweens::Kill(flying->transform());
            eng::Tweens::Move(flying->transform(), destination, flyTime);
            eng::Tweens::LocalScale(flying->transform(), eng::Vector3{1}, flyTime);
        }
    }
    // Waits without a destination as well, so onComplete comes equally late in both cases.
    if (flyTime > 0) co_await eng::WaitForSeconds{flyTime + kMargin};
    if (onComplete) onComplete();
}

void VQPfUIEffectEnergyCollected::InitializeObjectPool() {
    _durationMove = kTakeDurationMove;
    _durationText = kTakeDurationText;
}

void VQPfUIEffectEnergyCollected::CleanupObjectPool() {
    // Routines stop before the tweens are killed, so none can resume and start new ones. A stopped
    // run never reaches its own reset of _bShowing, hence the reset below.
    StopAllRoutines();
    if (eng::Image* icon = _imageEnergy.Get()) {
        eng::Tweens::Kill(icon->transform());
        icon->transform()->SetLocalScale(eng::Vector3{1});
        icon->transform()->SetLocalPosition(eng::Vector3{1, 1, 1});
    }
    _bShowing = false;
    if (eng::Text* text = _textCoin.Get()) {
        eng::Tweens::Kill(text->transform());
        eng::Tweens::Kill(text);
        text->gameObject()->SetActive(false);
    }
    eng::RectTransform* root = _imageRoot.Get();
    if (const eng::RectTransform* initial = _initialPosition.Get(); initial && root)
        root->SetAnchoredPosition(initial->anchoredPosition());
    // A return before a placement landed would leave the root hidden for the next take.
    if (root) root->gameObject()->SetActive(true);
}

void VQPfUIEffectEnergyCollected::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    _ReturnToPoolOrDestroy();
}

}  // namespace cafe
