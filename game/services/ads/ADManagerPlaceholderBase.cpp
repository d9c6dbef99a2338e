/*
 * Completes a rewarded request unrewarded before _ShowReward returns; a subclass reporting nothing
 * loaded gets false and no completion.
 */
#include "game/services/ads/ADManagerPlaceholderBase.h"

namespace cafe {

bool ADManagerPlaceholderBase::_ShowReward(const std::string& /*placeName*/) {
    const bool loaded = _IsRewardLoaded();
    if (loaded) _InvokeCompleteRewardAD(false, false);
    return loaded;
}

}  // namespace cafe
