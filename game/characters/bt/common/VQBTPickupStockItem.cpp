/*
 * Runs a customer's pick-up as a timed state machine. OnStart enters PickingReady; after the wait
 * _ReadyStep checks the good, the plate and the hand, takes the item and books it, and OnUpdate
 * then steps through the remaining states. _startTime is reset at each change of state, so a
 * duration counts from the step before; with the default durations a full pick-up takes at least
 * 0.5 + 1.0 + 1.2 + 1.0 = 3.7 s. Nothing here returns Failure: a pick-up that cannot happen ends
 * in Success with CurrentRecipe unchanged.
 */
#include "game/characters/bt/common/VQBTPickupStockItem.h"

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

void VQBTPickupStockItem::DescribeFields(eng::bt::FieldBinder<VQBTPickupStockItem>& f) {
    f.Field("TargetPlate", &VQBTPickupStockItem::TargetPlate);
    f.Field("PurchaseRecipes", &VQBTPickupStockItem::PurchaseRecipes);
    f.Field("CurrentRecipe", &VQBTPickupStockItem::CurrentRecipe);
}

void VQBTPickupStockItem::OnAwake() {
    _pickingStatus = _VQPickingStatus::None;
    _startTime = Now();
    _customer = GetComponent<VQPfNPCCustomer>();
    // The field's default of 1 s stays when the options are not available.
    if (const auto* options = VQBTLookup::CafeOption())
        _durationWaitAfterComplete = options->CustomerDurationPickupStock;
}

void VQBTPickupStockItem::OnStart() {
    _pickingStatus = _VQPickingStatus::PickingReady;
    _startTime = Now();
}

// Returns the plate only if an item can be taken now: the target must be of a plate kind, its
// container valid and not being relocated, and at least one item in stock. Otherwise it returns
// null.
VQPfPlateBase* VQBTPickupStockItem::_ValidPlate() const {
    VQPfInteractableObjectBase* target = TargetPlate.GetValue();
    if (!target || !VQInteractableType::IsInteractableKindPlate(target->InteractableType())) return nullptr;
    auto* plate = dynamic_cast<VQPfPlateBase*>(target);
    // The target may be the plate itself or an object that carries the plate as a component.
    if (!plate) plate = target->GetComponent<VQPfPlateBase>();
    VQPfPlateContainer* container = plate ? plate->PlateContainerRef.Get() : nullptr;
    if (!container || !container->IsValid() || container->IsRelocating()) return nullptr;
    return plate->GetContainingStockCount() >= 1 ? plate : nullptr;
}

// OnUpdate has already ruled out a missing customer, so it is used here unchecked.
eng::bt::TaskStatus VQBTPickupStockItem::_ReadyStep() {
    if (Now() - _startTime < _durationPickingReady) return S::Running;
    VQPfNPCCustomer* customer = _customer.Get();
    const VQRecipeTypeList goods = PurchaseRecipes.GetValue();
    const int index = CurrentRecipe.GetValue();
    // Each of these ends the step without taking anything.
    if (!goods || index < 0 || index >= int(goods->size())) return S::Success;
    const auto recipe = (*goods)[size_t(index)];
    const auto* table = VQStaticData::HasInstance() ? VQStaticData::Instance()->RecipeInfo() : nullptr;
    const auto* row = table ? table->RecipeInfoOf(recipe) : nullptr;
    if (!row || row->Ingredients.empty()) return S::Success;
    // Looked up after the wait, not at the start, so changes to the plate during the wait count.
    VQPfPlateBase* plate = _ValidPlate();
    if (!plate) return S::Success;
    const auto stockType = row->Ingredients.front().IngredientType;
    if (plate->GetCurrentStockType() != stockType) return S::Success;
    ArchiveCityDataWrapper* cafe = VQBTLookup::Cafe();
    if (!cafe || customer->IsRightHandFull()) return S::Success;
    VQPfInteractableObjectBase* item = plate->PopupInventoryItemInContainerSpace(nullptr, false, true);
    if (!item) return S::Success;
    // Read before the hand-over, so the pick-up animation gets the spot where the item was, even
    // if PurchaseStockItem moves it.
    const eng::Vector3 itemPosition = item->transform()->position();
    customer->PurchaseStockItem(item, recipe, true);
    // The records must change along with the item: one unit goes to the customer's stock, and the
    // place it came from, named by container ID and plate index, is charged for it.
    cafe->StockInCustomer().AddStockOfCustomer(customer->ID(), stockType, 1, true);
    cafe->StockEtc().ConsumeItemCountInPlace(plate->PlateContainerRef->ID(), plate->PlateIndex, stockType,
                                             true);
    customer->InvokeAnimPickUp(itemPosition);
    _startTime = Now();
    _pickingStatus = _VQPickingStatus::PickingStart;
    return S::Running;
}

eng::bt::TaskStatus VQBTPickupStockItem::OnUpdate() {
    VQPfNPCCustomer* customer = _customer.Get();
    if (!customer) return S::Success;
    const float elapsed = Now() - _startTime;
    switch (_pickingStatus) {
        case _VQPickingStatus::PickingReady:
            return _ReadyStep();
        case _VQPickingStatus::PickingStart:
            if (elapsed >= _durationAnimStart) {
                customer->ResetStockItemInRightHand();
                _startTime = Now();
                _pickingStatus = _VQPickingStatus::PickingEnd;
            }
            return S::Running;
        case _VQPickingStatus::PickingEnd:
            if (elapsed >= _durationAnimEnd) {
                customer->HandOverItemInRightHandToLeft(true);
                customer->InvokeAnim(VQNPCAnimType::Customer_IdleNormal);
                _startTime = Now();
                _pickingStatus = _VQPickingStatus::PickingComplete;
            }
            return S::Running;
        case _VQPickingStatus::PickingComplete:
            if (elapsed < _durationWaitAfterComplete) return S::Running;
            // Advances only after a full pick-up, so index 0 becomes 1; once the index is past the
            // last good, _ReadyStep ends with Success and takes nothing.
            CurrentRecipe.SetValue(CurrentRecipe.GetValue() + 1);
            _startTime = Now();
            return S::Success;
        case _VQPickingStatus::None:
            return S::Running;
    }
    return S::Running;
}

}  // namespace cafe
