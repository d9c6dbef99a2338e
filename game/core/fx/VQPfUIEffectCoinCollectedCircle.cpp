#include "game/core/fx/VQPfUIEffectCoinCollectedCircle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/MyHelper.h"

namespace cafe {

void VQPfUIEffectCoinCollectedCircle::SetPositionInWorld(eng::Vector3 worldPosition) {
    _worldPosition = worldPosition;
}

std::string VQPfUIEffectCoinCollectedCircle::AmountText() const {
    const eng::Text* text = _textAmount.Get();
    return text ? std::string(text->text()) : std::string();
}

void VQPfUIEffectCoinCollectedCircle::ShowEffect(bool flyToDestination, eng::Vector3 destination, bool showCoinText,
                                                 int maxCoinImages, float money, std::function<void()> onComplete) {
    if (_showing) return;
    StartRoutine(_CoroutineShowEffect(flyToDestination, destination, showCoinText, maxCoinImages, money,
                                      std::move(onComplete)));
}

eng::Routine VQPfUIEffectCoinCollectedCircle::_CoroutineShowEffect(bool fly, eng::Vector3 destination, bool showText,
                                                                   int coins, float money,
                                                                   std::function<void()> onComplete) {
    _showing = true;
    const int available = int(_coins.size());
    _shownCoins = std::clamp(coins, 1, std::max(1, available));
    if (available == 0) _shownCoins = 0;
    // A point behind the camera has no place on screen: the burst starts at the destination.
    eng::Vector3 start = MyHelper::WorldToScreenPoint(_worldPosition);
    if (start.z <= 0) start = destination;
    start.z = 0;
    if (eng::Text* text = _textAmount.Get()) {
        text->gameObject()->SetActive(showText);
        text->SetText(AfxGlobal::PriceToString(money, true, true, true));
        text->transform()->SetPosition(start + eng::Vector3{0, kBurstRadius, 0});
        eng::Tweens::Move(text->transform(), start + eng::Vector3{0, kBurstRadius * 2, 0},
                          kBurstTime + kFlightTime);
    }
    for (int i = 0; i < available; ++i) {
        eng::RectTransform* coin = _coins[size_t(i)].Get();
        if (!coin) continue;
        const bool used = i < _shownCoins;
        coin->gameObject()->SetActive(used);
        if (!used) continue;
        coin->SetPosition(start);
        coin->SetLocalScale(eng::Vector3{0.4f});
        const float angle = 6.2831853f * float(i) / float(_shownCoins);
        const eng::Vector3 ring = start + eng::Vector3{std::cos(angle), std::sin(angle), 0} * kBurstRadius;
        eng::Tweens::Move(coin, _shownCoins == 1 ? start : ring, kBurstTime).SetEase(eng::Ease::OutQuad);
        eng::Tweens::LocalScale(coin, eng::Vector3{1}, kBurstTime).SetEase(eng::Ease::OutBack);
        if (fly) {
            eng::Tweens::Move(coin, destination, kFlightTime)
                .SetDelay(kBurstTime + kCoinInterval * float(i))
                .SetEase(eng::Ease::InQuad);
        }
    }
    co_await eng::WaitForSeconds{kBurstTime + kFlightTime + kCoinInterval * float(std::max(0, _shownCoins - 1))};
    _showing = false;
    if (onComplete) onComplete();
    _ReturnToPoolOrDestroy();
}

void VQPfUIEffectCoinCollectedCircle::_KillTweens() {
    for (const auto& ref : _coins)
        if (eng::RectTransform* coin = ref.Get()) eng::Tweens::Kill(coin);
    if (eng::Text* text = _textAmount.Get()) eng::Tweens::Kill(text->transform());
}

void VQPfUIEffectCoinCollectedCircle::CleanupObjectPool() {
    StopAllRoutines();
    _KillTweens();
    _showing = false;
    _shownCoins = 0;
}

void VQPfUIEffectCoinCollectedCircle::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    _ReturnToPoolOrDestroy();
}

}  // namespace cafe
