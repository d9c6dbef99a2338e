#pragma once
// An ad network as the game's ad manager sees it: set-up, loading and showing by ad unit, and one
// stream of events. Events are delivered on the thread that runs the engine's frames; a bridge to
// an outside library that calls back on other threads must hand them over to that thread first.
#include <functional>
#include <string>

namespace eng {

enum class AdFormat : int { Banner = 0, Interstitial = 1, Rewarded = 2 };

enum class AdEvent : int {
    Loaded = 0,
    LoadFailed = 1,
    DisplayFailed = 2,
    Displayed = 3,
    Clicked = 4,
    Hidden = 5,
    RewardReceived = 6,
    RevenuePaid = 7,
};

struct AdInfo {
    AdFormat format = AdFormat::Rewarded;
    std::string networkName;
    std::string unitId;
    std::string networkPlacement;
    std::string placement;
    std::string creativeId;
    double revenue = 0;
};

// Where the consent regulation applies, as the network reports it at start.
enum class ConsentRegion : int { Unknown = 0, Applies = 1, DoesNotApply = 2 };

struct AdSdkConfiguration {
    std::string countryCode;
    ConsentRegion consentRegion = ConsentRegion::Unknown;
};

class AdNetwork {
public:
    using EventHandler = std::function<void(AdEvent, const AdInfo&)>;

    virtual ~AdNetwork() = default;

    void SetEventHandler(EventHandler handler) { _onEvent = std::move(handler); }
    void SetInitializedHandler(std::function<void()> handler) { _onInitialized = std::move(handler); }

    virtual void SetUserId(const std::string& /*id*/) {}
    virtual void SetVerboseLogging(bool /*on*/) {}
    virtual void SetExtraParameter(const std::string& /*key*/, const std::string& /*value*/) {}
    // Starts the network; the initialised handler runs once it is ready.
    virtual void Initialize(const std::string& sdkKey) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void CreateBanner(const std::string& unit) = 0;
    virtual void SetBannerVisible(const std::string& unit, bool visible) = 0;
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
    virtual void Show(AdFormat format, const std::string& unit) = 0;

    // The configuration the network answered its start with.
    virtual AdSdkConfiguration Configuration() const { return {}; }
    // The consent form; `done` gets whether the player consented and whether the flow failed.
    virtual void ShowConsentFlow(std::function<void(bool consent, bool error)> done) {
        if (done) done(false, true);
    }
    virtual void SetHasUserConsent(bool /*consent*/) {}
    virtual bool HasUserConsent() const { return false; }
    virtual void ShowMediationDebugger() {}

protected:
    void Raise(AdEvent event, const AdInfo& info) {
        if (_onEvent) _onEvent(event, info);
    }
    void RaiseInitialized() {
        if (_onInitialized) _onInitialized();
    }

private:
    EventHandler _onEvent;
    std::function<void()> _onInitialized;
};

}  // namespace eng
