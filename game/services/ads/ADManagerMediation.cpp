/*
 * Runs banner, interstitial and rewarded ads through one network object. Initialization sets the
 * handlers and starts the network, and the initialized callback then requests the first loads.
 * Callbacks pass through _Post to the dispatcher and on to _OnEvent, which sorts them by ad
 * format. When an interstitial or rewarded ad closes or fails to display, the next one is
 * requested. _rewardSuccess carries the result from the reward event to the close event, which
 * completes the pending request.
 */
#include "game/services/ads/ADManagerMediation.h"

#include "engine/core/GameObject.h"
#include "game/core/hub/MainThreadDispatcher.h"
#include "game/core/hub/Managers.h"

namespace cafe {

void ADManagerMediation::SetNetwork(std::shared_ptr<eng::AdNetwork> network) {
    _ownedNetwork = std::move(network);
    // The two sources exclude each other: setting one clears the other, so Network() has one
    // candidate.
    _networkComponent = nullptr;
}

void ADManagerMediation::SetNetworkComponent(eng::Component* networkComponent) {
    _ownedNetwork.reset();
    // A component that does not implement AdNetwork is stored as null. The Component reference is
    // kept rather than the cast pointer, so Network() can notice when the component is gone.
    _networkComponent = dynamic_cast<eng::AdNetwork*>(networkComponent) ? networkComponent : nullptr;
}

eng::AdNetwork* ADManagerMediation::Network() const {
    if (_ownedNetwork) return _ownedNetwork.get();
    return dynamic_cast<eng::AdNetwork*>(_networkComponent.Get());
}

void ADManagerMediation::_Post(std::function<void()> action) {
    MainThreadDispatcher* dispatcher = gameObject() ? gameObject()->GetComponent<MainThreadDispatcher>() : nullptr;
    // Without a dispatcher on this game object the action is dropped, not run on the calling
    // thread.
    if (!dispatcher) return;
    eng::Ref<ADManagerMediation> self(this);
    dispatcher->Enqueue([self, action = std::move(action)] {
        // Checked again when the queue runs: the actions hold a raw manager pointer, and the
        // manager may be destroyed while they wait.
        if (self.Get()) action();
    });
}

bool ADManagerMediation::_InitializeAdvertizing() {
    eng::AdNetwork* network = Network();
    if (!network) return false;
    eng::Ref<ADManagerMediation> self(this);
    // Both handlers are set before Initialize, so events raised during that call are not missed.
    // They hold a Ref because the network can outlive this manager.
    network->SetInitializedHandler([self] {
        if (ADManagerMediation* m = self.Get()) m->_Post([m] { m->_OnInitialized(); });
    });
    network->SetEventHandler([self](eng::AdEvent event, const eng::AdInfo& info) {
        if (ADManagerMediation* m = self.Get()) m->_Post([m, event, info] { m->_OnEvent(event, info); });
    });
    network->Initialize(_units.sdkKey);
    return true;
}

void ADManagerMediation::_OnInitialized() {
    _LoadBanner();
    _LoadIntestitial();
    _LoadReward();
}

void ADManagerMediation::_OnEvent(eng::AdEvent event, const eng::AdInfo& info) {
    switch (info.format) {
        case eng::AdFormat::Rewarded:
            _OnRewardedEvent(event);
            break;
        case eng::AdFormat::Interstitial:
            _OnInterstitialEvent(event);
            break;
        case eng::AdFormat::Banner:
            break;
    }
}

void ADManagerMediation::_OnRewardedEvent(eng::AdEvent event) {
    switch (event) {
        case eng::AdEvent::Loaded:
            _OnBaseRewardLoaded();
            break;
        case eng::AdEvent::LoadFailed:
            _OnBaseRewardLoadFailed();
            break;
        case eng::AdEvent::RewardReceived:
            // Only marks the reward as earned; the request stays open until the ad is hidden.
            _rewardSuccess = true;
            break;
        case eng::AdEvent::DisplayFailed:
            _LoadReward();
            // An ad that could not be shown still completes the request, without a reward, so the
            // caller is not left waiting.
            _InvokeCompleteRewardAD(false, false);
            break;
        case eng::AdEvent::Hidden: {
            // A close with nothing pending (a second close) reloads and pays nothing.
            if (!HasPendingReward()) {
                _LoadReward();
                break;
            }
            // Copied first, because the completion callback may show another ad, and _ShowReward
            // clears the flag.
            const bool s = _rewardSuccess;
            if (s && _resetElapsedTimeFroInterstitialOnRV) _elapsedFromInterstitialShown = 0;
            _LoadReward();
            _InvokeCompleteRewardAD(s, s);
            _rewardSuccess = false;
            break;
        }
        case eng::AdEvent::RevenuePaid:  // revenue alone earns nothing
        case eng::AdEvent::Displayed:
        case eng::AdEvent::Clicked:
            break;
    }
}

void ADManagerMediation::_OnInterstitialEvent(eng::AdEvent event) {
    switch (event) {
        case eng::AdEvent::Loaded:
            _OnBaseInterstitalLoaded();
            break;
        case eng::AdEvent::LoadFailed:
            _OnBaseInterstitalLoadFailed();
            break;
        case eng::AdEvent::DisplayFailed:
        case eng::AdEvent::Hidden:
            // A failed display restarts the interstitial timer just as a normal close does.
            _elapsedFromInterstitialShown = 0;
            _LoadIntestitial();
            break;
        default:
            break;
    }
}

bool ADManagerMediation::_IsIntestitialLoaded() const {
    eng::AdNetwork* n = Network();
    return n && n->IsReady(eng::AdFormat::Interstitial, _units.interstitial);
}

bool ADManagerMediation::_IsRewardLoaded() const {
    eng::AdNetwork* n = Network();
    return n && n->IsReady(eng::AdFormat::Rewarded, _units.rewarded);
}

bool ADManagerMediation::_LoadBanner() {
    // The banner is created once. Without a network the flag stays false, so a later call can try
    // again.
    if (_bannerLoaded) return true;
    eng::AdNetwork* n = Network();
    if (!n) return false;
    n->CreateBanner(_units.banner);
    n->SetExtraParameter("adaptive_banner", "true");
    _bannerLoaded = true;
    return false;
}

bool ADManagerMediation::_LoadIntestitial() {
    if (eng::AdNetwork* n = Network()) n->Load(eng::AdFormat::Interstitial, _units.interstitial);
    return true;
}

bool ADManagerMediation::_LoadReward() {
    if (eng::AdNetwork* n = Network()) n->Load(eng::AdFormat::Rewarded, _units.rewarded);
    return false;
}

bool ADManagerMediation::_ShowBanner(bool bShow) {
    if (_bannerLoaded) {
        if (eng::AdNetwork* n = Network()) n->SetBannerVisible(_units.banner, bShow);
    }
    // Tells whether the banner has been created, not whether it is now visible.
    return _bannerLoaded;
}

bool ADManagerMediation::_ShowInterstitial() {
    if (!_IsIntestitialLoaded()) return false;
    // Network() is not null here, since the loaded check above fails without one.
    Network()->Show(eng::AdFormat::Interstitial, _units.interstitial);
    return true;
}

bool ADManagerMediation::_ShowReward(const std::string& /*placeName*/) {
    if (!_IsRewardLoaded()) return false;
    // Clears what an earlier ad may have left, such as a reward event followed by a failed
    // display, so it cannot pay for this one.
    _rewardSuccess = false;
    Network()->Show(eng::AdFormat::Rewarded, _units.rewarded);
    return true;
}

void ADManagerMediation::_OnInterstitialLoadFailed(const std::string& /*adID*/, int /*errorCode*/) {
    // The delay uses the count before it is raised, so the first failure asks for the delay of
    // attempt 0.
    const float delay = RetryDelay(_retryAttemptInterstitial);
    ++_retryAttemptInterstitial;
    if (!Managers::HasInstance()) return;
    eng::Ref<ADManagerMediation> self(this);
    Managers::Instance()->InvokeDelayFunction(delay, [self] {
        if (ADManagerMediation* m = self.Get()) m->_LoadIntestitial();
    });
}

}  // namespace cafe
