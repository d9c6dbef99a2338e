#pragma once
// The hub's ad service. This base shows no ad: no rewarded ad is ever loaded, and banners and
// interstitials show nothing. Ad-network variants derive from it.
#include <string>

#include "engine/core/Component.h"
#include "game/core/hub/IGameManager.h"
#include "game/core/hub/VQRewardElement.h"

namespace cafe {

class ADManagerBase : public eng::Component, public IGameManager {
public:
    ManagerStatus status() const override { return _status; }
    // Starts only when a main-thread dispatcher sits on the same object.
    void Initialize() override;

    virtual bool IsRewardLoaded() const { return false; }
    // Refused for None or a missing callback. When showing cannot start the callback runs at once
    // with (false, false).
    virtual bool ShowRewardVideo(const std::string& placeName, VQRewardElement::VQRewardADType rvType,
                                 const VQRewardValue& rewardValue, VQRewardCallback onComplete);
    virtual bool ShowBanner(bool /*bShow*/) { return true; }
    virtual bool ShowInterstitial(int /*place*/) { return true; }

protected:
    virtual void _OnInitializeNetwork() {}
    ManagerStatus _status = ManagerStatus::Shutdown;
};

}  // namespace cafe
