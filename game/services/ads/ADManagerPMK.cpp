/*
 * Passes ad requests to the kit's ads manager, which is looked up through the kit's hub on each
 * call. A rewarded request goes out only when the kit reports an ad ready, and its result comes
 * back through _OnKitRewarded.
 */
#include "game/services/ads/ADManagerPMK.h"

#include "engine/core/Object.h"
#include "game/services/kit/frame/ZQManager.h"
#include "game/services/kit/net/AdsManager.h"

namespace cafe {

namespace {

Pellmark::Quaykit::AdsManager* KitAds() {
    Pellmark::Quaykit::ZQManager* hub = Pellmark::Quaykit::ZQManager::instance();
    // Null while the hub does not exist, so callers must check the result.
    return hub ? hub->adsManager() : nullptr;
}

}  // namespace

bool ADManagerPMK::_InitializeAdvertizing() {
    if (auto* ads = KitAds()) ads->ShowInterstitial(nullptr, -1.f, false);
    return true;
}

bool ADManagerPMK::_ShowInterstitial() {
    if (auto* ads = KitAds()) ads->ShowInterstitial(nullptr, -1.f, false);
    return true;
}

bool ADManagerPMK::_IsRewardLoaded() const {
    auto* ads = KitAds();
    return ads && ads->IsRewardedAdReady();
}

bool ADManagerPMK::_ShowReward(const std::string& /*placeName*/) {
    const bool loaded = _IsRewardLoaded();
    if (!loaded) return false;
    eng::Ref<ADManagerPMK> self(this);
    // The pointer is not null here, because _IsRewardLoaded is false without an ads manager.
    KitAds()->ShowRewarded([self](bool success) {
        if (ADManagerPMK* m = self.Get()) m->_OnKitRewarded(success);
    });
    return loaded;
}

void ADManagerPMK::_OnKitRewarded(bool success) {
    // The interstitial timer restarts before the completion callback runs, so that callback
    // already sees the new time.
    if (success && _resetElapsedTimeFroInterstitialOnRV) _ResetElapsedTimeForInterstitialAD();
    _LoadReward();
    _InvokeCompleteRewardAD(success, success);
}

}  // namespace cafe
