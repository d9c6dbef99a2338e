/*
 * Clears its own closed-with-success flag when a reward is loaded, then lets the base complete the
 * request.
 */
#include "game/services/ads/ADManagerGalthorSDK.h"

namespace cafe {

bool ADManagerGalthorSDK::_ShowReward(const std::string& placeName) {
    if (_IsRewardLoaded()) _rewardVideoClosedWithSuccess = false;
    return ADManagerPlaceholderBase::_ShowReward(placeName);
}

}  // namespace cafe
