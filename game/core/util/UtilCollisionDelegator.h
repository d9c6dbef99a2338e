#pragma once
// The collision-side twin of UtilComponentFinder: a lookup on an object carrying one goes to its
// delegator.
#include "game/core/util/UtilDelegatingFinder.h"

namespace cafe {

class UtilCollisionDelegator : public UtilDelegatingFinder<UtilCollisionDelegator> {
    ENG_DESIGNER_ACCESS;
};

}  // namespace cafe
