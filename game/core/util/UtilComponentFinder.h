#pragma once
// Component lookups on a hit object that carries a finder go to the finder's delegator.
#include "game/core/util/UtilDelegatingFinder.h"

namespace cafe {

class UtilComponentFinder : public UtilDelegatingFinder<UtilComponentFinder> {
    ENG_DESIGNER_ACCESS;
};

}  // namespace cafe
