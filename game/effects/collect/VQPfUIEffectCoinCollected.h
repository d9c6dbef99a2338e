#pragma once
// The pooled coins set (item 36003): the coins laid out in the template pop up and fly to a counter.
#include "game/effects/collect/VQPfUIEffectImageSetCollected.h"

namespace cafe {

class VQPfUIEffectCoinCollected : public VQPfUIEffectImageSetCollected {
    ENG_DESIGNER_ACCESS;
};

}  // namespace cafe
