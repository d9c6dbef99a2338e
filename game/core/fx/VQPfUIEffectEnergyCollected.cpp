#include "game/core/fx/VQPfUIEffectEnergyCollected.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace cafe {

void VQPfUIEffectEnergyCollected::SetPositionInCVUI(eng::Vector3 position) {
    eng::RectTransform* icon = _imageIcon.Get();
    if (!icon) return;
    icon->gameObject()->SetActive(false);
    StartRoutine(_PlaceNextFrame(position));
}

eng::Routine VQPfUIEffectEnergyCollected::_PlaceNextFrame(eng::Vector3 position) {
    co_await eng::NextFrame{};
    if (eng::RectTransform* icon = _imageIcon.Get()) {
        icon->SetPosition(position);
        icon->gameObject()->SetActive(true);
    }
}

void VQPfUIEffectEnergyCollected::ShowEffect(bool applyDestination, eng::Vector3 destination, bool showText,
                                             int imageCount, int amount, std::function<void()> onComplete) {
    StartRoutine(CoroutineShowEffect(applyDestination, destination, showText, imageCount, amount,
                                     std::move(onComplete)));
}

eng::Routine VQPfUIEffectEnergyCollected::CoroutineShowEffect(bool applyDestination, eng::Vector3 destination,
                                                              bool showText, int imageCount, int amount,
                                                              std::function<void()> onComplete) {
    if (_showing) co_return;
    _showing = true;
    if (eng::Text* text = _textAmount.Get()) {
        text->gameObject()->SetActive(showText);
        text->SetText("+" + std::to_string(amount));
    }
    // One icon is drawn; extra icons only stretch the flight so the counter fills in step.
    const float time = kFlightTime + kIconInterval * float(std::max(0, imageCount - 1));
    co_await eng::NextFrame{};  // the placement of SetPositionInCVUI lands first
    if (eng::RectTransform* icon = _imageIcon.Get()) {
        icon->gameObject()->SetActive(true);
        if (applyDestination) eng::Tweens::Move(icon, destination, time).SetEase(eng::Ease::InQuad);
    }
    co_await eng::WaitForSeconds{time};
    _showing = false;
    if (onComplete) onComplete();
    _ReturnToPoolOrDestroy();
}

void VQPfUIEffectEnergyCollected::CleanupObjectPool() {
    if (eng::RectTransform* icon = _imageIcon.Get()) eng::Tweens::Kill(icon);
    _showing = false;
}

void VQPfUIEffectEnergyCollected::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    _ReturnToPoolOrDestroy();
}

}  // namespace cafe
