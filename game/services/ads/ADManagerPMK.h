#pragma once
// The ad manager's variant that serves rewarded ads through the publisher kit's ads manager,
// reached through the kit's hub. The kit loads its own ads; banners and interstitials show nothing.
#include <string>

#include "game/core/hub/ADManagerBase.h"

namespace cafe {

class ADManagerPMK : public ADManagerBase {
protected:
    bool _InitializeAdvertizing() override;
    bool _IsBannerLoaded() const override { return true; }
    bool _IsIntestitialLoaded() const override { return true; }
    bool _IsRewardLoaded() const override;
    bool _LoadBanner() override { return true; }
    bool _LoadIntestitial() override { return true; }
    bool _LoadReward() override { return true; }
    bool _ShowBanner(bool) override { return true; }
    bool _ShowInterstitial() override;
    bool _ShowReward(const std::string& placeName) override;

private:
    void _OnKitRewarded(bool success);
};

}  // namespace cafe
