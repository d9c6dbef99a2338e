/*
 * Polls the ad manager and switches the pivot's object on while no reward is loaded. Awake hides
 * the cover, and Start makes the first check without waiting for the period.
 */
#include "game/services/ads/VQPfUIADLoadChecker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/hub/Managers.h"

namespace cafe {

void VQPfUIADLoadChecker::Awake() {
    eng::Transform* pivot = _pivot.Get();
    if (pivot && pivot != transform()) pivot->gameObject()->SetActive(false);
}

void VQPfUIADLoadChecker::_Check() {
    eng::Transform* pivot = _pivot.Get();
    if (!pivot) return;
    // A missing hub or ad manager counts as not loaded, so the cover shows.
    bool loaded = false;
    if (Managers::HasInstance())
        if (ADManagerBase* ad = Managers::Instance()->AD()) loaded = ad->IsRewardLoaded();
    eng::GameObject* cover = pivot->gameObject();
    if (cover->activeSelf() != !loaded) cover->SetActive(!loaded);
}

void VQPfUIADLoadChecker::Update() {
    _elapsed += eng::Time::unscaledDeltaTime();
    if (_elapsed >= _checkingPeriod && Managers::HasInstance()) _Check();
}

}  // namespace cafe
