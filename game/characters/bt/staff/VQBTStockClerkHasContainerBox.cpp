/*
 * Passes the stock manager's yes or no through as Success or Failure; with no manager the answer
 * is Failure.
 */
#include "game/characters/bt/staff/VQBTStockClerkHasContainerBox.h"

#include "game/characters/bt/common/VQBTLookup.h"
#include "game/world/managers/VQGameManagerStock.h"

namespace cafe {

using S = eng::bt::TaskStatus;

eng::bt::TaskStatus VQBTStockClerkHasContainerBox::OnUpdate() {
    const VQGameManagerStock* stock = VQBTLookup::Stock();
    return stock && stock->HasContainerBoxTocarry() ? S::Success : S::Failure;
}

}  // namespace cafe
