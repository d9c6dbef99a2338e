/*
 * Runs one customer's checkout at a time. Registering a customer clears the POS device and fetches
 * a tray from the object pool; the goods go on that tray, while the drink order, the machine and
 * the payment request gather in the pending fields. While a machine is held, its ingredient
 * callback takes units from the plates and books them in the city archive under the customer's ID.
 * Unregistering releases the machine and resets the order and payment fields, but the tray stays
 * until it is popped, replaced by the next registration or destroyed by Cleanup.
 */
#include "game/world/desks/VQPfCashierDeskBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/world/desks/VQPfCustomerTray.h"
#include "game/world/desks/VQPfPosDeviceBase.h"
#include "game/world/desks/VQPfTipBox.h"
#include "game/world/links/IVQPfNPCCustomer.h"
#include "game/world/machines/VQPfBeverageMachineBase.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/mechanics/VQPfFurnitureInstallableArea.h"
#include "game/world/objects/VQPfCustomerCupBase.h"

namespace cafe {

// Only records the request. The values stay readable until a newer request, a setter,
// ClearCustomer or Cleanup replaces them.
void VQPfCashierDeskBase::PendingOrder_SubmitRequestPayment(float totalPrice, VQPaymentType paymentType,
                                                            float cash) {
    _pendingPaymentTotalPrice = totalPrice;
    _pendingPaymentType = paymentType;
    _pendingPaymentCash = cash;
}

VQPfPosDeviceBase* VQPfCashierDeskBase::PosDevice() const {
    return _posDevice.Get();
}

// Unset entries are left out, so a position in the result need not match the one in the field: {A,
// unset, B} gives {A, B}, with B moving from index 2 to 1.
std::vector<VQPfFurnitureInstallableArea*> VQPfCashierDeskBase::InstallableAreaForBeverageMachine() const {
    std::vector<VQPfFurnitureInstallableArea*> areas;
    for (const auto& area : _installableAreaForBeverageMachine) {
        if (area) areas.push_back(area.Get());
    }
    return areas;
}

IVQPfNPCCustomer* VQPfCashierDeskBase::PendingCustomer() const {
    return _pendingCustomer.Get();
}

VQPfBeverageMachineBase* VQPfCashierDeskBase::PendingBeverageMachine() const {
    return _pendingBeverageMachine.Get();
}

VQPfTipBox* VQPfCashierDeskBase::TipBox() const {
    return _tipBox.Get();
}

// Refuses a null customer, and any customer while one is still registered, so the present one has
// to be unregistered first.
bool VQPfCashierDeskBase::PendingOrder_RegisterCustomer(IVQPfNPCCustomer* customer) {
    if (!customer || _pendingCustomer) return false;
    _pendingCustomer = customer;
    if (VQPfPosDeviceBase* pos = _posDevice.Get()) pos->Cleanup();
    // A tray that was never popped goes back before the next one is fetched. Clearing the
    // reference at once means the desk holds no tray if the pool can't supply another.
    if (VQPfCustomerTray* old = _tray.Get()) old->DestroySelf(0.f, 0.f);
    _tray = nullptr;
    if (!Managers::HasInstance() || !Managers::Instance()->ObjectPool()) return false;
    auto* tray = Managers::Instance()->ObjectPool()->PopupObject<VQPfCustomerTray>(
        VQObjectPoolItemType::VQPfCustomerTray, _posTray.Get());
    if (!tray) return false;
    _tray = tray;
    // A pooled tray may still carry the pose of its last use, so its local pose is zeroed before
    // the show-up effect starts.
    tray->transform()->SetLocalPosition(eng::Vector3(0));
    tray->transform()->SetLocalRotation(eng::Math::Identity());
    tray->ShowShowupEffect();
    return true;
}

// Only the registered customer can end the checkout; a null or different one changes nothing and
// gets false.
bool VQPfCashierDeskBase::PendingOrder_UnregisterCustomer(IVQPfNPCCustomer* customer) {
    if (!customer || customer != _pendingCustomer.Get()) return false;
    _pendingCustomer = nullptr;
    // A customer who leaves before paying takes its checkout with it: the next one starts afresh
    // and is never billed, or booked as paid, with what was left pending.
    PendingOrder_UnoccupyBeverageMachine(true);
    // Has to follow the machine's release: ClearCustomer nulls the machine reference, and Unoccupy
    // could no longer be reached through it.
    ClearCustomer();
    return true;
}

// Null entries are skipped. True means that at least one item was handed to the tray, not that it
// found a place, since PushItem destroys what exceeds the place points. {null, A} gives true,
// {null} gives false.
bool VQPfCashierDeskBase::PendingOrder_AddPurchaseItemsOnTray(
    const std::vector<VQPfInteractableObjectBase*>& items, bool withEffect) {
    VQPfCustomerTray* tray = _tray.Get();
    if (!tray || items.empty()) return false;
    bool pushed = false;
    for (VQPfInteractableObjectBase* item : items) {
        if (!item) continue;
        tray->PushItem(item, withEffect);
        pushed = true;
    }
    return pushed;
}

bool VQPfCashierDeskBase::PendingOrder_AddCustomerCupOnTray(VQPfCustomerCupBase* cup, bool withEffect) {
    VQPfCustomerTray* tray = _tray.Get();
    if (!cup || !tray) return false;
    tray->PushItem(cup, withEffect);
    return true;
}

bool VQPfCashierDeskBase::PendingOrder_MakeTrayItemsInteractable(bool interactable) {
    VQPfCustomerTray* tray = _tray.Get();
    if (!tray) return false;
    tray->SetInteractable(interactable);
    return true;
}

bool VQPfCashierDeskBase::PendingOrder_IsTrayHasStocks() const {
    const VQPfCustomerTray* tray = _tray.Get();
    return tray && tray->HasItems();
}

// Stays true from the first accepted tap until the tray is cleaned up, so a caller may poll it at
// its own pace.
bool VQPfCashierDeskBase::PendingOrder_IsTrayItemClicked() const {
    const VQPfCustomerTray* tray = _tray.Get();
    return tray && tray->IsClicked();
}

// Hands the tray over to the caller: the desk forgets it, so neither the next registration nor
// Cleanup will destroy it. The desk's other tray methods then act as if there were no tray.
VQPfCustomerTray* VQPfCashierDeskBase::PopupCustomerTray() {
    VQPfCustomerTray* tray = _tray.Get();
    _tray = nullptr;
    return tray;
}

VQPfCustomerTray* VQPfCashierDeskBase::PeekCustomerTray() const {
    return _tray.Get();
}

void VQPfCashierDeskBase::TryToShowTutorialHandForTapTray() {
    if (VQPfCustomerTray* tray = _tray.Get()) tray->TryToShowTutorialHandForClick();
}

// Returns true only when the order changes. The same recipe at a new index counts as a change:
// after (R, 0), a second (R, 0) returns false, but (R, 1) is taken.
bool VQPfCashierDeskBase::PendingOrder_MakeNewOrder(VQRecipeType newOrder, int frontRecipeIndex) {
    if (newOrder == VQRecipeType::None) return false;
    if (newOrder == _pendingOrder && frontRecipeIndex == _pendingOrderIndex) return false;
    _pendingOrder = newOrder;
    _pendingOrderIndex = frontRecipeIndex;
    return true;
}

// Expects a non-null machine that has already been occupied; both public overloads see to that
// before they call it.
bool VQPfCashierDeskBase::_OccupyMachine(VQPfBeverageMachineBase* machine) {
    _pendingBeverageMachine = machine;
    machine->OnConsumingIngredient.Set(this, &VQPfCashierDeskBase::_OnConsumingIngredient);
    return true;
}

bool VQPfCashierDeskBase::PendingOrder_OccupyBeverageMachine(VQPfBeverageMachineBase* machine,
                                                             IVQPfCharacterPlayer* player) {
    // A held machine has to be given up through PendingOrder_UnoccupyBeverageMachine before
    // another is taken, since overwriting the reference would leave the first one occupied.
    if (!machine || _pendingBeverageMachine) return false;
    machine->Occupy(player);
    return _OccupyMachine(machine);
}

bool VQPfCashierDeskBase::PendingOrder_OccupyBeverageMachine(VQPfBeverageMachineBase* machine,
                                                             IVQPfNPCStaffBase* staff) {
    if (!machine || _pendingBeverageMachine) return false;
    machine->Occupy(staff);
    return _OccupyMachine(machine);
}

// The optional reset runs while the machine is still occupied, and the release follows. With no
// machine held this does nothing, so a repeated call is harmless.
void VQPfCashierDeskBase::PendingOrder_UnoccupyBeverageMachine(bool cleanupBeverageStatus) {
    if (VQPfBeverageMachineBase* machine = _pendingBeverageMachine.Get()) {
        if (cleanupBeverageStatus) machine->ResetBeverageMachine();
        machine->Unoccupy();
    }
    _pendingBeverageMachine = nullptr;
}

// The customer reference and the tray are left alone; only the order, payment, ingredient step and
// machine reference return to their defaults. It doesn't call Unoccupy, so a held machine must be
// released beforehand.
void VQPfCashierDeskBase::ClearCustomer() {
    _pendingBeverageMachine = nullptr;
    _pendingPaymentType = VQPaymentType::None;
    _pendingPaymentTotalPrice = 0;
    _pendingPaymentCash = 0;
    _pendingOrder_AcceptedOrder = VQRecipeType::None;
    _pendingOrder = VQRecipeType::None;
    _pendingOrderIndex = -1;
    _pendingIngredientIndex = -1;
}

eng::Transform* VQPfCashierDeskBase::GetCashChangePointTo() const {
    return _pointCashChangeTo.Get();
}

eng::Transform* VQPfCashierDeskBase::GetCashChangePointFrom() const {
    return _pointCashChangeFrom.Get();
}

void VQPfCashierDeskBase::TipBox_Show(bool show) {
    if (VQPfTipBox* box = _tipBox.Get()) box->ShowObject(show, false);
}

void VQPfCashierDeskBase::TipBox_SetCurrentTip(float amount) {
    if (VQPfTipBox* box = _tipBox.Get()) box->SetCurrentTip(amount);
}

void VQPfCashierDeskBase::TipBox_SetMaxTip(float amount) {
    if (VQPfTipBox* box = _tipBox.Get()) box->SetMaxTip(amount);
}

void VQPfCashierDeskBase::TipBox_AddTip(float tip, eng::Transform* moneyFrom, bool isByPlayer) {
    if (VQPfTipBox* box = _tipBox.Get()) box->AddTip(tip, moneyFrom, isByPlayer);
}

VQPfCashierDeskBase::VQType VQPfCashierDeskBase::TipBox_GetConnectedCashierDesk() const {
    const VQPfTipBox* box = _tipBox.Get();
    return box ? box->ConnectedCashierDesk() : VQType::None;
}

bool VQPfCashierDeskBase::TipBox_IsValid() const {
    const VQPfTipBox* box = _tipBox.Get();
    return box && box->IsVisible();
}

// Called by the held machine. The customer and the city data are checked before any plate is
// touched, so no unit is taken that couldn't be booked. Only places where a unit was really
// removed reach the archive.
void VQPfCashierDeskBase::_OnConsumingIngredient(VQType ingredient, int count) {
    if (!Managers::HasInstance() || !_pendingCustomer) return;
    ArchiveManager* archive = Managers::Instance()->Archive();
    ArchiveCityDataWrapper* cafe = archive ? archive->CurrentCityData() : nullptr;
    if (!cafe) return;
    const ConsumedPlaces removed = _ConsumeIngredientFromGameManager(ingredient, count);
    if (removed.empty()) return;
    const uint64_t customerID = _pendingCustomer->ID();
    for (const auto& [containerID, plateIndex] : removed) {
        cafe->StockEtc().ConsumeItemCountInPlace(containerID, plateIndex, ingredient, true);
        // The requested count per removal, as the records have always been kept.
        cafe->StockInCustomer().AddStockOfCustomer(customerID, ingredient, count, true);
    }
}

// Takes one unit per pass, so the units may come from different plates and the same place may be
// listed twice. A failed removal adds no entry: for a count of 3 with two successful removals, the
// result holds two pairs. None or a count of zero or less gives an empty list.
VQPfCashierDeskBase::ConsumedPlaces VQPfCashierDeskBase::_ConsumeIngredientFromGameManager(VQType ingredient,
                                                                                         int count) {
    ConsumedPlaces removed;
    if (ingredient == VQType::None || count <= 0) return removed;
    if (!Managers::HasInstance() || !VQGameManager::HasInstance()) return removed;
    VQGameManagerStock* stock = VQGameManager::Instance()->Stock();
    if (!stock) return removed;
    for (int i = 0; i < count; ++i) {
        uint64_t containerID = 0;
        int plateIndex = -1;
        if (stock->RemoveStockInRandomPlate(ingredient, containerID, plateIndex)) {
            removed.emplace_back(containerID, plateIndex);
        }
    }
    return removed;
}

void VQPfCashierDeskBase::_OnAwake() {
    VQPfStaffOccupyFacilityBase::_OnAwake();
    // The tip box is linked to this desk only when the tray point, both cash change points and the
    // POS device are set.
    if (!_posTray || !_pointCashChangeTo || !_pointCashChangeFrom || !_posDevice) return;
    if (VQPfTipBox* box = _tipBox.Get()) box->SetConnectedCashierDesk(InteractableType());
}

void VQPfCashierDeskBase::_OnDestroy() {
    VQPfStaffOccupyFacilityBase::_OnDestroy();
    _KillTween();
}

void VQPfCashierDeskBase::_KillTween() {
    VQPfInteractableObjectBase::_KillTween();
}

// Resets more than ClearCustomer does: the customer is dropped, the tray destroyed and the POS
// device cleared as well.
void VQPfCashierDeskBase::Cleanup() {
    VQPfStaffOccupyFacilityBase::Cleanup();
    _pendingBeverageMachine = nullptr;
    _pendingPaymentType = VQPaymentType::None;
    _pendingPaymentTotalPrice = 0;
    _pendingPaymentCash = 0;
    _pendingCustomer = nullptr;
    _pendingOrder = VQRecipeType::None;
    _pendingOrderIndex = -1;
    _pendingIngredientIndex = -1;
    if (VQPfCustomerTray* tray = _tray.Get()) tray->DestroySelf(0.f, 0.f);
    _tray = nullptr;
    if (VQPfPosDeviceBase* pos = _posDevice.Get()) pos->Cleanup();
}

}  // namespace cafe
