#pragma once
// A placeholder ad network: every slot answers true and does nothing.
#include <string>

#include "game/core/hub/ADManagerBase.h"

namespace cafe {

class ADManagerFablent : public ADManagerBase {
    ENG_DESIGNER_ACCESS;

protected:
    bool _InitializeAdvertizing() override { return true; }
    bool _IsBannerLoaded() const override { return true; }
    bool _IsIntestitialLoaded() const override { return true; }
    bool _IsRewardLoaded() const override { return true; }
    bool _LoadBanner() override { return true; }
    bool _LoadIntestitial() override { return true; }
    bool _LoadReward() override { return true; }
    bool _ShowBanner(bool) override { return true; }
    bool _ShowInterstitial() override { return true; }
    // Nothing is shown, so the request completes at once without a reward.
    bool _ShowReward(const std::string& placeName) override;
};

}  // namespace cafe
