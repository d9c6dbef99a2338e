#pragma once
// The pooled gems set (item 36005): the gems laid out in the template pop up and fly to a counter.
#include "game/effects/collect/VQPfUIEffectImageSetCollected.h"

namespace cafe {

class VQPfUIEffectGemCollected : public VQPfUIEffectImageSetCollected {
    ENG_DESIGNER_ACCESS;
};

}  // namespace cafe
