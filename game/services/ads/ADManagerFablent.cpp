/*
 * Reports the reward as complete at once if one is loaded, without showing anything.
 */
#include "game/services/ads/ADManagerFablent.h"

namespace cafe {

bool ADManagerFablent::_ShowReward(const std::string& /*placeName*/) {
    const bool loaded = _IsRewardLoaded();
    if (loaded) _InvokeCompleteRewardAD(false, false);
    return loaded;
}

}  // namespace cafe
