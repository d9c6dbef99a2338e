/*
 * Puts one ad network behind a small interface for the game: ask whether a rewarded ad is ready,
 * show it, and get a bool back through a callback. The network comes in either as a shared pointer
 * or as a component reference. Each event arrives as an eng::AdEvent with its eng::AdInfo, and
 * banner, interstitial and rewarded ads have handlers of their own. The two visibility flags tie
 * this class to AnalyticsManager, which reads them to keep frame times under full-screen ads
 * apart.
 */
#pragma once
// The kit's client of the ad-mediation service: starts it, starts the attribution hub once it is
// up, registers the configured units, counts displays and clicks, reports revenue (holding back
// amounts below 0.0001 until they add up) and serves rewarded ads to the game. Service callbacks
// are handed to the kit's main-thread dispatcher before they touch the game.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/device/AdNetwork.h"
#include "game/services/kit/frame/BaseManager.h"
#include "game/services/kit/net/AnalyticsManager.h"

namespace eng {
class Image;
}

namespace cafe::Pellmark::Quaykit {

class AdsManager : public BaseManager {
    ENG_DESIGNER_ACCESS;

public:
    // Three states instead of a bool, so that a setting left alone can be told from one forced to
    // False. False is 2 and not 0, so compare by name: a cast to bool would turn it into true.
    enum class BooleanOverride : int { NoOverride = 0, True = 1, False = 2 };

    static constexpr double kMinRevenue = 0.0001;
    static constexpr float kRetrySeconds = 2.f;
    static constexpr const char* kBannerPlacement = "MY_BANNER_PLACEMENT";

    // A network owned by this manager, or one living as a component elsewhere (held weakly).
    void SetNetwork(std::shared_ptr<eng::AdNetwork> network);
    void SetNetworkComponent(eng::Component* networkComponent);
    eng::AdNetwork* Network() const;
    // The desktop's consent answer, used when no mediation service starts.
    void SetLocalConsent(bool consent) { _localConsent = consent; }

    std::string GetInterstitialKey() const;
    std::string GetRewardedKey() const;
    std::string GetBannerKey() const;
    bool IsRewardedAdReady() const;
    bool IsRewardBasedVideo() const { return IsRewardedAdReady(); }
    // The action can run after this call has returned, so it must not capture by reference
    // anything that dies with the caller's scope.
    bool ShowRewarded(std::function<void(bool)> action);
    void LoadRewardedAd();
    void LoadInterstitial();
    bool ShowInterstitial(std::function<void()> action, float delay, bool force);
    // Answers false whatever the argument, so code that waits for this before calling
    // ShowInterstitial never gets there.
    bool IsInterstitialAdReady(bool /*ignoreDelay*/) const { return false; }
    bool IsInterstitial(bool /*ignoreDelay*/) const { return false; }
    float GetInterstitialDelay() const;
    // Starts the wait over at the full length and discards what was left: with 12 seconds to go
    // and a length of 30, the value goes back to 30.
    void ResetInterstitialDelay() { _delayInterstitial = GetInterstitialDelay(); }
    float delayInterstitial() const { return _delayInterstitial; }
    float delayInterstitialOverride() const { return _delayInterstitialOverride; }
    void SetDelayInterstitialOverride(float v) { _delayInterstitialOverride = v; }
    BooleanOverride rewardedResetDelayOverride() const { return _rewardedResetDelayOverride; }
    void SetRewardedResetDelayOverride(BooleanOverride v) { _rewardedResetDelayOverride = v; }
    void HideBanner(bool hide);
    void CreateMaxBanner();
    void SetBannerTransparency();
    BooleanOverride bannerTransparencyOverride() const { return _bannerTransparencyOverride; }
    void SetBannerTransparencyOverride(BooleanOverride v);
    void TimeScaleOff();
    void TimeScaleOn();
    void DisplayGDPR();
    void ShowMediationDebugger();
    // Builds the record that AnalyticsManager stores for an impression. Being const, it cannot
    // change the held-back totals.
    AnalyticsManager::AdData OnAdRevenuePaidEvent(const std::string& adUnitId, const eng::AdInfo& adInfo) const;
    // A banner does not count here. AnalyticsManager::Update asks this for each frame it counts,
    // so a flag left set after its ad has closed would book all later frames as ad time.
    bool IsInterstitialOrRewardedVisible() const { return _rewardedVisible || _interstitialVisible; }
    // AnalyticsManager::SessionEnd copies this into the session, so app_tracking_status goes out
    // as an empty string and not as null.
    std::string GetAppTrackingStatus() const { return ""; }
    void InitAmazon() {}
    void RequestAmazonBanner() {}
    static void DebugLogError(const std::string& message);

    bool isEnableRewarded() const { return _isEnableRewarded; }
    bool isEnableInterstitial() const { return _isEnableInterstitial; }
    bool isEnableBanner() const { return _isEnableBanner; }
    bool consent() const { return _consent; }
    const std::map<std::string, double>& tooSmallRevenues() const { return _tooSmallRevenuesFM; }
    eng::Image* iBanner() const;
    eng::Image* iInterstitial() const;

    static const char* FormatName(eng::AdFormat format);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void _Post(std::function<void()> action);
    void InitMax();
    void OnSdkInitializedEvent();
    void _AfterConsent(bool consent);
    void _StartAttribution(bool consent);
    void InitAds();
    void _OnEvent(eng::AdEvent event, const eng::AdInfo& info);
    void _OnBannerEvent(eng::AdEvent event, const eng::AdInfo& info);
    void _OnInterstitialEvent(eng::AdEvent event, const eng::AdInfo& info);
    void _OnRewardedEvent(eng::AdEvent event, const eng::AdInfo& info);
    void _OnRewardedClosed();
    void _RevenueReport(const eng::AdInfo& info);
    void _SetConsent(bool consent);
    void _OpenPrivacyPage() const;
    // Takes the loader as a member pointer, so one routine can serve any load method without
    // arguments, such as LoadRewardedAd or LoadInterstitial.
    eng::Routine _Retry(void (AdsManager::*load)());

    std::shared_ptr<eng::AdNetwork> _ownedNetwork;
    eng::Ref<eng::Component> _networkComponent;
    eng::Ref<eng::Image> _iInterstitial;
    eng::Ref<eng::Image> _iBanner;
    bool _rewardedVisible = false;
    bool _interstitialVisible = false;
    // There is a single slot, so only one rewarded callback can wait at a time; storing another
    // replaces it.
    std::function<void(bool)> _aRewarded;
    std::function<void()> _aInterstitial;
    bool _finishRewarded = false;
    float _delayInterstitial = 0;
    float _delayInterstitialOverride = -1;
    BooleanOverride _rewardedResetDelayOverride = BooleanOverride::NoOverride;
    BooleanOverride _bannerTransparencyOverride = BooleanOverride::NoOverride;
    bool _isEnableRewarded = false;
    bool _isEnableInterstitial = false;
    bool _isEnableBanner = false;
    bool _canDisplayInterstitial = false;
    bool _serviceStarted = false;
    // Kept apart from _consent: SetLocalConsent writes only this one, and consent() does not
    // return it.
    bool _localConsent = false;
    bool _consent = false;
    eng::AdSdkConfiguration _sdkConfiguration;
    float _onDisplayTimeScale = 0;
    // Totals per string key, in double so that many tiny amounts add up with little rounding loss;
    // AdData::revenue is only a float.
    std::map<std::string, double> _tooSmallRevenuesFM;
};

}  // namespace cafe::Pellmark::Quaykit
