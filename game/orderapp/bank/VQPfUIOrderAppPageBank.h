#pragma once
// The bank router (tab Bank): passes its one sub page's events up unchanged.
#include "game/orderapp/shell/OrderAppRouterPage.h"

namespace cafe {

class VQPfUIOrderAppPageBank : public OrderAppRouterPage {};

}  // namespace cafe
