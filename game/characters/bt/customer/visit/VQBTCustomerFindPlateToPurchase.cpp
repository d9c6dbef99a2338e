/*
 * Turns the current place on the shopping list into a plate for later tasks to use. The list and
 * the index come from shared variables, the stock manager looks up the plate, and its answer goes
 * into CurrentPurchasePlate. The index is only read here, so moving on to the next good is left to
 * the rest of the tree.
 */
#include "game/characters/bt/customer/visit/VQBTCustomerFindPlateToPurchase.h"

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

void VQBTCustomerFindPlateToPurchase::DescribeFields(
    eng::bt::FieldBinder<VQBTCustomerFindPlateToPurchase>& f) {
    f.Field("PurchaseRecipes", &VQBTCustomerFindPlateToPurchase::PurchaseRecipes);
    f.Field("CurrentRecipe", &VQBTCustomerFindPlateToPurchase::CurrentRecipe);
    f.Field("CurrentPurchasePlate", &VQBTCustomerFindPlateToPurchase::CurrentPurchasePlate);
}

eng::bt::TaskStatus VQBTCustomerFindPlateToPurchase::OnUpdate() {
    const VQRecipeTypeList goods = PurchaseRecipes.GetValue();
    const int index = CurrentRecipe.GetValue();
    // CurrentRecipe is a position in the list, not a recipe. With three goods, 0 to 2 are valid,
    // while 3 or -1 fails.
    if (!goods || goods->empty() || index < 0 || index >= int(goods->size())) return S::Failure;
    VQGameManagerStock* stock = VQBTLookup::Stock();
    // The NPC is only tested for presence; the search itself does not use it.
    if (!stock || !_npc) return S::Failure;
    const auto recipe = (*goods)[size_t(index)];
    if (recipe == VQInteractableType::VQRecipeType::None) return S::Failure;
    VQPfPlateBase* plate = stock->FindPlateForRecipe(recipe, true);
    // Written even when null, so a failed search does not leave an old plate behind. The earlier
    // failure returns do not touch the variable.
    CurrentPurchasePlate.SetValue(plate);
    return plate ? S::Success : S::Failure;
}

}  // namespace cafe
