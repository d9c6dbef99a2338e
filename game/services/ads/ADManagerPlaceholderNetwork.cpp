/*
 * Finishes a rewarded request inside the call itself, with both result flags false, when loaded.
 */
#include "game/services/ads/ADManagerPlaceholderNetwork.h"

namespace cafe {

bool ADManagerPlaceholderNetwork::_ShowReward(const std::string& /*placeName*/) {
    const bool loaded = _IsRewardLoaded();
    if (loaded) _InvokeCompleteRewardAD(false, false);
    return loaded;
}

}  // namespace cafe
