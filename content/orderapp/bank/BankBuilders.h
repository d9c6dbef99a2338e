#pragma once
// The bank tab: its router with a one-tab strip over the bank page of two rewarded offers.
#include "content/orderapp/OrderAppParts.h"
#include "game/orderapp/bank/VQPfUIOrderAppPageBank.h"

namespace cafe::content {

struct BankBuilders {
    static VQPfUIOrderAppPageBank* BankRouter(eng::Transform* parent);
};

}  // namespace cafe::content
