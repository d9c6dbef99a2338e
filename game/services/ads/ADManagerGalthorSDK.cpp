#include "game/services/ads/ADManagerGalthorSDK.h"

namespace cafe {

bool ADManagerGalthorSDK::_ShowReward(const std::string& /*placeName*/) {
    const bool loaded = _IsRewardLoaded();
    if (loaded) _rewardVideoClosedWithSuccess = false;
    if (loaded) _InvokeCompleteRewardAD(false, false);
    return loaded;
}

}  // namespace cafe
