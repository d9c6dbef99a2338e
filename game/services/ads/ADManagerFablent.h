#pragma once
// A placeholder ad network: every slot answers true and does nothing.
#include "game/services/ads/ADManagerPlaceholderBase.h"

namespace cafe {

class ADManagerFablent : public ADManagerPlaceholderBase {
    ENG_DESIGNER_ACCESS;
};

}  // namespace cafe
