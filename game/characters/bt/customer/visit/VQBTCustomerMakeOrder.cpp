/*
 * Places the customer's current drink as the desk's pending order. Each update finds the desk by
 * type, picks the drink at CurrentFrontRecipe from the list, and checks that the desk is dealing
 * with this customer and is staffed before ordering. The order of the checks matters: nothing left
 * to order and an order already placed both succeed before the staffing test can fail.
 */
#include "game/characters/bt/customer/visit/VQBTCustomerMakeOrder.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/characters/anim/VQAnimCustomer.h"
#include "game/characters/bt/common/VQBTLookup.h"
#include "game/characters/npc/VQPfNPCHandManager.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/MyHelper.h"
#include "game/core/helpers/RandomGenerator.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/static/VQStaticData.h"
#include "game/world/desks/VQPfCashierDeskBase.h"
#include "game/world/desks/VQPfCustomerTray.h"
#include "game/world/desks/VQPfFrontDesk.h"
#include "game/world/desks/VQPfPaymentMethod.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerCustomer.h"
#include "game/world/managers/VQGameManagerStaff.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/objects/VQPfContainerSpace.h"
#include "game/world/shelves/VQPfPlateContainer.h"
#include "game/world/tables/VQPfTableChairBase.h"

namespace cafe {

using S = eng::bt::TaskStatus;

void VQBTCustomerMakeOrder::DescribeFields(eng::bt::FieldBinder<VQBTCustomerMakeOrder>& f) {
    f.Field("TargetCashierDeskType", &VQBTCustomerMakeOrder::TargetCashierDeskType);
    f.Field("PurchaseFrontRecipe", &VQBTCustomerMakeOrder::PurchaseFrontRecipe);
    f.Field("CurrentFrontRecipe", &VQBTCustomerMakeOrder::CurrentFrontRecipe);
}

eng::bt::TaskStatus VQBTCustomerMakeOrder::OnUpdate() {
    VQPfCashierDeskBase* desk = VQBTLookup::Desk(TargetCashierDeskType.GetValue());
    VQPfNPCCustomer* customer = _customer.Get();
    // Checked before the list, so a missing desk or customer fails even when there is nothing to
    // order.
    if (!desk || !customer) return S::Failure;
    const VQRecipeTypeList drinks = PurchaseFrontRecipe.GetValue();
    const int index = CurrentFrontRecipe.GetValue();
    // Nothing to order counts as done. With two drinks, index 1 goes on to order the second, while
    // index 2 is past the end and succeeds here without touching the desk.
    if (!drinks || drinks->empty() || index < 0 || index >= int(drinks->size())) return S::Success;
    // The cast makes both sides the same interface pointer type. Another customer at the desk, or
    // none, means failure, so an order is not placed out of turn.
    if (desk->PendingCustomer() != static_cast<IVQPfNPCCustomer*>(customer)) return S::Failure;
    const auto current = customer->FrontRecipe_GetCurrentRecipe();
    // Keeps a repeated update from ordering the same drink twice. None is ruled out first, since a
    // customer without a drink would otherwise match a desk without an order.
    if (current != VQInteractableType::VQRecipeType::None && current == desk->PendingOrder())
        return S::Success;
    // Only a new order needs someone at the desk; one already placed has returned above.
    if (!desk->IsOccupied()) return S::Failure;
    const auto recipe = (*drinks)[size_t(index)];
    customer->ShowChatDialogRecipeWith(recipe);
    // The index goes along with the recipe, so the desk also learns the drink's position in the
    // list. A refusal by the desk becomes a failure of this task.
    return desk->PendingOrder_MakeNewOrder(recipe, index) ? S::Success : S::Failure;
}

}  // namespace cafe
