/*
 * Runs a checkout desk whose orders arrive without a walking customer. Update first advances a
 * timer that queues orders in _pendingDeliveryOrderData, then a state machine that uses
 * _dummyCustomer to take one accepted order, _currentDeliveryOrder, through the base desk's tray,
 * drink and payment steps. A player accepts through a pooled dialog and a staff member by timer;
 * both go through _AcceptOrder. _CompletePayment hands the tray to the wait-line shelf and sets a
 * flag on the dummy, and the state machine reads that flag before it clears the desk for the next
 * order. _OnStart has to run first, as it starts the order timer.
 */
#include "game/world/delivery/VQPfDeliveryDesk.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/WorldText.h"
#include "game/core/helpers/AfxNumberBalancing.h"
#include "game/core/helpers/RandomGenerator.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/Managers.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/types/VQDataTypeDeliveryOrderInfo.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataRecipeInfo.h"
#include "game/world/delivery/VQPfDeliveryOrderScreen.h"
#include "game/world/delivery/VQPfDeliveryOrderTV.h"
#include "game/world/delivery/VQPfDeliveryWaitLine.h"
#include "game/world/delivery/VQPfPosDeviceDelivery.h"
#include "game/world/desks/VQPfCustomerTray.h"
#include "game/world/links/IVQPfCharacterPlayer.h"
#include "game/world/links/IVQPfNPCCustomerDummy.h"
#include "game/world/links/IVQPfNPCStaffBase.h"
#include "game/world/links/IVQPfUIDeliveryOrderApp.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/shelves/VQPfPlateBase.h"
#include "game/world/shelves/VQPfPlateContainer.h"

namespace cafe {

namespace {

using Auto = VQPfDeliveryDesk::_VQAutomaticOrderStatus;
using Sim = VQPfDeliveryDesk::_VQSimulateCustomerStatus;
using VQRecipeType = VQInteractableType::VQRecipeType;

// Null while no game manager exists, so callers check the result before use.
VQGameManager* World() {
    return VQGameManager::HasInstance() ? VQGameManager::Instance() : nullptr;
}

VQGameManagerStock* Stock() {
    VQGameManager* world = World();
    return world ? world->Stock() : nullptr;
}

// With no manager or no clock this is false, so the desk then behaves as during opening hours.
bool IsClosingTime() {
    VQGameManager* world = World();
    const VQGameManagerDayAndNight* clock = world ? world->DayAndNight() : nullptr;
    return clock && clock->IsTimeCafeClosed();
}

// The fee is derived from the price, so the price has to be set first. Without a game manager the
// price is 0 and the fee is that of a zero price.
void Reprice(VQDataTypeDeliveryOrderInfo& order) {
    VQGameManager* world = World();
    order.AllRecipePrice =
        world ? world->UtilCalculateRecipeSellingPrice(order.OrderedDessertRecipes, order.OrderedFrontRecipes)
              : 0.f;
    order.DeliveryFee = AfxNumberBalancing::GetDeliveryTipOf(order.AllRecipePrice);
}

}  // namespace

eng::Transform* VQPfDeliveryDesk::GetDeliveryManPoint() const {
    return _deliveryManWorkingPoint.Get();
}

void VQPfDeliveryDesk::DeliveryWaitLine_CreateNewItem(const VQDataTypeDeliveryOrderInfo* order) {
    if (VQPfDeliveryWaitLine* shelf = _deliveryWaitLine.Get()) shelf->CreateAndPushNewItem(order);
}

VQPfDeliveryBag* VQPfDeliveryDesk::DeliveryWaitLine_PopupDeliveryBag() {
    VQPfDeliveryWaitLine* shelf = _deliveryWaitLine.Get();
    return shelf ? shelf->PopupDeliveryBag() : nullptr;
}

// A missing shelf counts as holding 0 bags here, whereas _RefreshOrderAppStatus treats a missing
// shelf as full.
int VQPfDeliveryDesk::DeliveryWaitLine_GetDeliveryBagCount() const {
    const VQPfDeliveryWaitLine* shelf = _deliveryWaitLine.Get();
    return shelf ? shelf->GetItemCount() : 0;
}

void VQPfDeliveryDesk::DeliveryWaitLine_RefreshLayout() {
    if (VQPfDeliveryWaitLine* shelf = _deliveryWaitLine.Get()) shelf->RefreshLayout(true);
}

// Only the dialog and the dummy's checkout are ended; the queue of pending orders is left as it
// is.
void VQPfDeliveryDesk::Notify_OnCafeClosing() {
    _CloseOrderApp();
    _ResetDummy();
}

// Payment finishes within this call: once the base desk has handled the request, _CompletePayment
// settles the order at once.
void VQPfDeliveryDesk::PendingOrder_SubmitRequestPayment(float totalPrice, VQPaymentType paymentType,
                                                         float cash) {
    VQPfCashierDeskBase::PendingOrder_SubmitRequestPayment(totalPrice, paymentType, cash);
    _CompletePayment();
}

// Leaves the order timer in None, where _UpdateAutomaticOrder does nothing; _OnStart is what puts
// it back to InitialDelay. Order numbers start again at 1, which keeps 0 and below free to mean an
// invalid order.
void VQPfDeliveryDesk::Cleanup() {
    VQPfCashierDeskBase::Cleanup();
    _statusAutomaticOrder = Auto::None;
    _elapsedAutomaticOrder = 0;
    _nextOrderNumber = 1;
    _statusSimulateCustomer = Sim::None;
    _elapsedSimulateCustomer = 0;
    if (VQPfDeliveryOrderTV* tv = _orderTV.Get()) tv->Cleanup();
    _CloseOrderApp();
}

IVQPfUIDeliveryOrderApp* VQPfDeliveryDesk::OrderApp() const {
    return _uiDeliveryOrderApp.Get();
}

// _POSDelivery is set only when all the required references are present. It can stay null, so the
// screen helpers test it on each use.
void VQPfDeliveryDesk::_OnAwake() {
    VQPfCashierDeskBase::_OnAwake();
    if (!_dummyCustomer || !_deliveryManWorkingPoint || !_orderTV || !_deliveryWaitLine || !_posDevice)
        return;
    _POSDelivery = _posDevice->GetComponent<VQPfPosDeviceDelivery>();
}

void VQPfDeliveryDesk::_OnStart() {
    VQPfCashierDeskBase::_OnStart();
    _statusSimulateCustomer = Sim::None;
    _statusAutomaticOrder = Auto::InitialDelay;
}

// The dialog was taken from the pool with this desk's transform, so it is given up before the base
// desk is torn down.
void VQPfDeliveryDesk::_OnDestroy() {
    _CloseOrderApp();
    VQPfCashierDeskBase::_OnDestroy();
}

// A new operator restarts the state machine but does not lose a running order. With
// _currentDeliveryOrder set, WaitUntilNewOrder moves on to the cashier states, and a customer
// still registered there leads back to the drink that was due.
void VQPfDeliveryDesk::_OnOccupyingByPlayer(IVQPfCharacterPlayer* /*player*/) {
    if (IsClosingTime()) return;
    _statusSimulateCustomer = Sim::WaitUntilNewOrder;
    _elapsedSimulateCustomer = 0;
}

void VQPfDeliveryDesk::_OnOccupyingByStaff(IVQPfNPCStaffBase* /*staff*/) {
    if (IsClosingTime()) return;
    _statusSimulateCustomer = Sim::WaitUntilNewOrder;
    _elapsedSimulateCustomer = 0;
}

// The dialog belongs to the player's turn at the desk; _OpenOrderApp does not open it for staff,
// so the staff counterpart has nothing to close.
void VQPfDeliveryDesk::_OnUnoccupyingByPlayer(IVQPfCharacterPlayer* /*player*/) {
    _CloseOrderApp();
}

void VQPfDeliveryDesk::_OnUnoccupyingByStaff(IVQPfNPCStaffBase* /*staff*/) {}

// The timer runs first, so an order queued in this frame is already visible to the state machine
// in the same frame.
void VQPfDeliveryDesk::Update() {
    const float dt = eng::Time::deltaTime();
    _UpdateAutomaticOrder(dt);
    _UpdateSimulateCustomer(dt);
}

void VQPfDeliveryDesk::_UpdateAutomaticOrder(float dt) {
    switch (_statusAutomaticOrder) {
        case Auto::InitialDelay:
            _elapsedAutomaticOrder += dt;
            if (_elapsedAutomaticOrder < _initialDelay) return;
            _statusAutomaticOrder = Auto::AutoOrder;
            _nextOrderPeriod = _DrawNextOrderPeriod();
            // Filling the timer with the whole period makes the first attempt fall due on the next
            // update instead of one period later.
            _elapsedAutomaticOrder = _nextOrderPeriod;
            return;
        case Auto::AutoOrder:
            // A full queue holds the timer at 0, so once a place is free a whole period has to
            // pass before the next attempt.
            if (int(_pendingDeliveryOrderData.size()) >= _maxOrderCount) {
                _elapsedAutomaticOrder = 0;
                return;
            }
            _elapsedAutomaticOrder += dt;
            if (_elapsedAutomaticOrder < _nextOrderPeriod) return;
            _TryToMakeNewOrder();
            // A success has already drawn the next interval, and that is what comes off the timer.
            _elapsedAutomaticOrder -= _nextOrderPeriod;
            return;
        case Auto::None:
            return;
    }
}

// Advances by at most one state per call. It stands still during the initial delay and while
// nobody is at the desk; state and elapsed time are kept meanwhile.
void VQPfDeliveryDesk::_UpdateSimulateCustomer(float dt) {
    if (_statusAutomaticOrder != Auto::AutoOrder || !IsOccupied()) return;
    IVQPfNPCCustomerDummy* dummy = _dummyCustomer.Get();
    switch (_statusSimulateCustomer) {
        case Sim::WaitUntilNewOrder:
            // An order is already in progress, as after a change of operator, so the wait and the
            // dialog are skipped.
            if (_currentDeliveryOrder) {
                _statusSimulateCustomer = Sim::WaitUntilOccupyCashier;
                return;
            }
            if (!_deliveryWaitLine) return;
            _elapsedSimulateCustomer += dt;
            if (_elapsedSimulateCustomer < _durationWaitNewOrder) return;
            // For staff this opens nothing, yet the state still advances, because staff accept by
            // timer in the next state.
            _OpenOrderApp();
            _elapsedSimulateCustomer = 0;
            _statusSimulateCustomer = Sim::WaitUntilAcceptOrder;
            return;
        case Sim::WaitUntilAcceptOrder: {
            IVQPfNPCStaffBase* staff = OccupiedStaff();
            // A player leaves this state through the dialog's accept button, which calls
            // _AcceptOrder; the timer below is for staff only.
            if (_pendingDeliveryOrderData.empty() || IsOccupiedByPlayer() || !staff) return;
            if (_currentDeliveryOrder) {
                _statusSimulateCustomer = Sim::WaitUntilOccupyCashier;
                return;
            }
            // Action speed scales the elapsed time: with a duration of 3 seconds and a speed of
            // 1.5, the order is accepted after 2 seconds.
            _elapsedSimulateCustomer += dt * staff->ActionSpeed();
            if (_elapsedSimulateCustomer < _durationStaffAcceptOrder) return;
            // Index 0 is the order that has been queued longest. On success _AcceptOrder removes
            // it from the queue itself, so only a refusal needs the removal here.
            if (!_AcceptOrder(0)) _RemoveOrder(0);
            return;
        }
        case Sim::WaitUntilOccupyCashier:
            if (IsOccupied()) _statusSimulateCustomer = Sim::Customer_OccupyCashierDesk;
            return;
        case Sim::Customer_OccupyCashierDesk: {
            if (!dummy) return;
            // The dummy is still registered from before an operator change. Going straight on
            // avoids taking the desserts from the plates a second time.
            if (PendingCustomer()) {
                _statusSimulateCustomer = Sim::Customer_MakeNewOrderForRecipe;
                return;
            }
            ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
            if (!_currentDeliveryOrder || !cafe) return;
            dummy->SetID(cafe->ID().GetNextCustomerID());
            // Stock is checked again because it can have changed since _AcceptOrder looked. On
            // failure the current order is dropped, as WaitUntilNewOrder would otherwise lead
            // straight back here.
            if (!_CheckStockOfOrder(*_currentDeliveryOrder)) {
                _ResetDummy();
                _statusSimulateCustomer = Sim::WaitUntilNewOrder;
                _elapsedSimulateCustomer = 0;
                _currentDeliveryOrder = nullptr;
                _ShowMessage(VQLocaleHandler::MessageCantAcceptDeliveryOrder);
                return;
            }
            // Without a tray nothing can be handed over: nothing is taken off the plates, and
            // the dummy tries again on a later frame.
            if (!PendingOrder_RegisterCustomer(dummy)) {
                PendingOrder_UnregisterCustomer(dummy);
                return;
            }
            _Screens_ShowCurrentOrderInfo();
            _Screens_SetCurrentOrder(_currentDeliveryOrder.get());
            if (!_currentDeliveryOrder->OrderedDessertRecipes.empty()) {
                // Desserts are taken ready-made from the plates and ticked off at once, whereas
                // each drink is ticked off when the dummy reports it complete.
                _TakeDessertsFromPlates();
                for (VQRecipeType dessert : _currentDeliveryOrder->OrderedDessertRecipes)
                    _Screens_SetCheck(dessert);
            }
            _statusSimulateCustomer = Sim::Customer_MakeNewOrderForRecipe;
            return;
        }
        case Sim::Customer_MakeNewOrderForRecipe: {
            if (!_currentDeliveryOrder || _currentDeliveryOrder->OrderNumber <= 0 || !dummy) return;
            // An order of desserts alone has nothing to prepare and goes directly to payment.
            if (_currentDeliveryOrder->OrderedFrontRecipes.empty()) {
                _statusSimulateCustomer = Sim::Customer_WaitPaymentComplete;
                return;
            }
            const auto& drinks = dummy->PurchaseFrontRecipes();
            const int index = dummy->CurrentFrontRecipe();
            // The check for an existing order keeps a resumed checkout from placing the same drink
            // twice. An index outside the list places nothing, and the next state sorts that case
            // out.
            if (index >= 0 && size_t(index) < drinks.size() && !PendingOrder_IsOrderExist())
                PendingOrder_MakeNewOrder(drinks[size_t(index)], index);
            _statusSimulateCustomer = Sim::Customer_WaitUntilOrderForRecipe;
            return;
        }
        case Sim::Customer_WaitUntilOrderForRecipe: {
            if (!dummy) return;
            const auto& drinks = dummy->PurchaseFrontRecipes();
            const int index = dummy->CurrentFrontRecipe();
            // No drink is due at this index, so there is nothing to wait for.
            if (index < 0 || size_t(index) >= drinks.size()) {
                _statusSimulateCustomer = Sim::Customer_WaitCompleteAllOrder;
                return;
            }
            if (!dummy->FrontRecipe_IsCompleted(index)) return;
            _Screens_SetCheck(drinks[size_t(index)]);
            // With two drinks, completing index 0 sets the index to 1, and since 1 < 2 the next
            // drink is ordered. Completing index 1 sets it to 2, which ends the drinks.
            dummy->SetCurrentFrontRecipe(index + 1);
            if (size_t(index + 1) < drinks.size()) {
                // The finished drink has to be cleared from the desk, because the previous state
                // places a new one only when no order exists.
                _pendingOrder = VQRecipeType::None;
                _pendingOrderIndex = -1;
                _statusSimulateCustomer = Sim::Customer_MakeNewOrderForRecipe;
            } else {
                _statusSimulateCustomer = Sim::Customer_WaitCompleteAllOrder;
            }
            return;
        }
        case Sim::Customer_WaitCompleteAllOrder:
            // The index is raised to at least 0 before the cast; a value of -1 would turn into a
            // huge size_t and pass as finished.
            if (dummy &&
                size_t(std::max(0, dummy->CurrentFrontRecipe())) >= dummy->PurchaseFrontRecipes().size())
                _statusSimulateCustomer = Sim::Customer_WaitPaymentComplete;
            return;
        case Sim::Customer_WaitPaymentComplete:
            // _CompletePayment sets this flag and has by then already let go of
            // _currentDeliveryOrder, so this state must not depend on the order.
            if (!dummy || !dummy->DidPaymentComplete()) return;
            if (IVQPfCharacterPlayer* player = OccupiedPlayer()) player->NotifyPaymentComplement();
            if (IVQPfNPCStaffBase* staff = OccupiedStaff()) staff->NotifyPaymentComplement();
            // Has to come after the flag is read, since it cleans up the dummy for the next order.
            _ResetDummy();
            _currentDeliveryOrder = nullptr;
            _statusSimulateCustomer = Sim::WaitUntilNewOrder;
            _elapsedSimulateCustomer = 0;
            _Screens_ShowTotalOrderList();
            _Screens_SetList();
            return;
        case Sim::None:
            return;
    }
}

// Queues one order if the cafe is open and the stock manager proposes recipes. A new interval is
// drawn only on success. After a failure the old one stays: with a period of 10 and a timer at
// 10.02, the caller keeps 0.02 and tries again about 10 seconds later.
bool VQPfDeliveryDesk::_TryToMakeNewOrder() {
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    VQGameManagerStock* stock = Stock();
    VQGameManager* world = World();
    if (!cafe || !stock || !world || IsClosingTime() || !cafe->GlobalData().IsCafeOpened()) return false;
    const auto recipes = stock->GetNextCustomerPurchaseRecipe(InteractableType(), false);
    if (recipes.empty()) return false;
    auto order = std::make_shared<VQDataTypeDeliveryOrderInfo>();
    // Drinks are prepared one at a time while desserts come from plates, so the recipes are split
    // into two lists here.
    for (VQRecipeType recipe : recipes) {
        (VQInteractableType::IsRecipeTypeDrink(recipe) ? order->OrderedFrontRecipes
                                                       : order->OrderedDessertRecipes)
            .push_back(recipe);
    }
    order->AllRecipePrice = world->UtilCalculateRecipeSellingPrice(recipes);
    order->DeliveryFee = AfxNumberBalancing::GetDeliveryTipOf(order->AllRecipePrice);
    order->OrderID = cafe->ID().GetNextDeliveryOrderID();
    // This number identifies the order in the dialog's callbacks, where list positions may have
    // moved since it was shown.
    order->OrderNumber = _nextOrderNumber++;
    if (const VQGameManagerDayAndNight* clock = world->DayAndNight()) {
        order->OrderTime_Day = clock->GetCurrentDay();
        order->OrderTime_Seconds = clock->GetCurrentSeconds();
    }
    _pendingDeliveryOrderData.push_back(std::move(order));
    _Screens_SetList();
    _nextOrderPeriod = _DrawNextOrderPeriod();
    // An open dialog shows its own copy of the queue's state, so it is refreshed here, including
    // its message: the first order can make a notice about missing orders obsolete.
    if (IVQPfUIDeliveryOrderApp* app = _uiDeliveryOrderApp.Get()) {
        app->RefreshOrderList(_pendingDeliveryOrderData);
        _RefreshOrderAppStatus();
    }
    return true;
}

// Interpolates between the two ends of the range: for 10 to 30 and a draw of 0.25 the period is 10
// + 20 * 0.25 = 15.
float VQPfDeliveryDesk::_DrawNextOrderPeriod() {
    const float r = RandomGenerator::Instance().value();
    return _orderingPeriodRange.x + (_orderingPeriodRange.y - _orderingPeriodRange.x) * r;
}

// Removes the recipes that the current ingredients cannot cover and tells whether a valid recipe
// is left. It changes the order but uses up no stock, as it counts on a copy. With 3 units of an
// ingredient and a dessert and a drink that need 2 each, the dessert leaves 1, the drink is
// removed and the order is priced again. Without the needed services the order is judged
// unfiltered.
bool VQPfDeliveryDesk::_CheckStockOfOrder(VQDataTypeDeliveryOrderInfo& order) {
    VQGameManagerStock* stock = Stock();
    const VQStaticDataRecipeInfo* table =
        VQStaticData::HasInstance() ? VQStaticData::Instance()->RecipeInfo() : nullptr;
    if (!stock || !table || !VQGameManager::CurrentCityData() || !Managers::HasInstance())
        return order.HasValidRecipe();
    eng::OrderedMap<VQType, int> left = stock->GetAllIngredients();
    bool removed = false;
    // A recipe takes its ingredients only when all of them are there, so a failing recipe leaves
    // the stock for the ones after it.
    const auto keep = [&](VQRecipeType recipe) {
        const VQStaticDataRecipeInfo::Row* row = table->RecipeInfoOf(recipe);
        // A recipe that is unknown or has no ingredients listed counts as impossible, not as free.
        if (!row || row->Ingredients.empty()) return false;
        eng::OrderedMap<VQType, int> tentative = left;
        for (const auto& ingredient : row->Ingredients) {
            // Free ingredients are not counted, so their absence from the stock does not rule a
            // recipe out.
            if (VQInteractableType::IsFreeFoodIngredient(ingredient.IngredientType)) continue;
            int* count = tentative.Find(ingredient.IngredientType);
            if (!count || *count < ingredient.IngredientCount) return false;
            *count -= ingredient.IngredientCount;
        }
        left = std::move(tentative);
        return true;
    };
    const auto filter = [&](std::vector<VQRecipeType>& recipes) {
        std::vector<VQRecipeType> kept;
        for (VQRecipeType recipe : recipes) {
            if (keep(recipe)) {
                kept.push_back(recipe);
            } else {
                removed = true;
            }
        }
        recipes = std::move(kept);
    };
    // Desserts are served first from the shared count, so when ingredients are short the drinks
    // give way.
    filter(order.OrderedDessertRecipes);
    filter(order.OrderedFrontRecipes);
    if (removed) Reprice(order);
    return order.HasValidRecipe();
}

// Makes a pending order the current one and prepares the dummy for it. False means a bad index, an
// invalid order or too little stock; the order is then still in the queue, and the callers remove
// it.
bool VQPfDeliveryDesk::_AcceptOrder(int index) {
    if (index < 0 || size_t(index) >= _pendingDeliveryOrderData.size()) return false;
    _currentDeliveryOrder = _pendingDeliveryOrderData[size_t(index)];
    if (!_currentDeliveryOrder || _currentDeliveryOrder->OrderNumber <= 0) return false;
    if (!_CheckStockOfOrder(*_currentDeliveryOrder)) return false;
    _CloseOrderApp();
    // _currentDeliveryOrder shares ownership, so the order outlives its removal from the queue.
    // The dialog is already closed, so the removal has no dialog to refresh.
    _RemoveOrder(index);
    if (IVQPfNPCCustomerDummy* dummy = _dummyCustomer.Get()) {
        // The clean-up goes first, so that the drink index and drinks set below belong to the new
        // order alone.
        dummy->Cleanup();
        dummy->SetCurrentFrontRecipe(0);
        // A copy: the checkout's clean-up must leave the saved order's drinks alone.
        if (!_currentDeliveryOrder->OrderedFrontRecipes.empty())
            dummy->SetPurchaseFrontRecipes(_currentDeliveryOrder->OrderedFrontRecipes);
    }
    _statusSimulateCustomer = Sim::WaitUntilOccupyCashier;
    return true;
}

// An index outside the queue is ignored. Removing an entry shifts the later ones down, so an index
// kept from before the call may point to another order.
void VQPfDeliveryDesk::_RemoveOrder(int index) {
    if (index < 0 || size_t(index) >= _pendingDeliveryOrderData.size()) return;
    _pendingDeliveryOrderData.erase(_pendingDeliveryOrderData.begin() + index);
    _Screens_SetList();
    if (IVQPfUIDeliveryOrderApp* app = _uiDeliveryOrderApp.Get()) {
        app->RefreshOrderList(_pendingDeliveryOrderData);
        _RefreshOrderAppStatus();
    }
}

// Closing first ensures the desk holds one dialog at a time.
void VQPfDeliveryDesk::_OpenOrderApp() {
    _CloseOrderApp();
    if (IsOccupiedByStaff() || !Managers::HasInstance()) return;
    ObjectPoolManager* pool = Managers::Instance()->ObjectPool();
    auto* app = pool ? pool->PopupObject<IVQPfUIDeliveryOrderApp>(
                           VQObjectPoolItemType::VQPfUIDeliveryOrderApp, transform())
                     : nullptr;
    if (!app) return;
    _uiDeliveryOrderApp = app;
    // The callbacks hold a Ref and test it on each call, because the dialog might report back when
    // the desk no longer exists.
    eng::Ref<VQPfDeliveryDesk> self(this);
    app->OnButtonAcceptOrder() = [self](OrderPtr order) {
        if (VQPfDeliveryDesk* desk = self.Get()) desk->_OnButtonAcceptOrder(std::move(order));
    };
    app->OnButtonDeclineOrder() = [self](OrderPtr order) {
        if (VQPfDeliveryDesk* desk = self.Get()) desk->_OnButtonDeclineOrder(std::move(order));
    };
    app->ShowDialog(_pendingDeliveryOrderData, [self](IVQPfUIDeliveryOrderApp* closed) {
        VQPfDeliveryDesk* desk = self.Get();
        // Only the dialog that is still current clears the field; a late report from an earlier
        // one must not drop its successor.
        if (desk && desk->_uiDeliveryOrderApp.Get() == closed) desk->_uiDeliveryOrderApp = nullptr;
    });
    _RefreshOrderAppStatus();
}

void VQPfDeliveryDesk::_CloseOrderApp() {
    IVQPfUIDeliveryOrderApp* app = _uiDeliveryOrderApp.Get();
    // The field is emptied before DestroySelf, so a close callback raised during that call no
    // longer finds this dialog as the current one.
    _uiDeliveryOrderApp = nullptr;
    if (app) app->DestroySelf(0.f, 0.f);
}

// Picks a single message by priority. A full shelf comes first, then a missing machine with no
// orders waiting. Waiting orders otherwise hide the message, even without a machine. With none
// waiting, a closed cafe outranks empty stock, and empty stock outranks the general notice.
void VQPfDeliveryDesk::_RefreshOrderAppStatus() {
    IVQPfUIDeliveryOrderApp* app = _uiDeliveryOrderApp.Get();
    if (!app) return;
    const VQPfDeliveryWaitLine* shelf = _deliveryWaitLine.Get();
    const VQGameManagerStock* stock = Stock();
    const bool full = !shelf || shelf->IsFull();
    const bool machine = stock && !stock->FindBeverageMachineForCashierDesk(InteractableType()).empty();
    const bool orders = !_pendingDeliveryOrderData.empty();
    const auto show = [app](const char* key) {
        app->SetErrorMessage(VQLocaleHandler::HasInstance() ? VQLocaleHandler::Instance()->GetLocalizedString(key)
                                                           : std::string(key));
        app->ShowErrorMessage(true);
    };
    if (full || (!machine && !orders)) {
        show(full ? VQLocaleHandler::MessageDeliveryWaitLineFull
                  : VQLocaleHandler::MessageNoMachineInDeliveryDesk);
    } else if (orders) {
        app->ShowErrorMessage(false);
    } else {
        const char* key = VQLocaleHandler::MessageNoOrderInDeliveryDesk;
        if (stock && !stock->HasStockInCafe()) key = VQLocaleHandler::MessageNoOrderInDeliveryDeskNoStock;
        const ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
        if (!cafe || !cafe->GlobalData().IsCafeOpened())
            key = VQLocaleHandler::MessageNoOrderInDeliveryDeskCafeClose;
        show(key);
    }
}

void VQPfDeliveryDesk::_OnButtonAcceptOrder(OrderPtr order) {
    const int number = order ? order->OrderNumber : 0;
    // Looks the order up by number rather than by position, as the queue may have changed since
    // the dialog was filled.
    const auto found = std::find_if(_pendingDeliveryOrderData.begin(), _pendingDeliveryOrderData.end(),
                                    [number](const OrderPtr& o) { return o && o->OrderNumber == number; });
    if (!order || found == _pendingDeliveryOrderData.end()) {
        _ShowMessage(VQLocaleHandler::MessageFailedToHandleDeliveryOrder);
        return;
    }
    const int index = int(found - _pendingDeliveryOrderData.begin());
    if (_AcceptOrder(index)) return;
    // An order that cannot be accepted is also removed, so the player is not offered it again.
    _RemoveOrder(index);
    _ShowMessage(VQLocaleHandler::MessageCantAcceptDeliveryOrder);
}

void VQPfDeliveryDesk::_OnButtonDeclineOrder(OrderPtr order) {
    if (!order) return;
    for (size_t i = 0; i < _pendingDeliveryOrderData.size(); ++i) {
        if (_pendingDeliveryOrderData[i] && _pendingDeliveryOrderData[i]->OrderNumber == order->OrderNumber) {
            _RemoveOrder(int(i));
            return;
        }
    }
}

// Moves each ordered dessert it can find from a plate to the customer's tray. It needs
// PendingCustomer, so it has to run after the dummy is registered.
void VQPfDeliveryDesk::_TakeDessertsFromPlates() {
    IVQPfNPCCustomer* customer = PendingCustomer();
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    VQGameManagerStock* stock = Stock();
    if (!customer || !cafe || !stock || !_currentDeliveryOrder) return;
    std::vector<VQPfInteractableObjectBase*> items;
    for (VQRecipeType dessert : _currentDeliveryOrder->OrderedDessertRecipes) {
        VQPfPlateBase* plate = stock->FindPlateForRecipe(dessert, false);
        if (!plate) continue;
        VQPfInteractableObjectBase* item =
            plate->PopupInventoryItemInContainerSpace(transform(), false, true);
        if (!item) continue;
        // The item now hangs under the desk's transform, so its local offset and rotation are
        // reset to line up with the desk.
        item->transform()->SetLocalPosition(eng::Vector3{0});
        item->transform()->SetLocalRotation(eng::Math::Identity());
        const VQType type = item->InteractableType();
        // The records follow the item: one piece is added under the customer's ID and one is taken
        // off the plate's place in its container.
        cafe->StockInCustomer().AddStockOfCustomer(customer->ID(), type, 1, true);
        if (const VQPfPlateContainer* container = plate->PlateContainerRef.Get())
            cafe->StockEtc().ConsumeItemCountInPlace(container->ID(), plate->PlateIndex, type, true);
        items.push_back(item);
    }
    if (!items.empty()) PendingOrder_AddPurchaseItemsOnTray(items, false);
}

// Settles the current order. All requirements are tested before the first change, so a missing one
// leaves the payment untouched instead of half done.
void VQPfDeliveryDesk::_CompletePayment() {
    IVQPfNPCCustomer* customer = PendingCustomer();
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    VQPfPosDeviceBase* pos = PosDevice();
    if (!_currentDeliveryOrder || !World() || !cafe || !customer || !pos) return;
    pos->NotifyPaymentCorrect(false);
    pos->NotifyCustomerLeave();
    customer->SetDidPaymentComplete(true);
    // The tray is taken off the desk only when there is a shelf to receive it.
    if (VQPfDeliveryWaitLine* shelf = _deliveryWaitLine.Get())
        shelf->PushNewDeliveryItem(_currentDeliveryOrder, PopupCustomerTray(), true);
    cafe->DeliveryItems().AddItem(_currentDeliveryOrder, true);
    // Uses the dummy's ID, so it has to happen before _ResetDummy cleans the dummy up.
    cafe->StockInCustomer().RemoveStockOfCustomer(customer->ID(), true);
    _currentDeliveryOrder = nullptr;
}

// Takes the dummy off the desk before cleaning it, so the desk does not keep a registered customer
// whose data is gone.
void VQPfDeliveryDesk::_ResetDummy() {
    ClearCustomer();
    if (IVQPfNPCCustomerDummy* dummy = _dummyCustomer.Get()) {
        PendingOrder_UnregisterCustomer(dummy);
        dummy->Cleanup();
    }
}

// Messages are meant for a player at the desk; when staff work here, failures pass silently.
void VQPfDeliveryDesk::_ShowMessage(const std::string& key) {
    if (!IsOccupiedByPlayer() || !Managers::HasInstance()) return;
    Managers::Instance()->UtilShowInformMessageWithLocalizedKey(key, 1.0f);
}

// The order TV and the payment device each have a screen. They are updated separately, so one
// still works when the other is missing.
void VQPfDeliveryDesk::_Screens_ShowTotalOrderList() {
    if (VQPfDeliveryOrderScreen* s = _orderTV ? _orderTV->OrderScreen() : nullptr)
        s->ShowMode_TotalOrderList();
    if (VQPfDeliveryOrderScreen* s = _POSDelivery ? _POSDelivery->OrderScreen() : nullptr)
        s->ShowMode_TotalOrderList();
}

void VQPfDeliveryDesk::_Screens_ShowCurrentOrderInfo() {
    if (VQPfDeliveryOrderScreen* s = _orderTV ? _orderTV->OrderScreen() : nullptr)
        s->ShowMode_CurrentOrderInfo();
    if (VQPfDeliveryOrderScreen* s = _POSDelivery ? _POSDelivery->OrderScreen() : nullptr)
        s->ShowMode_CurrentOrderInfo();
}

// The screens receive a plain pointer, while the desk's shared pointer is what keeps the order
// alive.
void VQPfDeliveryDesk::_Screens_SetCurrentOrder(const VQDataTypeDeliveryOrderInfo* order) {
    if (VQPfDeliveryOrderScreen* s = _orderTV ? _orderTV->OrderScreen() : nullptr)
        s->CurrentInfo_SetOrderInfo(order);
    if (VQPfDeliveryOrderScreen* s = _POSDelivery ? _POSDelivery->OrderScreen() : nullptr)
        s->CurrentInfo_SetOrderInfo(order);
}

void VQPfDeliveryDesk::_Screens_SetCheck(VQInteractableType::VQRecipeType recipe) {
    if (VQPfDeliveryOrderScreen* s = _orderTV ? _orderTV->OrderScreen() : nullptr)
        s->CurrentInfo_SetCheck(recipe);
    if (VQPfDeliveryOrderScreen* s = _POSDelivery ? _POSDelivery->OrderScreen() : nullptr)
        s->CurrentInfo_SetCheck(recipe);
}

// Called whenever an order is queued or removed, and again after payment when the screens return
// to the list.
void VQPfDeliveryDesk::_Screens_SetList() {
    if (VQPfDeliveryOrderScreen* s = _orderTV ? _orderTV->OrderScreen() : nullptr)
        s->TotalOrderList_SetList(_pendingDeliveryOrderData);
    if (VQPfDeliveryOrderScreen* s = _POSDelivery ? _POSDelivery->OrderScreen() : nullptr)
        s->TotalOrderList_SetList(_pendingDeliveryOrderData);
}

}  // namespace cafe
