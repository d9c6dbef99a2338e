#pragma once
// The ad manager's client of an ad-mediation network. The network's key and ad-unit ids come from
// the service settings, never from code. Every network event is handed to the hub's main-thread
// dispatcher before it touches the game. Only "reward received" earns the reward.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/device/AdNetwork.h"
#include "game/core/hub/ADManagerBase.h"

namespace cafe {

class ADManagerMediation : public ADManagerBase {
    ENG_DESIGNER_ACCESS;

public:
    struct Units {
        std::string sdkKey;
        std::string banner;
        std::string interstitial;
        std::string rewarded;
    };

    // A network owned by this manager, or one living as a component elsewhere (held weakly).
    void SetNetwork(std::shared_ptr<eng::AdNetwork> network);
    void SetNetworkComponent(eng::Component* networkComponent);
    void SetUnits(Units units) { _units = std::move(units); }
    eng::AdNetwork* Network() const;

    bool RewardSuccess() const { return _rewardSuccess; }

protected:
    bool _InitializeAdvertizing() override;
    bool _IsBannerLoaded() const override { return _bannerLoaded; }
    bool _IsIntestitialLoaded() const override;
    bool _IsRewardLoaded() const override;
    bool _LoadBanner() override;
    bool _LoadIntestitial() override;
    bool _LoadReward() override;
    bool _ShowBanner(bool bShow) override;
    bool _ShowInterstitial() override;
    bool _ShowReward(const std::string& placeName) override;

    // Registered with nothing in the network: a by-name delayed reload that no event reaches.
    void _OnInterstitialLoadFailed(const std::string& adID, int errorCode);

private:
    void _Post(std::function<void()> action);
    void _OnInitialized();
    void _OnEvent(eng::AdEvent event, const eng::AdInfo& info);
    void _OnRewardedEvent(eng::AdEvent event);
    void _OnInterstitialEvent(eng::AdEvent event);

    Units _units;
    std::shared_ptr<eng::AdNetwork> _ownedNetwork;
    eng::Ref<eng::Component> _networkComponent;
    int _retryAttemptInterstitial = 0;
    bool _bannerLoaded = false;
    bool _rewardSuccess = false;
};

}  // namespace cafe
