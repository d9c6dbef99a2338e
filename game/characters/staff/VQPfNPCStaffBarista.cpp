/*
 * Runs a barista's shift as a state machine: take the assigned cashier desk, make the customer's
 * drinks one by one at a beverage machine, hand them over, collect the payment, and walk home at
 * closing time. Each update checks for closing, then moves, and steps the state only while the
 * mover is idle, so a state starts a walk and names the state that follows on arrival. The
 * accepted order, its machine, the ingredient index and the pending payment are kept on the desk,
 * which lets a barista resume work already begun there. One timer, _elapsed, serves the waits and
 * is also handed to the mover.
 */
#include "game/characters/staff/VQPfNPCStaffBarista.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/events/EventBus.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/characters/customer/VQPfNPCCustomer.h"
#include "game/characters/links/IVQTaskMyGameMain.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/hub/Managers.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataRecipeInfo.h"
#include "game/world/desks/VQPfCashierDeskBase.h"
#include "game/world/desks/VQPfPosDeviceBase.h"
#include "game/world/machines/VQPfBeverageMachineBase.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/objects/VQPfCustomerCupBase.h"

namespace cafe {

namespace {
using S = VQPfNPCStaffBarista::_VQBaristaStatus;
using M = VQPfNPCStaffBarista::_VQMoveStatus;
using VQPaymentType = DescriptorElement::VQPaymentType;
using VQRecipeType = VQInteractableType::VQRecipeType;

VQGameManager* World() {
    return VQGameManager::HasInstance() ? VQGameManager::Instance() : nullptr;
}
// Both ends belong to the range: 201 and 204 are car customers, 200 and 205 are not.
bool IsCarCustomer(DescriptorElement::VQCustomerType type) {
    return int(type) >= 201 && int(type) <= 204;
}
}  // namespace

VQPfCashierDeskBase* VQPfNPCStaffBarista::CurrentCashierDesk() const {
    return _currentCashierDesk.Get();
}

// Reads the desk from the saved staff record. This can differ from _currentCashierDesk, the desk
// really held, when the workstation was changed during the shift. Null means no desk is assigned
// or the world is not ready.
VQPfCashierDeskBase* VQPfNPCStaffBarista::GetAssignedCashierDesk() const {
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    VQGameManager* world = World();
    if (!cafe || !world || !world->Stock()) return nullptr;
    const VQInteractableType::VQType type = cafe->Staff().Barista_GetWorkingCashierDesk(_staffType);
    if (type == VQInteractableType::VQType::None) return nullptr;
    return world->Stock()->CashierDesk_Get(type);
}

// A pending customer of another class reads as null, so the states treat it as nobody being there.
VQPfNPCCustomer* VQPfNPCStaffBarista::_PendingCustomer() const {
    VQPfCashierDeskBase* desk = _currentCashierDesk.Get();
    return desk ? dynamic_cast<VQPfNPCCustomer*>(desk->PendingCustomer()) : nullptr;
}

// --- Work controls ---

void VQPfNPCStaffBarista::_ReleaseCurrentDesk() {
    // The slot goes free so customers stop ordering from nobody; order, machine and customer stay.
    VQPfCashierDeskBase* desk = _currentCashierDesk.Get();
    // The slot is freed only if it still names this barista; someone else who took the desk keeps
    // it. The cast makes both sides the same interface pointer for the comparison.
    if (desk && desk->OccupiedStaff() == static_cast<IVQPfNPCStaffBase*>(this)) desk->UnoccupyStaff(false);
    _currentCashierDesk = nullptr;
}

// Sends the barista to the ready point of the assigned desk, or to the spawn position when there
// is none. The desk is not occupied yet; that happens in the waiting state, once the player is not
// at it.
void VQPfNPCStaffBarista::StartWork() {
    VQPfNPCStaffBase::StartWork();
    VQPfCashierDeskBase* desk = GetAssignedCashierDesk();
    eng::Transform* target = desk ? desk->GetStaffReadyPoint() : _spawnPosition.Get();
    if (!target) return;
    // After a workstation change the old desk must not keep this barista as its staff.
    if (_currentCashierDesk.Get() != desk) _ReleaseCurrentDesk();
    _stepMover.MoveTo(target, true, false);
    _baristaStatus = desk ? S::Order_WaitToCashierDeskAvailable : S::None;
}

// Steps back from the desk so the player can serve. The barista waits at the ready point and takes
// the desk again when the player has left it; the order and its progress remain on the desk.
void VQPfNPCStaffBarista::YieldToPlayer() {
    // A desk may still point at a barista that went home; a pooled one stays untouched.
    if (_hiringStatus == VQHiringStatus::None) return;
    VQPfCashierDeskBase* desk = GetAssignedCashierDesk();
    eng::Transform* ready = desk ? desk->GetStaffReadyPoint() : nullptr;
    if (!ready) return;
    _stepMover.MoveTo(ready, true, false);
    _currentCashierDesk = nullptr;
    _baristaStatus = S::Order_WaitToCashierDeskAvailable;
}

// Skips whatever step was running. The waiting state ignores a customer whose payment is complete,
// so the barista then waits for the next one.
void VQPfNPCStaffBarista::NotifyPaymentComplement() {
    _baristaStatus = S::Order_WaitCustomer;
}

// Puts the barista back to a blank state for its next use from the pool: no status, no walk, no
// timer, no cup and no desk.
void VQPfNPCStaffBarista::Cleanup() {
    VQPfNPCStaffBase::Cleanup();
    _baristaStatus = S::None;
    _stepMover.Reset(_navAgent.Get());
    _elapsed = 0;
    // The cup is a pool item of its own and has to be returned before the reference is dropped.
    if (VQPfCustomerCupBase* cup = _currentCustomerCup.Get()) {
        if (Managers::HasInstance() && Managers::Instance()->ObjectPool())
            Managers::Instance()->ObjectPool()->ReturnObject(cup);
    }
    _currentCustomerCup = nullptr;
    _currentCashierDesk = nullptr;
    ShowStaffOutline(false);
}

// --- Per frame ---

void VQPfNPCStaffBarista::_MyUpdate() {
    // Closing comes first, so a walk home replaces the current walk in the same frame. The state
    // waits for the mover to be idle, which is why states can call MoveTo and set the next status
    // together without acting before arrival.
    _UpdateClosing();
    _UpdateMove();
    if (_stepMover.MoveStatus() == M::None) _UpdateState();
}

// Breaks off whatever the barista is doing once the cafe is closed. Without a spawn position
// nothing changes and the work goes on.
void VQPfNPCStaffBarista::_UpdateClosing() {
    // Without this the walk home would be started anew on each frame after closing.
    if (_baristaStatus == S::GoBackToHome) return;
    VQGameManager* world = World();
    const VQGameManagerDayAndNight* clock = world ? world->DayAndNight() : nullptr;
    if (!clock || !clock->IsTimeCafeClosed()) return;
    eng::Transform* home = _spawnPosition.Get();
    if (!home) return;
    _ReleaseCurrentDesk();
    // The mover's present facing setting is passed back in, so going home does not change it.
    _stepMover.MoveTo(home, _stepMover.LookForwardOnArrival(), false);
    _baristaStatus = S::GoBackToHome;
}

void VQPfNPCStaffBarista::_UpdateMove() {
    eng::NavMeshAgent* agent = _navAgent.Get();
    const VQNPCStepMover::Step step =
        _stepMover.Update(*transform(), agent, eng::Time::deltaTime(), _elapsed);
    if (step.walk) InvokeAnim(VQNPCAnimType::Staff_Walk);
    if (step.arrived) {
        // The barista leaves the scene on reaching home. The return matters, as nothing below
        // should touch an item that has just been given up.
        if (_baristaStatus == S::GoBackToHome) {
            DestroySelf(0.f, 0.f);
            return;
        }
        _stepMover.Settle(*transform(), agent, _elapsed);
        InvokeAnim(VQNPCAnimType::Staff_IdleNormal);
    }
    // This waits for finished and not for arrived, so the follow-up comes after the whole move has
    // ended.
    if (step.finished && _baristaStatus == S::ChangeHiringStatusForHireTerminated) _StepAfterTermination();
}

// Adds this frame's time, scaled by the action speed, and tells whether the duration is reached.
// With a speed of 2 a duration of 3 takes 1.5 seconds. It does not clear _elapsed, so it keeps
// returning true until a state resets the timer.
bool VQPfNPCStaffBarista::_Wait(float duration) {
    _elapsed += _actionSpeed * eng::Time::deltaTime();
    return _elapsed >= duration;
}

// Runs when a dismissed barista has reached the spawn position. The staff record is read again,
// because the barista may have been hired anew during the walk: if so, work resumes at the
// assigned desk, otherwise the status becomes job seeking.
void VQPfNPCStaffBarista::_StepAfterTermination() {
    if (VQPfCashierDeskBase* desk = _currentCashierDesk.Get()) {
        if (desk->IsOccupiedByStaff()) desk->UnoccupyStaff(false);
        _currentCashierDesk = nullptr;
    }
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    if (cafe) {
        ArchiveCityDataStaff& record = cafe->Staff();
        const bool permanent = record.IsStaffHiredPermanantly(_staffType);
        if (permanent || record.IsStaffHiredTemporarily(_staffType)) {
            // A permanent contract wins if the record reports both kinds.
            SetHiringStatus(permanent ? VQHiringStatus::HiredPermanantly : VQHiringStatus::HiredTemporary);
            VQPfCashierDeskBase* desk = GetAssignedCashierDesk();
            if (desk) {
                eng::Transform* ready = desk->GetStaffReadyPoint();
                if (!ready) return;
                _stepMover.MoveTo(ready, true, false);
                _baristaStatus = S::Order_WaitToCashierDeskAvailable;
            } else if (eng::Transform* home = _spawnPosition.Get()) {
                _stepMover.MoveTo(home, true, false);
                _baristaStatus = S::None;
            }
            return;
        }
    }
    _baristaStatus = S::None;
    // Job seeking makes _UpdateState return early, so the barista stands idle until the hiring
    // status changes.
    SetHiringStatus(VQHiringStatus::JobSeeking);
}

// --- The checkout ---

void VQPfNPCStaffBarista::_UpdateState() {
    // A dismissal takes effect only in these three waiting states. In the middle of a drink or a
    // payment the barista carries on until one of them comes round again.
    if (_hiringStatus == VQHiringStatus::HiredTerminated &&
        (_baristaStatus == S::Order_WaitToCashierDeskAvailable || _baristaStatus == S::Order_WaitCustomer ||
         _baristaStatus == S::Order_WaitAccptOrder) &&
        _spawnPosition) {
        _stepMover.MoveTo(_spawnPosition.Get(), true, true);
        _baristaStatus = S::ChangeHiringStatusForHireTerminated;
        return;
    }
    if (_hiringStatus == VQHiringStatus::JobSeeking) return;

    VQPfCashierDeskBase* desk = _currentCashierDesk.Get();
    VQPfNPCCustomer* customer = _PendingCustomer();
    // Checked ahead of the switch, so no state goes on with one customer's progress while another
    // stands at the desk.
    if (_StartOverIfCustomerChanged(desk, customer)) return;
    const bool guards = desk && customer;
    const float dt = eng::Time::deltaTime();

    switch (_baristaStatus) {
        case S::Order_WaitToCashierDeskAvailable: {
            // The assignment is read again on each pass, so a new workstation is picked up while
            // waiting. As long as the player is at the desk the state does not change.
            VQPfCashierDeskBase* assigned = GetAssignedCashierDesk();
            if (!assigned || assigned->IsOccupiedByPlayer()) return;
            _currentCashierDesk = assigned;
            assigned->Occupy(static_cast<IVQPfNPCStaffBase*>(this));
            if (eng::Transform* working = assigned->GetStaffWorkingPoint())
                _stepMover.MoveTo(working, true, true);
            _baristaStatus = S::Order_WaitCustomer;
            return;
        }
        // Decides from the desk's data where to enter the order, which makes it the resume point
        // after an interruption as well as the start for a new customer.
        case S::Order_WaitCustomer: {
            // A customer who has paid may still be pending for a moment and must not be served
            // twice.
            if (!guards || customer->DidPaymentComplete()) return;
            const auto& drinks = customer->PurchaseFrontRecipes();
            if (drinks.empty()) {
                // With no drinks to make, the check state goes straight on to what is on the tray.
                _baristaStatus = S::Order_CheckAllOrder;
                return;
            }
            if (!desk->PendingOrder_IsOrderExist()) return;
            // A payment already pending means there is nothing left to brew, so the checkout is
            // entered directly.
            if (desk->PendingPaymentType() != VQPaymentType::None) {
                _baristaStatus = S::Checkout_WaitPayFromCustomer;
                return;
            }
            // The pending drink is done. If others remain the next one has to be accepted first,
            // with a fresh wait; if not, the order is ready for the final check.
            if (customer->FrontRecipe_IsCompleted(desk->PendingOrderIndex())) {
                if (customer->FrontRecipe_IsAllCompleted()) {
                    _baristaStatus = S::Order_CheckAllOrder;
                } else {
                    _elapsed = 0;
                    _baristaStatus = S::Order_WaitAccptOrder;
                }
                return;
            }
            // A machine already held for the order shows that it was accepted, so the accepting
            // wait is skipped.
            _baristaStatus = desk->PendingBeverageMachine() ? S::Order_Start : S::Order_WaitAccptOrder;
            return;
        }
        case S::Order_WaitAccptOrder: {
            if (!desk) return;
            if (!customer) {
                _baristaStatus = S::Order_WaitCustomer;
                return;
            }
            const VQRecipeType current = customer->FrontRecipe_GetCurrentRecipe();
            // The wait applies only to a drink not yet accepted and without a machine. If the
            // desk's accepted order already equals the current drink, the barista starts at once.
            if ((current == VQRecipeType::None || current != desk->PendingOrder_AcceptedOrder()) &&
                !desk->PendingBeverageMachine()) {
                if (!_Wait(_durationAcceptOrder)) return;
                desk->SetPendingOrder_AcceptedOrder(current);
            }
            _baristaStatus = S::Order_Start;
            return;
        }
        case S::Order_Start: {
            if (!guards || !desk->PendingOrder_IsOrderExist()) return;
            // A machine held from before is used again and the ingredient index is left as it is,
            // so a half-made drink continues at the ingredient it had reached.
            if (VQPfBeverageMachineBase* held = desk->PendingBeverageMachine()) {
                if (eng::Transform* point = held->GetStaffWorkingPoint())
                    _stepMover.MoveTo(point, true, true);
                _baristaStatus = S::Order_BeginIngredient;
                return;
            }
            VQGameManager* world = World();
            VQGameManagerStock* stock = world ? world->Stock() : nullptr;
            if (!stock) return;
            // The search starts from the desk's position. If no machine is free the status stays
            // the same, and the search is repeated on the next pass.
            VQPfBeverageMachineBase* machine = stock->FindNearestUnoccupiedBeverageMachineFor(
                desk->InteractableType(), desk->transform()->position(), desk->PendingOrder());
            // The working point is checked before the machine is occupied, so one the barista
            // cannot stand at is not claimed.
            if (!machine || !machine->GetStaffWorkingPoint()) return;
            desk->PendingOrder_OccupyBeverageMachine(machine, static_cast<IVQPfNPCStaffBase*>(this));
            machine->SetRecipeToMake(desk->PendingOrder(), desk->InteractableType());
            _stepMover.MoveTo(machine->GetStaffWorkingPoint(), true, true);
            // A newly claimed machine starts the recipe from its first ingredient.
            desk->SetPendingIngredientIndex(0);
            _baristaStatus = S::Order_BeginIngredient;
            return;
        }
        case S::Order_BeginIngredient: {
            VQPfBeverageMachineBase* machine = desk ? desk->PendingBeverageMachine() : nullptr;
            if (!guards || !desk->PendingOrder_IsOrderExist() || !machine) return;
            const VQStaticDataRecipeInfo* table =
                VQStaticData::HasInstance() ? VQStaticData::Instance()->RecipeInfo() : nullptr;
            const auto* info = table ? table->RecipeInfoOf(desk->PendingOrder()) : nullptr;
            const int index = desk->PendingIngredientIndex();
            if (!info || index < 0) return;
            // With three ingredients the indices 0, 1 and 2 are made ready in turn, and index 3
            // means all are in and the recipe can be finished.
            if (index < int(info->Ingredients.size())) {
                machine->SetIngredientReady(info->Ingredients[size_t(index)].IngredientType, false);
                _baristaStatus = S::Order_WaitIngredientReady;
            } else {
                _baristaStatus = S::Order_WaitRecipe;
            }
            return;
        }
        // The three waits share the lookup of machine, recipe and index, and then branch on the
        // status.
        case S::Order_WaitIngredientReady:
        case S::Order_WaitIngredientComplete:
        case S::Order_WaitIngredientMix: {
            VQPfBeverageMachineBase* machine = desk ? desk->PendingBeverageMachine() : nullptr;
            if (!guards || !machine) return;
            const VQStaticDataRecipeInfo* table =
                VQStaticData::HasInstance() ? VQStaticData::Instance()->RecipeInfo() : nullptr;
            const auto* info = table ? table->RecipeInfoOf(desk->PendingOrder()) : nullptr;
            if (!info) return;
            const int index = desk->PendingIngredientIndex();
            const int count = int(info->Ingredients.size());
            // Mixing is handled before the range check below. After the last ingredient the index
            // equals the count, and that check would leave the barista stuck here.
            if (_baristaStatus == S::Order_WaitIngredientMix) {
                if (!machine->IsIngredentMixed()) return;
                if (index >= count) {
                    _elapsed = 0;
                    _baristaStatus = S::Order_WaitRecipe;
                } else {
                    _baristaStatus = S::Order_BeginIngredient;
                }
                return;
            }
            if (index < 0 || index >= count) return;
            const VQInteractableType::VQType ingredient = info->Ingredients[size_t(index)].IngredientType;
            if (_baristaStatus == S::Order_WaitIngredientReady) {
                if (!desk->PendingOrder_IsOrderExist() || !machine->IsIngredientReadyComplete(ingredient))
                    return;
                // An ingredient that is already being made or finished is not tapped again; the
                // barista just waits for it.
                if (!machine->IsIngredientMaking(ingredient) && !machine->IsIngredientComplete(ingredient)) {
                    _elapsed = 0;
                    machine->ForceTapCurrentIngredient(false);
                    InvokeAnim(VQNPCAnimType::Staff_MakeCoffee);
                }
                _baristaStatus = S::Order_WaitIngredientComplete;
                return;
            }
            // The machine's answer is tested before _Wait, so the making time starts to add up
            // only once the ingredient is complete.
            if (!desk->PendingOrder_IsOrderExist() || !machine->IsIngredientComplete(ingredient)) return;
            if (!_Wait(_durationIngredientMaking)) return;
            InvokeAnim(VQNPCAnimType::Staff_IdleNormal);
            // The index moves on before mixing starts, so the mixing branch can tell from it
            // whether ingredients are left.
            desk->SetPendingIngredientIndex(index + 1);
            if (!machine->IsIngredentMixed() && machine->CanMixIngredient()) {
                machine->MixAllIngredientsToCompleteRecipe(1.0f, false);
                _baristaStatus = S::Order_WaitIngredientMix;
            } else {
                _baristaStatus = S::Order_BeginIngredient;
            }
            return;
        }
        case S::Order_WaitRecipe: {
            VQPfBeverageMachineBase* machine = desk ? desk->PendingBeverageMachine() : nullptr;
            if (!machine) return;
            if (!_Wait(_durationTapCustomerCup)) return;
            // If the tap does not finish the recipe at once, the state stays and taps again on the
            // next pass, because _Wait remains true.
            if (!machine->IsRecipeComplete()) {
                machine->ForceTapCustomerCup();
                if (!machine->IsRecipeComplete()) return;
            }
            // The cup is taken out and put on the tray before the machine is given up, while the
            // drink still belongs to this order.
            if (VQPfCustomerCupBase* cup = machine->PopupCustomerCup())
                desk->PendingOrder_AddCustomerCupOnTray(cup, false);
            desk->PendingOrder_UnoccupyBeverageMachine(true);
            _baristaStatus = S::Order_DeliverOrder;
            return;
        }
        case S::Order_DeliverOrder: {
            if (!guards) return;
            eng::Transform* working = desk->GetStaffWorkingPoint();
            if (!working) return;
            // The walk back starts here, and the drink is booked in the same pass. The check that
            // follows runs only when the barista is back at the desk.
            _stepMover.MoveTo(working, true, true);
            // Read before the drink is marked complete, as the customer's current drink may change
            // with it.
            const VQRecipeType current = customer->FrontRecipe_GetCurrentRecipe();
            customer->FrontRecipe_SetComplete(desk->PendingOrderIndex());
            // The purchased list is the basis for the price asked later and for the sales in the
            // daily report, so a drink left out here would not be charged.
            if (current != VQRecipeType::None) customer->AddPurchasedRecipe(current);
            _baristaStatus = S::Order_CheckAllOrder;
            return;
        }
        case S::Order_CheckAllOrder: {
            if (!guards) return;
            const auto& drinks = customer->PurchaseFrontRecipes();
            // For two drinks a current index of 1 leads back for the second one, and an index of 2
            // means all are done. The tray must hold something before the order can be handed
            // over.
            if (drinks.empty() || customer->CurrentFrontRecipe() >= int(drinks.size())) {
                if (!desk->PendingOrder_IsTrayHasStocks()) return;
                _elapsed = 0;
                _baristaStatus = S::Order_WaitDeliverOrder;
            } else {
                _baristaStatus = S::Order_WaitCustomer;
            }
            return;
        }
        case S::Order_WaitDeliverOrder: {
            if (!guards || !_Wait(_durationDeliverRecipe)) return;
            // The price is taken from the drinks actually added to the customer, and the next
            // state waits for the payment the customer then offers.
            customer->RequestPayment(customer->SellingPriceOfPurchased(), desk, false);
            _elapsed = 0;
            _baristaStatus = S::Checkout_WaitPayFromCustomer;
            return;
        }
        case S::Checkout_WaitPayFromCustomer:
            // The customer has not offered a payment until the desk names its type.
            if (!guards || desk->PendingPaymentType() == VQPaymentType::None) return;
            _elapsed = 0;
            _baristaStatus = S::Checkout_WaitAutomaticPay;
            return;
        case S::Checkout_WaitAutomaticPay: {
            if (!_Wait(_durationAutomaticPay)) return;
            // If the customer or the desk went away during the wait there is nobody to charge, and
            // the barista starts again by taking the desk.
            if (!guards) {
                _baristaStatus = S::Order_WaitToCashierDeskAvailable;
                return;
            }
            customer->PaymentMethod_Hide();
            customer->InvokeAnimWaitInCashierDesk();
            customer->PaymentMethod_ForceTap();
            // The till needs the type, total and cash while they are still pending on the desk.
            if (VQPfPosDeviceBase* pos = desk->PosDevice())
                pos->SetPaymentMethod(desk->PendingPaymentType(), desk->PendingPaymentTotalPrice(),
                                      desk->PendingPaymentCash(), customer->GetParentHandOfPaymentMethod());
            InvokeAnim(VQNPCAnimType::Staff_Checkout);
            _baristaStatus = S::Checkout_WaitPaymentComplete;
            return;
        }
        case S::Checkout_WaitPaymentComplete: {
            // Time is added before the guard is tested, so it runs on even while no customer is
            // found.
            _elapsed += _actionSpeed * dt;
            if (!guards || _elapsed < _durationCheckout) return;
            // Only a payment still pending is taken; a cleared one has nothing to book.
            if (desk->PendingPaymentType() == VQPaymentType::None) {
                _baristaStatus = S::Order_WaitCustomer;
                return;
            }
            const VQPaymentType type = desk->PendingPaymentType();
            const float total = desk->PendingPaymentTotalPrice();
            // The meaning depends on the type: the change for cash, the total for a card, and 0
            // for other types. _CompletePayment relies on this.
            float value = 0;
            if (type == VQPaymentType::Cash) {
                value = desk->PendingPaymentCash() - total;
            } else if (type == VQPaymentType::CreditCard) {
                value = total;
            }
            _CompletePayment(type, value);
            return;
        }
        // These states do nothing here. The two walks are ended by _UpdateMove, and None waits for
        // a call from outside.
        case S::GoBackToHome:
        case S::ChangeHiringStatusForHireTerminated:
        case S::None:
            return;
    }
}

// Remembers which customer the current order belongs to and sends the barista back to the start
// when another one appears. True tells _UpdateState to stop for this frame.
bool VQPfNPCStaffBarista::_StartOverIfCustomerChanged(VQPfCashierDeskBase* desk, VQPfNPCCustomer* customer) {
    // This compares enum order, so the statuses between accepting and payment have to stay
    // contiguous; one moved out of the range would lose this protection.
    const bool serving = _baristaStatus >= S::Order_WaitAccptOrder && _baristaStatus <= S::Checkout_WaitPaymentComplete;
    if (!serving || !_checkoutCustomer.IsMarked()) {
        // Outside of serving, the mark simply follows whoever is pending; an empty desk leaves the
        // last mark in place.
        if (customer) _checkoutCustomer.Mark(customer);
        return false;
    }
    if (!_checkoutCustomer.HasChanged(customer)) return false;
    _checkoutCustomer.Mark(customer);
    _elapsed = 0;
    InvokeAnim(VQNPCAnimType::Staff_IdleNormal);
    // The barista may be at a machine, so the walk goes back to the desk before the new customer
    // is served.
    if (eng::Transform* point = desk ? desk->GetStaffWorkingPoint() : nullptr) _stepMover.MoveTo(point, true, true);
    _baristaStatus = desk ? S::Order_WaitCustomer : S::Order_WaitToCashierDeskAvailable;
    return true;
}

// Books one finished checkout: till, customer, reports, money and stock, and then frees the desk.
// The desk is required; till, customer and director may each be missing, and their parts are then
// skipped.
void VQPfNPCStaffBarista::_CompletePayment(VQPaymentType paymentType, float value) {
    VQPfCashierDeskBase* desk = _currentCashierDesk.Get();
    VQPfNPCCustomer* customer = _PendingCustomer();
    if (!desk) return;
    VQPfPosDeviceBase* pos = desk->PosDevice();
    if (paymentType == VQPaymentType::Cash) {
        if (pos) pos->SetPaymentCashGiving(value);
        // Turns the change back into the amount kept. With 10.00 handed over for a price of 7.50,
        // value comes in as 2.50 and becomes 7.50. A card amount is already the total and stays as
        // it is.
        value = desk->PendingPaymentCash() - value;
    }
    // Rounding removes the small remainder the float subtraction can leave before the money is
    // booked.
    const float amount = AfxGlobal::RoundMoney(value);
    if (pos) pos->NotifyPaymentCorrect(false);
    IVQTaskMyGameMain* director = ParentTask();
    if (customer) {
        customer->InvokeAnim(VQNPCAnimType::Customer_Payment_Success);
        customer->ShowChatDialogEmojiWith(DescriptorElement::VQNPCEmotionType::Happy);
        if (!customer->DidPaymentComplete()) customer->SetDidPaymentComplete(true);
        customer->TryToLeaveCashierDeskTip(desk, false);
    }
    if (pos) pos->NotifyCustomerLeave();
    if (customer && director) {
        // Sales are entered drink by drink, while the customer is counted once, either as a car
        // customer or as an ordinary one.
        for (VQRecipeType recipe : customer->GetAllPurchasedRecipes())
            director->DailyReport_AddIncomeForSales(recipe, false);
        if (IsCarCustomer(customer->CustomerType())) {
            director->DailyReport_AddCustomerCarCount(true);
        } else {
            director->DailyReport_AddCustomerCount(true);
        }
    }
    if (director) director->AddCafeExpByCheckout(1);
    // The sale itself is added, not the cash handed over, since the change has been taken off
    // above.
    VQGameManager::AddMoney(amount);
    if (ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData(); cafe && customer)
        cafe->StockInCustomer().RemoveStockOfCustomer(customer->ID(), true);
    InvokeAnim(VQNPCAnimType::Staff_IdleNormal);
    // The desk is cleared after the steps that read its pending cash and its customer. Clearing it
    // earlier would lose what they need.
    desk->ClearCustomer();
    if (director) director->TryToAddPointForSpecialSkinEvent(1);
    _baristaStatus = S::Order_WaitCustomer;
}

}  // namespace cafe
