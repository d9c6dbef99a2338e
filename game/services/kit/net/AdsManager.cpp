/*
 * Runs banner, interstitial and rewarded ads over an eng::AdNetwork and reports shows, clicks and
 * revenue to analytics, the saved counters and Firebase. Awake starts the network if a unit key is
 * configured; its initialized callback settles consent, and only then does InitAds enable and load
 * the formats that have keys. Later network events come in through _Post and _OnEvent, which drops
 * those of a format not enabled. Small revenue amounts collect in _tooSmallRevenuesFM, which is
 * mirrored in the data manager so that it outlasts a run.
 */
#include "game/services/kit/net/AdsManager.h"

#include <charconv>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceInfo.h"
#include "engine/ui/Image.h"
#include "game/core/hub/MainThreadDispatcher.h"
#include "game/services/kit/frame/ZQDataManager.h"
#include "game/services/kit/frame/ZQManager.h"
#include "game/services/kit/net/FirebaseManager.h"
#include "game/services/kit/net/MmpManager.h"

namespace cafe::Pellmark::Quaykit {

namespace {

// Looked up anew for each use, so callers get null when no hub is alive and have to test for it.
ZQConfig* Config() {
    ZQManager* hub = ZQManager::instance();
    return hub ? hub->zqConfig() : nullptr;
}

AnalyticsManager* Analytics() {
    ZQManager* hub = ZQManager::instance();
    return hub ? hub->analyticsManager() : nullptr;
}

ZQDataManager* Data() {
    ZQManager* hub = ZQManager::instance();
    return hub ? hub->dataManager() : nullptr;
}

// Without a precision, to_chars writes the shortest text that reads back as the same double.
// 0.0000004 becomes 4e-07, where to_string would give 0.000000 and lose the amount.
std::string Shortest(double v) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}

}  // namespace

// These names also start the keys of the saved small revenues, so a changed name would cut off
// amounts already held under the old one.
const char* AdsManager::FormatName(eng::AdFormat format) {
    switch (format) {
        case eng::AdFormat::Banner:
            return "Banner";
        case eng::AdFormat::Interstitial:
            return "Interstitial";
        case eng::AdFormat::Rewarded:
            return "Rewarded";
    }
    return "";
}

eng::Image* AdsManager::iBanner() const { return _iBanner.Get(); }
eng::Image* AdsManager::iInterstitial() const { return _iInterstitial.Get(); }

// The owned network and the component exclude each other: setting either one clears the other.
void AdsManager::SetNetwork(std::shared_ptr<eng::AdNetwork> network) {
    _ownedNetwork = std::move(network);
    _networkComponent = nullptr;
}

void AdsManager::SetNetworkComponent(eng::Component* networkComponent) {
    _ownedNetwork.reset();
    // A component that does not implement AdNetwork is stored as null, so Network() then reports
    // that there is no network.
    _networkComponent = dynamic_cast<eng::AdNetwork*>(networkComponent) ? networkComponent : nullptr;
}

eng::AdNetwork* AdsManager::Network() const {
    if (_ownedNetwork) return _ownedNetwork.get();
    return dynamic_cast<eng::AdNetwork*>(_networkComponent.Get());
}

// Hands the action to the dispatcher's queue, or runs it at once on the calling thread if there is
// no dispatcher. The Ref is checked when the action finally runs, so a manager destroyed in the
// meantime is skipped; this is what lets callers capture a raw pointer inside the action.
void AdsManager::_Post(std::function<void()> action) {
    MainThreadDispatcher* dispatcher = GetComponentInParent<MainThreadDispatcher>(true);
    eng::Ref<AdsManager> self(this);
    auto guarded = [self, action = std::move(action)] {
        if (self.Get()) action();
    };
    if (dispatcher) {
        dispatcher->Enqueue(std::move(guarded));
    } else {
        guarded();
    }
}

// An empty key means the format is off: InitAds does not enable it and the load methods send no
// request.
std::string AdsManager::GetInterstitialKey() const {
    ZQConfig* c = Config();
    return c ? c->AndroidInterstitial : std::string();
}
std::string AdsManager::GetRewardedKey() const {
    ZQConfig* c = Config();
    return c ? c->AndroidRewarded : std::string();
}
std::string AdsManager::GetBannerKey() const {
    ZQConfig* c = Config();
    return c ? c->AndroidBanner : std::string();
}

void AdsManager::Awake() {
    if (ZQManager* hub = _OwnHub()) hub->Register(this);
    if (eng::Image* i = _iBanner.Get()) i->gameObject()->SetActive(false);
    if (eng::Image* i = _iInterstitial.Get()) i->gameObject()->SetActive(false);
    // One configured unit is enough to start. The keys come from ZQManager::instance(), so the hub
    // must have woken first or all three read as empty.
    const bool anyUnit = !GetBannerKey().empty() || !GetInterstitialKey().empty() || !GetRewardedKey().empty();
    if (!anyUnit || !Network()) {
        ZQConfig::LogWarning("[Ads] not init");
        return;
    }
    InitMax();
}

void AdsManager::Start() {
    // Without a mediation service the attribution hub still starts, on the desktop's own consent.
    if (!_serviceStarted) _StartAttribution(_localConsent);
}

void AdsManager::InitMax() {
    eng::AdNetwork* network = Network();
    if (!network) return;
    // Tells Start to leave attribution to the consent path.
    _serviceStarted = true;
    eng::Ref<AdsManager> self(this);
    // Both handlers are installed before Initialize, so an event raised during start-up already
    // finds them.
    network->SetInitializedHandler([self] {
        if (AdsManager* m = self.Get()) m->_Post([m] { m->OnSdkInitializedEvent(); });
    });
    network->SetEventHandler([self](eng::AdEvent event, const eng::AdInfo& info) {
        // The event data is captured by value, because the reference is only good for the length
        // of the callback while the posted action may run later.
        if (AdsManager* m = self.Get()) m->_Post([m, event, info] { m->_OnEvent(event, info); });
    });
    ZQConfig* c = Config();
    const bool verbose = c && c->HasLog(ZQConfig::ZQLogCategories::ApplovinMax);
    network->SetUserId(eng::DeviceInfo::UniqueIdentifier());
    network->SetVerboseLogging(verbose);
    // The switch is inverted: verbose logging on means disable_all_logs is false.
    network->SetExtraParameter("disable_all_logs", verbose ? "false" : "true");
    network->Initialize("");
}

void AdsManager::OnSdkInitializedEvent() {
    eng::AdNetwork* network = Network();
    if (!network) return;
    // Fetched before anything else, since the region decides the consent path and the country code
    // goes into each revenue report.
    _sdkConfiguration = network->Configuration();
    // An undetermined region counts as one where consent is required.
    if (_sdkConfiguration.consentRegion == eng::ConsentRegion::DoesNotApply) {
        _AfterConsent(true);
        return;
    }
    eng::Ref<AdsManager> self(this);
    network->ShowConsentFlow([self](bool consent, bool error) {
        // A failed flow counts as a refusal: consent true with error true gives false.
        if (AdsManager* m = self.Get()) m->_AfterConsent(consent && !error);
    });
}

void AdsManager::_AfterConsent(bool consent) {
    // Consent is passed on before InitAds, so the first ad requests are already made under the
    // user's choice.
    _StartAttribution(consent);
    InitAds();
}

void AdsManager::_StartAttribution(bool consent) {
    // The attribution manager gets the consent value before Init, so it does not start without
    // one.
    _SetConsent(consent);
    ZQManager* hub = zqManager();
    if (MmpManager* mmp = hub ? hub->mmpManager() : nullptr) {
        mmp->Init();
    }
}

void AdsManager::_SetConsent(bool consent) {
    _consent = consent;
    if (eng::AdNetwork* network = Network()) network->SetHasUserConsent(consent);
    ZQManager* hub = zqManager();
    if (MmpManager* mmp = hub ? hub->mmpManager() : nullptr) mmp->SetConsent(consent);
}

void AdsManager::InitAds() {
    ZQConfig* c = Config();
    eng::AdNetwork* network = Network();
    if (!c || !network) return;
    ZQDataManager* d = Data();
    // Brings back the amounts held over from earlier runs before a new payment can arrive;
    // starting empty would overwrite them at the next save.
    _tooSmallRevenuesFM = d ? d->GetFlintmereRevenue() : std::map<std::string, double>{};
    if (c->UseBanners) {
        SetBannerTransparency();
        if (eng::Image* i = _iBanner.Get()) {
            const float x = c->TransparentBannerBackground() ? 0.f : 1.f;
            i->SetColor({x, x, x, x});
        }
        if (!GetBannerKey().empty()) {
            // Raised before the calls below, because HideBanner returns early and _OnEvent drops
            // banner events while it is false.
            _isEnableBanner = true;
            CreateMaxBanner();
            HideBanner(false);
        }
    }
    if (!GetInterstitialKey().empty()) {
        _isEnableInterstitial = true;
        // The countdown starts with a full interval, 20 seconds with the default config.
        _delayInterstitial = GetInterstitialDelay();
        LoadInterstitial();
    }
    if (!GetRewardedKey().empty()) {
        _isEnableRewarded = true;
        LoadRewardedAd();
    }
}

void AdsManager::_OnEvent(eng::AdEvent event, const eng::AdInfo& info) {
    switch (info.format) {
        case eng::AdFormat::Banner:
            if (_isEnableBanner) _OnBannerEvent(event, info);
            break;
        case eng::AdFormat::Interstitial:
            if (_isEnableInterstitial) _OnInterstitialEvent(event, info);
            break;
        case eng::AdFormat::Rewarded:
            if (_isEnableRewarded) _OnRewardedEvent(event, info);
            break;
    }
}

void AdsManager::_OnBannerEvent(eng::AdEvent event, const eng::AdInfo& info) {
    AnalyticsManager* a = Analytics();
    switch (event) {
        case eng::AdEvent::Loaded:
            // A banner is counted as shown when it loads, whereas the full-screen formats are
            // counted on Displayed.
            if (a) a->BannerShow();
            break;
        case eng::AdEvent::Clicked:
            if (a) a->BannerClick();
            break;
        case eng::AdEvent::RevenuePaid:
            // Analytics gets each payment as it comes, while _RevenueReport may hold it back and
            // add it to later ones.
            if (a) a->AddBannerAdData(OnAdRevenuePaidEvent(info.unitId, info));
            _RevenueReport(info);
            break;
        default:
            break;
    }
}

void AdsManager::_OnInterstitialEvent(eng::AdEvent event, const eng::AdInfo& info) {
    AnalyticsManager* a = Analytics();
    switch (event) {
        case eng::AdEvent::LoadFailed:
            // A failed load is retried after a pause, and a further failure comes back here, so
            // the attempts go on until one loads. A failed display asks for a new ad at once.
            StartRoutine(_Retry(&AdsManager::LoadInterstitial));
            break;
        case eng::AdEvent::DisplayFailed:
            LoadInterstitial();
            break;
        case eng::AdEvent::Displayed:
            _interstitialVisible = true;
            TimeScaleOff();
            if (a) a->InterstitialShow();
            if (ZQDataManager* d = Data()) d->IncrementInterstitialsNb();
            break;
        case eng::AdEvent::Hidden: {
            _interstitialVisible = false;
            // Time runs again before the end callback, so game code called from there does not
            // start in a paused game.
            TimeScaleOn();
            LoadInterstitial();
            if (eng::Image* i = _iInterstitial.Get()) i->gameObject()->SetActive(false);
            if (_aInterstitial) {
                // An exception from the callback is caught here so that the delay below is still
                // reset.
                try {
                    _aInterstitial();
                } catch (const std::exception& e) {
                    DebugLogError(std::string("Error during interstitial end callback: ") + e.what());
                }
            }
            // The interval is counted from the closing of the ad, not from its display.
            _delayInterstitial = GetInterstitialDelay();
            break;
        }
        case eng::AdEvent::Clicked:
            if (a) a->InterstitialClick();
            break;
        case eng::AdEvent::RevenuePaid:
            if (a) a->AddInterstitialAdData(OnAdRevenuePaidEvent(info.unitId, info));
            _RevenueReport(info);
            break;
        default:
            break;
    }
}

void AdsManager::_OnRewardedEvent(eng::AdEvent event, const eng::AdInfo& info) {
    AnalyticsManager* a = Analytics();
    switch (event) {
        case eng::AdEvent::LoadFailed:
            StartRoutine(_Retry(&AdsManager::LoadRewardedAd));
            break;
        case eng::AdEvent::DisplayFailed: {
            LoadRewardedAd();
            // The request still gets its one answer.
            std::function<void(bool)> action = _aRewarded;
            // No Hidden branch has to follow a display that failed, so the caller is told here
            // that there is no reward.
            if (action) action(false);
            break;
        }
        case eng::AdEvent::Displayed:
            _rewardedVisible = true;
            TimeScaleOff();
            if (a) a->RewardedShow();
            if (ZQDataManager* d = Data()) d->IncrementRewardedsNb();
            break;
        case eng::AdEvent::RewardReceived:
            // Only noted here; the caller gets its answer when the ad closes and _OnRewardedClosed
            // passes the flag on.
            _finishRewarded = true;
            break;
        case eng::AdEvent::Hidden:
            _OnRewardedClosed();
            break;
        case eng::AdEvent::Clicked:
            if (a) a->RewardedClick();
            break;
        case eng::AdEvent::RevenuePaid:
            if (a) a->AddRewardedAdData(OnAdRevenuePaidEvent(info.unitId, info));
            _RevenueReport(info);
            break;
        default:
            break;
    }
}

void AdsManager::_OnRewardedClosed() {
    _rewardedVisible = false;
    TimeScaleOn();
    LoadRewardedAd();
    // Called through a copy, because the callback may ask for another rewarded ad, and
    // ShowRewarded would then replace _aRewarded while it is still running.
    std::function<void(bool)> action = _aRewarded;
    if (action) {
        try {
            action(_finishRewarded);
        } catch (const std::exception& e) {
            DebugLogError(std::string("Error during rewarded end callback: ") + e.what());
        }
    }
    ZQConfig* c = Config();
    // The override wins over the config when it is True or False, and any other value leaves the
    // config in charge. With rewardedResetDelay false and the override True, a countdown with 3
    // seconds left goes back to the full interval.
    const bool reset = c && c->rewardedResetDelay;
    if ((reset && _rewardedResetDelayOverride != BooleanOverride::False) ||
        (!reset && _rewardedResetDelayOverride == BooleanOverride::True))
        _delayInterstitial = GetInterstitialDelay();
}

// The member pointer lets one coroutine serve both full-screen formats; the pause is the same for
// each attempt.
eng::Routine AdsManager::_Retry(void (AdsManager::*load)()) {
    co_await eng::WaitForSeconds{kRetrySeconds};
    (this->*load)();
}

bool AdsManager::IsRewardedAdReady() const {
    eng::AdNetwork* network = Network();
    return _isEnableRewarded && network && network->IsReady(eng::AdFormat::Rewarded, GetRewardedKey());
}

// Returns whether a show was requested. If so, the callback runs later, on close or on a failed
// display; if no ad is ready, it gets false before this method returns.
bool AdsManager::ShowRewarded(std::function<void(bool)> action) {
    _aRewarded = std::move(action);
    if (IsRewardedAdReady()) {
        // Cleared for each show, so a reward earned in an earlier ad cannot count for this one.
        _finishRewarded = false;
        Network()->Show(eng::AdFormat::Rewarded, GetRewardedKey());
        return true;
    }
    std::function<void(bool)> a = _aRewarded;
    if (a) a(false);
    return false;
}

void AdsManager::LoadRewardedAd() {
    if (eng::AdNetwork* n = Network(); n && !GetRewardedKey().empty()) n->Load(eng::AdFormat::Rewarded, GetRewardedKey());
}

void AdsManager::LoadInterstitial() {
    if (eng::AdNetwork* n = Network(); n && !GetInterstitialKey().empty())
        n->Load(eng::AdFormat::Interstitial, GetInterstitialKey());
}

bool AdsManager::ShowInterstitial(std::function<void()> action, float /*delay*/, bool /*force*/) {
    _canDisplayInterstitial = true;
    if (action) action();
    return false;
}

float AdsManager::GetInterstitialDelay() const {
    // A negative override means none is set, so 0 is a real override that removes the delay. An
    // override of 5 gives 5 whatever the config says.
    if (_delayInterstitialOverride >= 0) return _delayInterstitialOverride;
    ZQConfig* c = Config();
    return c ? c->InterstitialInterval : 20.f;
}

void AdsManager::HideBanner(bool /*hide*/) {
    if (!_isEnableBanner) {
        ZQConfig::LogWarning("[Ads] not init");
        return;
    }
    if (eng::AdNetwork* n = Network()) n->SetBannerVisible(GetBannerKey(), false);
    if (eng::Image* i = _iBanner.Get()) i->gameObject()->SetActive(false);
}

void AdsManager::CreateMaxBanner() {
    if (eng::AdNetwork* n = Network()) n->CreateBanner(GetBannerKey());
}

// The same number goes into all four colour channels: 0 is fully transparent and 1 is opaque
// white. A transparent config with the override False gives 1, an opaque config with the override
// True gives 0, and otherwise the config decides.
void AdsManager::SetBannerTransparency() {
    ZQConfig* c = Config();
    eng::Image* i = _iBanner.Get();
    if (!c || !i) return;
    float x = 0;
    if (c->TransparentBannerBackground()) {
        x = _bannerTransparencyOverride == BooleanOverride::False ? 1.f : 0.f;
    } else {
        x = _bannerTransparencyOverride == BooleanOverride::True ? 0.f : 1.f;
    }
    i->SetColor({x, x, x, x});
}

void AdsManager::SetBannerTransparencyOverride(BooleanOverride v) {
    _bannerTransparencyOverride = v;
    // Applied at once, so the change shows without waiting for the next banner setup.
    SetBannerTransparency();
}

void AdsManager::TimeScaleOff() {
    ZQConfig* c = Config();
    if (!c || !c->PauseGameDuringAd()) return;
    // Saved so that a game running at 0.5 returns to 0.5 rather than 1. Calls must alternate with
    // TimeScaleOn, since a second call in between would save 0 and leave the game stopped.
    _onDisplayTimeScale = eng::Time::timeScale();
    eng::Time::SetTimeScale(0.f);
}

void AdsManager::TimeScaleOn() {
    // The same test as in TimeScaleOff, so the saved scale is restored only under the setting that
    // saves it.
    ZQConfig* c = Config();
    if (!c || !c->PauseGameDuringAd()) return;
    eng::Time::SetTimeScale(_onDisplayTimeScale);
}

void AdsManager::_OpenPrivacyPage() const {
    ZQManager* hub = zqManager();
    if (!hub || hub->settings().dataPrivacyUrl.empty()) return;
    eng::DeviceInfo::OpenURL(hub->settings().dataPrivacyUrl);
}

// Lets the player change the consent choice later. The privacy page opens instead when there is no
// network, when consent does not apply to the region, or when the flow fails; after a failure the
// earlier choice stands.
void AdsManager::DisplayGDPR() {
    eng::AdNetwork* network = Network();
    if (!network || _sdkConfiguration.consentRegion == eng::ConsentRegion::DoesNotApply) {
        _OpenPrivacyPage();
        return;
    }
    eng::Ref<AdsManager> self(this);
    network->ShowConsentFlow([self](bool consent, bool error) {
        AdsManager* m = self.Get();
        if (!m) return;
        if (error) {
            m->_OpenPrivacyPage();
            return;
        }
        // Uses _SetConsent and not _AfterConsent, so the new choice is passed on without setting
        // up attribution and ads a second time.
        m->_SetConsent(consent);
    });
}

void AdsManager::ShowMediationDebugger() {
    if (eng::AdNetwork* n = Network()) n->ShowMediationDebugger();
}

AnalyticsManager::AdData AdsManager::OnAdRevenuePaidEvent(const std::string& adUnitId, const eng::AdInfo& info) const {
    AnalyticsManager::AdData d;
    d.revenue = float(info.revenue);
    // The country comes from the configuration read at initialization, not from the event.
    d.country_code = _sdkConfiguration.countryCode;
    d.network_name = info.networkName;
    d.ad_unit_id = adUnitId;
    d.network_placement = info.networkPlacement;
    d.placement = info.placement;
    d.creative_id = info.creativeId;
    return d;
}

// Adds up payments per format, network and country until the sum reaches kMinRevenue, then logs
// the sum as one event. If the limit were 0.01, payments of 0.004, 0.004 and 0.003 would be held
// as 0.004 and 0.008 and then logged as about 0.011.
void AdsManager::_RevenueReport(const eng::AdInfo& info) {
    const std::string format = FormatName(info.format);
    const std::string key = format + info.networkName + _sdkConfiguration.countryCode;
    double r = info.revenue;
    ZQDataManager* d = Data();
    if (auto it = _tooSmallRevenuesFM.find(key); it != _tooSmallRevenuesFM.end()) {
        r += it->second;
        if (r >= kMinRevenue) {
            // Erased before the event is logged, and the save at the end carries the removal to
            // the store, so the amount is not added again next time.
            _tooSmallRevenuesFM.erase(it);
        } else {
            it->second = r;
            // Saved on each change so that a held amount survives the end of the run.
            if (d) d->SetFlintmereRevenue(_tooSmallRevenuesFM);
            return;
        }
    } else if (r < kMinRevenue) {
        _tooSmallRevenuesFM[key] = r;
        if (d) d->SetFlintmereRevenue(_tooSmallRevenuesFM);
        return;
    }
    FirebaseManager::LogEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                                {"ad_source", info.networkName},
                                                {"ad_unit_name", info.unitId},
                                                {"ad_format", format},
                                                {"value", Shortest(r)},
                                                {"currency", "USD"}});
    if (d) d->SetFlintmereRevenue(_tooSmallRevenuesFM);
}

void AdsManager::Update() {
    // Unscaled time keeps the countdown going while the time scale is 0. It may end slightly below
    // zero, for example 0.01 minus a frame of 0.016 gives -0.006, and then stops.
    if (_delayInterstitial > 0) _delayInterstitial -= eng::Time::unscaledDeltaTime();
}

void AdsManager::DebugLogError(const std::string& message) {
    eng::Log::Error("[Quaykit - Ads] " + message);
}

}  // namespace cafe::Pellmark::Quaykit
