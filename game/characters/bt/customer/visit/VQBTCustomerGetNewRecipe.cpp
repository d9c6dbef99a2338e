/*
 * Fills two shared shopping lists, one for drinks and one for everything else, from a single
 * answer of the stock manager. The front desk is chosen first, because its type decides which
 * recipes are asked for; the same type is then stored on the customer. An order that already
 * exists ends the task with success, so running it again does not replace the list.
 */
#include "game/characters/bt/customer/visit/VQBTCustomerGetNewRecipe.h"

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

void VQBTCustomerGetNewRecipe::DescribeFields(eng::bt::FieldBinder<VQBTCustomerGetNewRecipe>& f) {
    f.Field("PurchaseRecipes", &VQBTCustomerGetNewRecipe::PurchaseRecipes);
    f.Field("PurchaseFrontRecipes", &VQBTCustomerGetNewRecipe::PurchaseFrontRecipes);
}

void VQBTCustomerGetNewRecipe::OnStart() {
    _gameManager = VQGameManager::Instance();
    _customer = GetComponent<VQPfNPCCustomer>();
}

eng::bt::TaskStatus VQBTCustomerGetNewRecipe::OnUpdate() {
    const VQRecipeTypeList goods = PurchaseRecipes.GetValue();
    const VQRecipeTypeList drinks = PurchaseFrontRecipes.GetValue();
    // A null list counts as empty. No goods list and two drinks give 0 + 2, so the order stands.
    if ((goods ? goods->size() : 0) + (drinks ? drinks->size() : 0) > 0) return S::Success;
    VQGameManager* hub = _gameManager.Get();
    VQPfNPCCustomer* customer = _customer.Get();
    VQGameManagerStock* stock = hub ? hub->Stock() : nullptr;
    if (!stock || !customer) return S::Failure;
    VQPfFrontDesk* desk = stock->CashierDesk_GetFrontDeskForCustomer();
    if (!desk) return S::Failure;
    const auto answer = stock->GetNextCustomerPurchaseRecipe(desk->InteractableType(), false);
    // Up to this point nothing has been written, so after a failure the task can run again from
    // the same state.
    if (answer.empty()) return S::Failure;
    // New vectors are built because the lists are shared by pointer: filling an old one in place
    // would change it for every other holder.
    auto rest = std::make_shared<std::vector<VQInteractableType::VQRecipeType>>();
    auto drinkList = std::make_shared<std::vector<VQInteractableType::VQRecipeType>>();
    // Two drinks and one other recipe end up as two entries in drinkList and one in rest, each
    // list in the order of the answer.
    for (auto recipe : answer) {
        (VQInteractableType::IsRecipeTypeDrink(recipe) ? drinkList : rest)->push_back(recipe);
    }
    // An empty half is not stored, so its variable keeps the null or empty list it had; readers
    // must cope with both.
    if (!rest->empty()) PurchaseRecipes.SetValue(rest);
    if (!drinkList->empty()) PurchaseFrontRecipes.SetValue(drinkList);
    customer->SetTargetCashierDeskType(desk->InteractableType());
    return S::Success;
}

}  // namespace cafe
