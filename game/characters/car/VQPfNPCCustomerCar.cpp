/*
 * Runs a drive-through visit as a status machine that advances once per frame. The car drives to
 * the stopping distance, waits for a free desk, registers with its goods, places its drinks one
 * after another, waits for payment and drives to the end of the path, where it is given back.
 * Closing time cuts in ahead of the status step and sends a car that is still on its visit
 * straight out. The desk reference links the order steps: it is set on registration and dropped on
 * leaving. Payment and animation calls pass through to the driver figure. SetDrivingPath has to
 * come before StartMoving.
 */
#include "game/characters/car/VQPfNPCCustomerCar.h"

#include <algorithm>

#include "engine/camera/SplinePath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/characters/anim/VQAnimCustomerCarDriver.h"
#include "game/characters/car/VQPfNPCCustomerCarDriver.h"
#include "game/characters/npc/NPCPaymentToken.h"
#include "game/core/helpers/TagName.h"
#include "game/core/hub/AudioManager.h"
#include "game/core/hub/Managers.h"
#include "game/core/hub/ObstacleRotationByOffset.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataCafeOption.h"
#include "game/world/desks/VQPfCashierDeskBase.h"
#include "game/world/desks/VQPfCustomerTray.h"
#include "game/world/desks/VQPfDriveThruDesk.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerCustomer.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/shelves/VQPfPlateBase.h"
#include "game/world/shelves/VQPfPlateContainer.h"

namespace cafe {

namespace {
using S = VQPfNPCCustomerCar::_VQCarStatus;
// Used as top speed only while the cafe options are unavailable.
constexpr float kDefaultCarSpeed = 5.f;
constexpr float kShortestDirection = 1e-5f;

// Null while no game manager exists, so every use below checks the result before going on.
VQGameManager* World() {
    return VQGameManager::HasInstance() ? VQGameManager::Instance() : nullptr;
}
// Without a manager or a clock the cafe counts as open, so cars carry on with their visit.
bool IsClosingTime() {
    VQGameManager* world = World();
    const VQGameManagerDayAndNight* clock = world ? world->DayAndNight() : nullptr;
    return clock && clock->IsTimeCafeClosed();
}
}  // namespace

VQPfCashierDeskBase* VQPfNPCCustomerCar::CurrentCashierDesk() const {
    return _currentCashierDesk.Get();
}
VQPfNPCCustomerCarDriver* VQPfNPCCustomerCar::Driver() const {
    return _driver.Get();
}

// --- The spawner's controls ---

void VQPfNPCCustomerCar::SetDrivingPath(eng::SplinePath* path, float stoppingDistanceToDesk) {
    _drivingPath = path;
    _distanceToCasherDesk = stoppingDistanceToDesk;
    // The end lies slightly before the real end of the path: a path of length 40 gives 39.9. With
    // a null path the previous end distance stays.
    if (path) _distanceToEnd = path->length() - 0.1f;
}

void VQPfNPCCustomerCar::StartMoving(eng::Transform* /*startPoint*/, eng::Transform* /*exitPoint*/) {
    // Without a path the car stays in Ready, where the status step does nothing.
    if (!_drivingPath) return;
    _currentDistanceInPath = 0;
    _SetWheelSpeed(0);
    _carStatus = S::MoveToCashierDesk;
}

// --- Pool and creation ---

void VQPfNPCCustomerCar::InitializeObjectPool() {
    VQPfNPCCustomer::InitializeObjectPool();
    if (VQPfNPCCustomerCarDriver* driver = _driver.Get())
        if (VQAnimCustomerCarDriver* anim = driver->Anim()) anim->AnimDriveIdle();
}

void VQPfNPCCustomerCar::_VerifyOnAwake() {
    // The base check is reached only when the driver, the food parent and all front checkers are
    // assigned; one missing reference ends the method early. An empty checker list passes.
    if (!_driver || !_parentForFood) return;
    for (const auto& checker : _posFrontChecker)
        if (!checker) return;
    VQPfNPCCustomer::_VerifyOnAwake();
}

void VQPfNPCCustomerCar::Cleanup() {
    VQPfNPCCustomer::Cleanup();
    if (VQPfNPCCustomerCarDriver* driver = _driver.Get()) driver->Cleanup();
    _drivingPath = nullptr;
    _carStatus = S::Ready;
    _currentDistanceInPath = 0;
    _currentCashierDesk = nullptr;
    _elapsed = 0;
    _distanceToCasherDesk = 5;
    _distanceToEnd = 5;
    // The speed is kept: a car taken from the pool again starts as fast as it left.
    _orderChosen = false;
    _hornSounded = false;
    // Goods are still listed here only if the desk never accepted the order, since registration
    // empties the list. Of those, just the items still hanging under the car's food parent are
    // destroyed; an item that has been moved elsewhere belongs to its new holder.
    for (const auto& good : _takenGoods)
        if (VQPfInteractableObjectBase* item = good.Get();
            item && item->transform()->parent() == _parentForFood.Get())
            item->DestroySelf(0, 0);
    _takenGoods.clear();
}

// --- Customer operations redirected to the driver ---

eng::Transform* VQPfNPCCustomerCar::GetParentHandOfPaymentMethod() {
    // Falls back to the base customer's hand when there is no driver; the other redirected calls
    // simply do nothing in that case.
    if (VQPfNPCCustomerCarDriver* driver = _driver.Get()) return driver->GetParentHandOfPaymentMethod();
    return VQPfNPCCustomer::GetParentHandOfPaymentMethod();
}

void VQPfNPCCustomerCar::PlaySfxPaymentResult(bool success) {
    if (VQPfNPCCustomerCarDriver* driver = _driver.Get()) driver->PlaySfxPaymentResult(success);
}

void VQPfNPCCustomerCar::PlaySfxPaymentResultWityJoy() {
    if (VQPfNPCCustomerCarDriver* driver = _driver.Get()) driver->PlaySfxPaymentResultWithJoy();
}

void VQPfNPCCustomerCar::_OnShowPaymentPassover(VQPaymentType paymentType, bool isRequestByPlayer) {
    VQPfNPCCustomerCarDriver* driver = _driver.Get();
    if (!driver) return;
    // The token is set up before the pass-over animation starts. Without a driver neither happens.
    NPCPaymentToken::HoldOut(driver->PaymentMethod(), paymentType, isRequestByPlayer);
    if (VQAnimCustomerCarDriver* anim = driver->Anim()) anim->AnimDrivePassOver();
}

void VQPfNPCCustomerCar::PaymentMethod_Show() {
    if (VQPfNPCCustomerCarDriver* driver = _driver.Get()) driver->PaymentMethod_Show();
}

void VQPfNPCCustomerCar::PaymentMethod_Hide() {
    if (VQPfNPCCustomerCarDriver* driver = _driver.Get()) driver->PaymentMethod_Hide();
}

void VQPfNPCCustomerCar::PaymentMethod_ShowOutline(bool show) {
    if (VQPfNPCCustomerCarDriver* driver = _driver.Get()) driver->PaymentMethod_ShowOutline(show);
}

void VQPfNPCCustomerCar::PaymentMethod_SetInteractable(bool interactable) {
    if (VQPfNPCCustomerCarDriver* driver = _driver.Get()) driver->PaymentMethod_SetInteractable(interactable);
}

void VQPfNPCCustomerCar::PaymentMethod_HoldOutAgain() {
    if (VQPfNPCCustomerCarDriver* driver = _driver.Get()) driver->PaymentMethod_HoldOutAgain();
}

bool VQPfNPCCustomerCar::PaymentMethod_IsTapped() const {
    const VQPfNPCCustomerCarDriver* driver = _driver.Get();
    return driver && driver->PaymentMethod_IsTapped();
}

void VQPfNPCCustomerCar::InvokeAnimWaitInCashierDesk() {
    if (VQPfNPCCustomerCarDriver* driver = _driver.Get())
        if (VQAnimCustomerCarDriver* anim = driver->Anim()) anim->AnimDriveWaitInLine();
}

// --- Per frame ---

void VQPfNPCCustomerCar::_MyUpdate() {
    const float dt = eng::Time::deltaTime();
    // Closing comes first, so a car caught by it already takes its MoveOut step in this same
    // frame. It also still works when the static data is not loaded and the status step is
    // skipped.
    _UpdateClosing();
    if (!VQStaticData::HasInstance()) return;
    _UpdateStatus(dt);
}

void VQPfNPCCustomerCar::_UpdateClosing() {
    // Once on its way out (or not yet on the lane) there is nothing left to close.
    if (_carStatus == S::MoveOut || _carStatus == S::Ready || !IsClosingTime()) return;
    if (VQPfNPCCustomerCarDriver* driver = _driver.Get()) {
        driver->Cleanup();
        if (VQAnimCustomerCarDriver* anim = driver->Anim()) anim->AnimDriveIdle();
    }
    // The desk keeps this car as its pending customer; the day's clean-up clears it.
    if (VQPfCashierDeskBase* desk = _currentCashierDesk.Get()) desk->ClearCustomer();
    _currentCashierDesk = nullptr;
    _carStatus = S::MoveOut;
}

void VQPfNPCCustomerCar::_UpdateStatus(float dt) {
    switch (_carStatus) {
        case S::Ready:
            return;
        case S::MoveToCashierDesk:
            // The distance is tested only after a step that really moved the car, so one held up
            // by a vehicle ahead does not count as arrived. The car stops on the first step at or
            // past the mark, not exactly on it.
            if (_MoveCarForward(dt) && _currentDistanceInPath >= _distanceToCasherDesk) {
                _SetWheelSpeed(0);
                _carStatus = S::WaitUntilOccupyCashierDesk;
            }
            return;
        case S::WaitUntilOccupyCashierDesk:
            _StepWaitForDesk();
            return;
        case S::MakeOrder:
            _StepMakeOrder();
            return;
        case S::WaitOrderComplete:
            // A desk reference that has gone away ends the visit, because nobody could complete
            // the drink any more.
            if (!_currentCashierDesk) {
                _LeaveCashierDesk();
                _carStatus = S::MoveOut;
            } else if (FrontRecipe_IsCompleted(_currentFrontRecipe)) {
                // Moves on to the next drink. With two drinks the index goes 0, 1, 2, and at 2
                // _StepMakeOrder finds the list finished and switches to waiting for payment.
                ++_currentFrontRecipe;
                _carStatus = S::MakeOrder;
            }
            return;
        case S::WaitPaymentComplete:
            if (_didPaymentComplete) {
                // _elapsed is shared by both timed states, so it has to be zeroed on the way into
                // each of them.
                _elapsed = 0;
                _carStatus = S::WaitBeforeLeaveCashierDesk;
            }
            return;
        case S::WaitBeforeLeaveCashierDesk:
            _elapsed += dt;
            if (_elapsed >= _durationBeforeLeaveCashierDesk) {
                _LeaveCashierDesk();
                _carStatus = S::MoveOut;
            }
            return;
        case S::ShowAngryBeforeMoveOut:
            _elapsed += dt;
            if (_elapsed >= _durationAngryBeforeMoveOut) _carStatus = S::MoveOut;
            return;
        case S::MoveOut:
            if (_MoveCarForward(dt) && _currentDistanceInPath >= _distanceToEnd) {
                // The status is settled before the car is handed over, as the calls below may
                // recycle or destroy it.
                _carStatus = S::Ready;
                VQGameManager* world = World();
                if (VQGameManagerCustomer* customers = world ? world->Customer() : nullptr) {
                    customers->RemoveCustomerCar(this);
                } else {
                    DestroySelf(0, 0);
                }
            }
            return;
    }
}

// Tries once per frame to get the car registered at the drive-through desk. Each early return
// without a status change means asking again next frame, while the order, the goods and the horn
// are kept from being repeated by their own flags. No desk at all sends the car away; an order
// with neither goods nor drinks leads to the angry pause.
void VQPfNPCCustomerCar::_StepWaitForDesk() {
    if (IsClosingTime() || _currentCashierDesk) {
        _carStatus = S::MakeOrder;
        return;
    }
    VQGameManager* world = World();
    VQGameManagerStock* stock = world ? world->Stock() : nullptr;
    VQPfCashierDeskBase* desk = stock ? stock->CashierDesk_GetDriveThruDeskForCustomer() : nullptr;
    if (!desk) {
        _carStatus = S::MoveOut;
        return;
    }
    // Another customer is still registered at the desk, so this car waits its turn without
    // choosing an order yet.
    if (desk->PendingCustomer()) return;
    if (!_hornSounded && desk->IsOccupiedByPlayer()) {
        _hornSounded = true;
        if (Managers::HasInstance())
            if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxCarHornShort();
    }
    InvokeAnimWaitInCashierDesk();

    if (!_orderChosen) {
        // Set before anything is picked, so a desk that refuses the car for several frames does
        // not make it take goods off the plates again.
        _orderChosen = true;
        RecipeList order;
        // stock needs no check here: desk is non-null only if stock was, and the same goes for
        // world further down.
        if (VQGameManager::CurrentCityData())
            order = stock->GetNextCustomerPurchaseRecipe(VQType::CashierDesk_DriveThru1, false);
        RecipeList drinks, goods;
        // Splits the order by kind, keeping the sequence within each. One drink and two other
        // recipes give a drinks list of 1 and a goods list of 2. An empty group leaves the
        // customer's existing list untouched.
        for (VQRecipeType recipe : order)
            (VQInteractableType::IsRecipeTypeDrink(recipe) ? drinks : goods).push_back(recipe);
        if (!drinks.empty()) *_purchaseFrontRecipes = std::move(drinks);
        if (!goods.empty()) *_purchaseRecipes = std::move(goods);
        for (VQPfInteractableObjectBase* item : _TakeSelfServiceGoods())
            _takenGoods.emplace_back(item);
    }

    const bool wantsDrinks = !_purchaseFrontRecipes->empty();
    if (_takenGoods.empty() && !wantsDrinks) {
        _elapsed = 0;
        _carStatus = S::ShowAngryBeforeMoveOut;
        return;
    }
    // The desk refuses only while it cannot put out a tray; the car asks again next frame.
    if (!desk->PendingOrder_RegisterCustomer(this)) return;
    if (VQGameManagerCustomer* customers = world->Customer())
        customers->NotifyCustomerCarEnterDriveThru(this);
    _currentCashierDesk = desk;
    std::vector<VQPfInteractableObjectBase*> items;
    // References are resolved again because items may have vanished while the desk was refusing;
    // those are left out.
    for (const auto& good : _takenGoods)
        if (VQPfInteractableObjectBase* item = good.Get()) items.push_back(item);
    if (!items.empty()) desk->PendingOrder_AddPurchaseItemsOnTray(items, true);
    // The goods are on the tray now. Emptying the list keeps Cleanup from looking at them.
    _takenGoods.clear();
    _carStatus = S::MakeOrder;
}

std::vector<VQPfInteractableObjectBase*> VQPfNPCCustomerCar::_TakeSelfServiceGoods() {
    std::vector<VQPfInteractableObjectBase*> taken;
    VQGameManager* world = World();
    VQGameManagerStock* stock = world ? world->Stock() : nullptr;
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    if (!stock || !cafe) return taken;
    // The index moves past every good, found or not.
    for (; _currentRecipe < int(_purchaseRecipes->size()); ++_currentRecipe) {
        const VQRecipeType recipe = (*_purchaseRecipes)[size_t(_currentRecipe)];
        VQPfPlateBase* plate = stock->FindPlateForRecipe(recipe, false);
        const VQPfPlateContainer* container = plate ? plate->PlateContainerRef.Get() : nullptr;
        if (!container) continue;
        // The type is read before the item is popped, and the same type is then used for both
        // stock bookings: added to this customer, removed from the container.
        const VQType stockType = plate->GetCurrentStockType();
        VQPfInteractableObjectBase* item =
            plate->PopupInventoryItemInContainerSpace(_parentForFood.Get(), false, true);
        if (!item) continue;
        item->transform()->SetLocalPosition(eng::Vector3{0});
        item->transform()->SetLocalRotation(eng::Math::Identity());
        cafe->StockInCustomer().AddStockOfCustomer(ID(), stockType, 1, true);
        cafe->StockEtc().ConsumeItemCountInPlace(container->ID(), plate->PlateIndex, stockType, true);
        // What the car got is what the payment books as sales.
        AddPurchasedRecipe(recipe);
        taken.push_back(item);
    }
    return taken;
}

void VQPfNPCCustomerCar::_StepMakeOrder() {
    VQPfCashierDeskBase* desk = _currentCashierDesk.Get();
    // Checked before the drink index, so a missing desk ends the visit even when all drinks are
    // done.
    if (!desk || (_purchaseRecipes->empty() && _purchaseFrontRecipes->empty())) {
        _LeaveCashierDesk();
        _carStatus = S::MoveOut;
        return;
    }
    // An order of goods only passes here at once, as 0 >= 0, and goes directly to payment.
    if (_currentFrontRecipe >= int(_purchaseFrontRecipes->size())) {
        _carStatus = S::WaitPaymentComplete;
        return;
    }
    // The order is placed only while someone serves the desk; until then the car stays in this
    // state.
    if (!desk->IsOccupied()) return;
    const VQRecipeType drink = (*_purchaseFrontRecipes)[size_t(_currentFrontRecipe)];
    ShowChatDialogRecipeWith(drink);
    desk->PendingOrder_MakeNewOrder(drink, _currentFrontRecipe);
    _carStatus = S::WaitOrderComplete;
}

void VQPfNPCCustomerCar::_LeaveCashierDesk() {
    VQGameManager* world = World();
    // The notice goes out before the desk check, so the manager learns of the departure even when
    // the desk reference is already gone.
    if (VQGameManagerCustomer* customers = world ? world->Customer() : nullptr)
        customers->NotifyCustomerCarLeaveDriveThru(this);
    VQPfCashierDeskBase* desk = _currentCashierDesk.Get();
    if (!desk) return;
    // The tray is taken off the desk and destroyed before the customer is unregistered.
    if (VQPfCustomerTray* tray = desk->PopupCustomerTray()) tray->DestroySelf(0, 0);
    desk->PendingOrder_UnregisterCustomer(this);
    _currentCashierDesk = nullptr;
    if (VQPfNPCCustomerCarDriver* driver = _driver.Get())
        if (VQAnimCustomerCarDriver* anim = driver->Anim()) anim->AnimDriveIdle();
}

// --- Driving ---

bool VQPfNPCCustomerCar::_MoveCarForward(float dt) {
    eng::SplinePath* path = _drivingPath.Get();
    // A vehicle ahead stops the car at once, with no braking phase; afterwards it speeds up from
    // zero. With an acceleration of 5 and a step of 0.02 s the speed grows by 0.1, so a top speed
    // of 5 takes 50 steps.
    _currentCarSpeed = _IsVehicleAhead() ? 0.f : _currentCarSpeed + _accelaration * dt;
    const VQStaticDataCafeOption* options = VQGameManager::CafeOption();
    const float top = options ? options->CustomerCarMoveSpeed : kDefaultCarSpeed;
    _currentCarSpeed = eng::Math::Clamp(_currentCarSpeed, 0.f, top);
    _SetWheelSpeed(_currentCarSpeed);
    if (_currentCarSpeed <= 0 || !path) return false;
    _currentDistanceInPath += _currentCarSpeed * dt;
    // A long step can carry the distance past the path, so sampling is capped. At 39.8 of 40,
    // speed 5 and a 0.1 s step give 40.3: the car is placed at 40, while the stored 40.3 still
    // passes the end test.
    const float at = std::min(_currentDistanceInPath, path->length());
    const eng::Vector3 point = path->GetPointAtDistance(at);
    transform()->SetPosition(point);
    transform()->LookAt(point + path->GetDirectionAtDistance(at));
    return true;
}

bool VQPfNPCCustomerCar::_IsVehicleAhead() const {
    eng::Vector3 forward = transform()->forward();
    const float length = eng::Math::Magnitude(forward);
    // A near-zero forward becomes the zero vector, which avoids dividing by almost nothing.
    forward = length < kShortestDirection ? eng::Vector3{0} : forward / length;
    for (const auto& checker : _posFrontChecker) {
        const eng::Transform* origin = checker.Get();
        if (!origin) continue;
        eng::RaycastHit hit;
        if (!eng::Physics::Raycast(origin->position(), forward, hit, _minDistanceToCollideWithOtherVehicle,
                                   eng::LayerMask::kAll))
            continue;
        const eng::Collider* collider = hit.collider();
        // Rays hit every layer, so the tag decides. A hit on something else does not end the
        // search; the next checker is still tried.
        if (collider && collider->gameObject()->CompareTag(TagName::TagVehicle)) return true;
    }
    return false;
}

void VQPfNPCCustomerCar::_SetWheelSpeed(float speed) {
    for (const auto& wheel : _wheels)
        if (ObstacleRotationByOffset* w = wheel.Get()) w->SetSpeed(speed);
}

}  // namespace cafe
