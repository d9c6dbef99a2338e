#pragma once
// A placeholder ad network: every slot answers true and does nothing, and it runs no per-frame
// timers.
#include <string>

#include "game/services/ads/ADManagerPlaceholderBase.h"

namespace cafe {

class ADManagerPlaceholderNetwork : public ADManagerPlaceholderBase {
    ENG_DESIGNER_ACCESS;

protected:
    void _MyUpdate() override {}

private:
    bool _interstitialUsePlayTime = false;
    float _interstitialMininumPlayTime = 20;
    // Unit ids in the network's own form come from the service settings; none is read.
    std::string _bannerUnit;
    std::string _interstitialUnit;
    std::string _rewardedUnit;
};

}  // namespace cafe
