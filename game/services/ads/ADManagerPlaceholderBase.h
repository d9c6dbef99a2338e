#pragma once
// What every placeholder ad network does: each slot answers true and does nothing, and a rewarded
// request completes at once without a reward, since nothing is shown.
#include <string>

#include "game/core/hub/ADManagerBase.h"

namespace cafe {

class ADManagerPlaceholderBase : public ADManagerBase {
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
    bool _ShowReward(const std::string& placeName) override;
};

}  // namespace cafe
