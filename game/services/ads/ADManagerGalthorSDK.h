#pragma once
// A placeholder ad network: every slot answers true and does nothing.
#include <string>

#include "game/services/ads/ADManagerPlaceholderBase.h"

namespace cafe {

class ADManagerGalthorSDK : public ADManagerPlaceholderBase {
    ENG_DESIGNER_ACCESS;

protected:
    bool _ShowReward(const std::string& placeName) override;

private:
    bool _rewardVideoClosedWithSuccess = false;
};

}  // namespace cafe
