/*
 * Makes the game's types, properties and tasks known to the behaviour graph engine by name, and
 * checks that the game's graph files load. RegisterAll fills three engine registries: variable
 * types, the properties of the customer and staff components, and task classes. Task names are
 * also collected in one list local to this file, which TaskNames hands out. CheckGraphs loads the
 * XML graphs below the asset folder and returns the problems as text; it registers nothing itself,
 * so RegisterAll has to run first.
 */
#include "game/characters/bt/VQBTRegistry.h"

#include <algorithm>
#include <filesystem>
#include <span>

#include "engine/bt/BehaviorGraphLoader.h"
#include "engine/bt/PropertyRegistry.h"
#include "engine/bt/TaskFactory.h"
#include "engine/bt/VariableTypes.h"
#include "engine/core/Assets.h"
#include "game/characters/bt/common/VQBTCleanupCashierDesk.h"
#include "game/characters/bt/common/VQBTClearTrayFromCashierDesk.h"
#include "game/characters/bt/common/VQBTHasPurchaseRecipe.h"
#include "game/characters/bt/common/VQBTIsContainerBoxEmpty.h"
#include "game/characters/bt/common/VQBTLookAtTheTable.h"
#include "game/characters/bt/common/VQBTMoveToNextWaitLine.h"
#include "game/characters/bt/common/VQBTMoveToPosition.h"
#include "game/characters/bt/common/VQBTMoveToTransform.h"
#include "game/characters/bt/common/VQBTNPCFrontDeskOccupy.h"
#include "game/characters/bt/common/VQBTNPCInteractableOccupy.h"
#include "game/characters/bt/common/VQBTNPCWaitLineUnoccupy.h"
#include "game/characters/bt/common/VQBTPickupStockItem.h"
#include "game/characters/bt/common/VQBTSetIntAdd.h"
#include "game/characters/bt/common/VQBTSetTargetDestinationOfContainerBox.h"
#include "game/characters/bt/common/VQBTSetTargetDestinationOfFrontDesk.h"
#include "game/characters/bt/common/VQBTSetTargetDestinationOfPlate.h"
#include "game/characters/bt/common/VQBTSetTargetDestinationOfTable.h"
#include "game/characters/bt/common/VQBTSetTargetDestinationOfTrashCan.h"
#include "game/characters/bt/common/VQBTSetWaitLineOfFrontDesk.h"
#include "game/characters/bt/common/VQBTStaffFindNearestTrashCan.h"
#include "game/characters/bt/common/VQBTTestAction.h"
#include "game/characters/bt/common/VQBTWaitBySpeed.h"
#include "game/characters/bt/common/VQSharedTypes.h"
#include "game/characters/bt/customer/table/VQBTCustomerCleanupToGoHome.h"
#include "game/characters/bt/customer/table/VQBTCustomerEatFoodOnTable.h"
#include "game/characters/bt/customer/table/VQBTCustomerHasFoodInRecipe.h"
#include "game/characters/bt/customer/table/VQBTCustomerOccupyEmptyTable.h"
#include "game/characters/bt/customer/table/VQBTCustomerPickUpTrayFromCashierDesk.h"
#include "game/characters/bt/customer/table/VQBTCustomerPutTrayOnTable.h"
#include "game/characters/bt/customer/table/VQBTCustomerReturnHoldingStock.h"
#include "game/characters/bt/customer/table/VQBTCustomerReturnToPool.h"
#include "game/characters/bt/customer/table/VQBTCustomerSetAnim.h"
#include "game/characters/bt/customer/table/VQBTCustomerSetStatus.h"
#include "game/characters/bt/customer/table/VQBTCustomerSitOnTheChair.h"
#include "game/characters/bt/customer/table/VQBTCustomerStatusComparison.h"
#include "game/characters/bt/customer/table/VQBTCustomerUnoccupyFromTable.h"
#include "game/characters/bt/customer/visit/VQBTCustomerCafeEnter.h"
#include "game/characters/bt/customer/visit/VQBTCustomerCafeExit.h"
#include "game/characters/bt/customer/visit/VQBTCustomerCanGoIntoCafe.h"
#include "game/characters/bt/customer/visit/VQBTCustomerCheckMaxCustomerInCafe.h"
#include "game/characters/bt/customer/visit/VQBTCustomerCheckStrollingTime.h"
#include "game/characters/bt/customer/visit/VQBTCustomerFindPlateToPurchase.h"
#include "game/characters/bt/customer/visit/VQBTCustomerGetNewRecipe.h"
#include "game/characters/bt/customer/visit/VQBTCustomerHasRecipeToOrder.h"
#include "game/characters/bt/customer/visit/VQBTCustomerHasRecipeToPurchase.h"
#include "game/characters/bt/customer/visit/VQBTCustomerIsCafeWithinSight.h"
#include "game/characters/bt/customer/visit/VQBTCustomerLimitedWaitLine.h"
#include "game/characters/bt/customer/visit/VQBTCustomerMakeOrder.h"
#include "game/characters/bt/customer/visit/VQBTCustomerPutItemsOnCashierDesk.h"
#include "game/characters/bt/customer/visit/VQBTCustomerRefreshFrontRecipes.h"
#include "game/characters/bt/customer/visit/VQBTCustomerRegisterCashierDesk.h"
#include "game/characters/bt/customer/visit/VQBTCustomerRepeatUntilCashierOrderComplete.h"
#include "game/characters/bt/customer/visit/VQBTCustomerShowCurrentRecipe.h"
#include "game/characters/bt/customer/visit/VQBTCustomerUnregisterCashierDesk.h"
#include "game/characters/bt/customer/visit/VQBTCustomerWaitUntilOrderComplete.h"
#include "game/characters/bt/customer/visit/VQBTRepeatUntilFirstWaitLine.h"
#include "game/characters/bt/customer/visit/VQBTRepeatUntilPlacingAllStocks.h"
#include "game/characters/bt/customer/visit/VQBTRepeatUntilPurchase.h"
#include "game/characters/bt/staff/VQBTBusserCanCleanTable.h"
#include "game/characters/bt/staff/VQBTBusserFindTableToClean.h"
#include "game/characters/bt/staff/VQBTBusserHasTableToClean.h"
#include "game/characters/bt/staff/VQBTBusserIsTrayTrashExist.h"
#include "game/characters/bt/staff/VQBTBusserOccupyTable.h"
#include "game/characters/bt/staff/VQBTBusserPickupTrayTrash.h"
#include "game/characters/bt/staff/VQBTBusserTrashTrayTrash.h"
#include "game/characters/bt/staff/VQBTBusserUnoccupyTable.h"
#include "game/characters/bt/staff/VQBTIsCafeClosingTime.h"
#include "game/characters/bt/staff/VQBTIsCafeOpened.h"
#include "game/characters/bt/staff/VQBTStaffHiringStatusComparison.h"
#include "game/characters/bt/staff/VQBTStaffIsHired.h"
#include "game/characters/bt/staff/VQBTStaffReturnToPool.h"
#include "game/characters/bt/staff/VQBTStaffSetAnim.h"
#include "game/characters/bt/staff/VQBTStaffSetHiringStatus.h"
#include "game/characters/bt/staff/VQBTStaffSetStatus.h"
#include "game/characters/bt/staff/VQBTStaffStatusComparison.h"
#include "game/characters/bt/staff/VQBTStockClerkCheckContainerBoxCanPickup.h"
#include "game/characters/bt/staff/VQBTStockClerkDropContainerBox.h"
#include "game/characters/bt/staff/VQBTStockClerkFindContainerBox.h"
#include "game/characters/bt/staff/VQBTStockClerkFindPlateContainer.h"
#include "game/characters/bt/staff/VQBTStockClerkHasContainerBox.h"
#include "game/characters/bt/staff/VQBTStockClerkPickupContainerBox.h"
#include "game/characters/bt/staff/VQBTStockClerkPlaceStocks.h"
#include "game/characters/bt/staff/VQBTStockClerkTrashContainerBox.h"
#include "game/characters/staff/VQPfNPCStaffBusser.h"
#include "game/characters/staff/VQPfNPCStaffStockClerk.h"
#include "game/data/vocabulary/VQEnumNames.h"

namespace cafe {

namespace {

// The list lives inside the function, so it is built on first use and exists whenever Task or
// TaskNames asks for it, whatever the order of static initialisation.
std::vector<std::string>& Names() {
    static std::vector<std::string> names;
    return names;
}

// Registers a task class under its name and notes the name for TaskNames. The factory is called
// each time, but the name is added only when it isn't in the list yet, so running RegisterAll
// twice doesn't list a task twice. The search compares the text, not the pointer, and names stay
// in the order of their first registration.
template <class T>
void Task(const char* name) {
    eng::bt::TaskFactory::Register<T>(name);
    if (std::find(Names().begin(), Names().end(), name) == Names().end()) Names().emplace_back(name);
}

// Copies an enum's name table into the pairs of text and integer that the variable registration
// takes. The order of the table is kept, and each name becomes a string of its own, so the result
// doesn't depend on the table afterwards. An empty table gives an empty list.
std::vector<std::pair<std::string, int>> NamesOf(std::span<const VQEnumNameEntry> table) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& e : table)
        out.emplace_back(std::string(e.name), int(e.value));
    return out;
}

// Registers the types a graph's shared variables can have. Pointer types need only a name, while
// enums also bring their value names, so a value can be given as text. The strings are lookup
// keys: altering a single letter changes the name under which a type or value is found, and graphs
// that use the old one no longer match.
void RegisterVariableTypes() {
    using eng::bt::VariableTypes;
    using H = IVQPfNPCStaffBase::VQHiringStatus;
    using St = IVQPfNPCStaffBase::VQStaffStatus;
    using A = VQNPCAnimType;
    VariableTypes::Register<VQPfContainerBox*>("VQSharedContainerBox");
    VariableTypes::Register<VQPfNPCCustomer*>("VQSharedCustomer");
    // These numbers are written by hand and the compiler doesn't compare them with
    // VQCustomerStatus. When the enum changes, this list has to be changed with it, or a name will
    // stand for a different status.
    VariableTypes::Register<VQCustomerStatus>(
        "VQSharedCustomerStatus",
        {{"Stroll", 0}, {"GoHome", 1}, {"PurchaseStock", 2}, {"PaymentComplete", 3}, {"EatInTable", 4}});
    VariableTypes::Register<VQPfInteractableObjectBase*>("VQSharedInteractableObject");
    // Names and values come from the enum's own name table, so an entry added there arrives here
    // without an edit. The recipe type further down works the same way.
    VariableTypes::Register<VQInteractableType::VQType>(
        "VQSharedInteractableType", NamesOf(VQEnumNameTable<VQInteractableType::VQType>::Names()));
    // The values are taken from the enumerators, so renumbering the enum carries over by itself,
    // but a new enumerator needs a line here before it can be named. For example,
    // Customer_Upper_Holding gives 1211, which VQAnimCustomer::InvokeAnim turns into the arm value
    // 1.
    VariableTypes::Register<VQNPCAnimType>(
        "VQSharedNPCAnimType",
        {{"None", int(A::None)},
         {"Customer_IdleNormal", int(A::Customer_IdleNormal)},
         {"Customer_Walk", int(A::Customer_Walk)},
         {"Customer_IdleSitDown", int(A::Customer_IdleSitDown)},
         {"Customer_StandUp", int(A::Customer_StandUp)},
         {"Customer_PassOverCheckout", int(A::Customer_PassOverCheckout)},
         {"Customer_PassOverCheckout_End", int(A::Customer_PassOverCheckout_End)},
         {"Customer_PickUpHigh", int(A::Customer_PickUpHigh)},
         {"Customer_PickUpMiddle", int(A::Customer_PickUpMiddle)},
         {"Customer_PickUpLow", int(A::Customer_PickUpLow)},
         {"Customer_Payment_Fail", int(A::Customer_Payment_Fail)},
         {"Customer_Payment_Success", int(A::Customer_Payment_Success)},
         {"Customer_Payment_Success_With_Joy", int(A::Customer_Payment_Success_With_Joy)},
         {"Customer_Drive_Idle", int(A::Customer_Drive_Idle)},
         {"Customer_Drive_WaitInLine", int(A::Customer_Drive_WaitInLine)},
         {"Customer_Drive_PassOver", int(A::Customer_Drive_PassOver)},
         {"Customer_Upper_None", int(A::Customer_Upper_None)},
         {"Customer_Upper_Holding", int(A::Customer_Upper_Holding)},
         {"Customer_Upper_Eating", int(A::Customer_Upper_Eating)},
         {"Customer_Upper_Drinking", int(A::Customer_Upper_Drinking)},
         {"Staff_IdleNormal", int(A::Staff_IdleNormal)},
         {"Staff_Walk", int(A::Staff_Walk)},
         {"Staff_Checkout", int(A::Staff_Checkout)},
         {"Staff_MakeCoffee", int(A::Staff_MakeCoffee)},
         {"Staff_CleaningTable", int(A::Staff_CleaningTable)},
         {"Staff_IdleReadyToHire", int(A::Staff_IdleReadyToHire)},
         {"Staff_Upper_None", int(A::Staff_Upper_None)},
         {"Staff_Upper_Holding_Box", int(A::Staff_Upper_Holding_Box)},
         {"Staff_Upper_Holding_Tray", int(A::Staff_Upper_Holding_Tray)}});
    VariableTypes::Register<VQPfPlateBase*>("VQSharedPlate");
    VariableTypes::Register<VQInteractableType::VQRecipeType>(
        "VQSharedRecipeType", NamesOf(VQEnumNameTable<VQInteractableType::VQRecipeType>::Names()));
    // The list type refers to its element type by the name registered just above, so the two
    // strings have to stay equal.
    VariableTypes::RegisterList<VQInteractableType::VQRecipeType>("VQSharedRecipeTypeList",
                                                                  "VQSharedRecipeType");
    // The values are not consecutive and are given as plain numbers, so they have to be kept equal
    // to VQHiringStatus by hand; a position in this list says nothing about the value.
    VariableTypes::Register<H>("VQSharedStaffHiringStatus", {{"None", 0},
                                                             {"JobSeeking", 101},
                                                             {"HiredPermanantly", 201},
                                                             {"HiredTemporary", 202},
                                                             {"HiredTerminated", 301}});
    // One enum serves both staff roles: 1 to 4 are common, 5 to 8 belong to the stock clerk and 9
    // to 11 to the busser. As with the hiring status, the numbers are literals and must follow the
    // enum.
    VariableTypes::Register<St>("VQSharedStaffStatus", {{"None", 0},
                                                        {"Common_ReadyToHire", 1},
                                                        {"Common_MoveToHirePoint", 2},
                                                        {"Common_Ready", 3},
                                                        {"Common_MoveToReadyPoint", 4},
                                                        {"StockClerk_TryToFindBox", 5},
                                                        {"StockClerk_MovingToBox", 6},
                                                        {"StockClerk_MovingToInstall", 7},
                                                        {"StockClerk_MoveToTrashCan", 8},
                                                        {"Busser_TryToFindCleaningTable", 9},
                                                        {"Busser_MoveToTable", 10},
                                                        {"Busser_MoveToTrashCan", 11}});
    VariableTypes::Register<VQPfTableBase*>("VQSharedTable");
    VariableTypes::Register<VQPfTrashCanBase*>("VQSharedTrashCanBase");
    VariableTypes::Register<VQPfCustomerTrayTrash*>("VQSharedTrayTrash");
    VariableTypes::Register<VQCustomerWaitLine*>("VQSharedWaitLine");
}

// Publishes the customer's accessors under the component name and a property name. An entry with a
// getter and a setter can be read and written by a graph. StartPoint, ExitPoint, TipOnTable and
// TipOnCashierDesk are given a getter alone, so there is no way to write them through this
// registry.
void RegisterCustomerProperties() {
    using eng::bt::PropertyRegistry;
    using C = VQPfNPCCustomer;
    // Part of the key of each entry below, so it is spelled in one place; a graph has to use the
    // same component name to reach these properties.
    const char* k = "VQPfNPCCustomer";
    PropertyRegistry::Register<C>(k, "PurchaseRecipes", &C::PurchaseRecipes, &C::SetPurchaseRecipes);
    // The property name differs from the accessors, which end in List. Graphs use the string, so
    // the methods can be renamed without touching a graph, but the string can't.
    PropertyRegistry::Register<C>(k, "PurchaseFrontRecipes", &C::PurchaseFrontRecipesList,
                                  &C::SetPurchaseFrontRecipesList);
    PropertyRegistry::Register<C>(k, "CurrentRecipe", &C::CurrentRecipe, &C::SetCurrentRecipe);
    PropertyRegistry::Register<C>(k, "CurrentFrontRecipe", &C::CurrentFrontRecipe, &C::SetCurrentFrontRecipe);
    PropertyRegistry::Register<C>(k, "TargetCashierDeskType", &C::TargetCashierDeskType,
                                  &C::SetTargetCashierDeskType);
    PropertyRegistry::Register<C>(k, "CurrentPurchasePlate", &C::CurrentPurchasePlate,
                                  &C::SetCurrentPurchasePlate);
    PropertyRegistry::Register<C>(k, "CurrentWaitLine", &C::CurrentWaitLine, &C::SetCurrentWaitLine);
    PropertyRegistry::Register<C>(k, "CurrentTableToEat", &C::CurrentTableToEat, &C::SetCurrentTableToEat);
    PropertyRegistry::Register<C>(k, "CurrentTableChairIndex", &C::CurrentTableChairIndex,
                                  &C::SetCurrentTableChairIndex);
    // The customer's destination is registered with a trailing f, while the staff's is plain
    // TargetDestination. A graph has to use the spelling of the component it runs on, as neither
    // name is registered for the other.
    PropertyRegistry::Register<C>(k, "TargetDestinationf", &C::TargetDestinationf, &C::SetTargetDestinationf);
    PropertyRegistry::Register<C>(k, "StartPoint", &C::StartPoint);
    PropertyRegistry::Register<C>(k, "ExitPoint", &C::ExitPoint);
    PropertyRegistry::Register<C>(k, "EatingDurationAtTable", &C::EatingDurationAtTable,
                                  &C::SetEatingDurationAtTable);
    PropertyRegistry::Register<C>(k, "TipOnTable", &C::TipOnTable);
    PropertyRegistry::Register<C>(k, "TipOnCashierDesk", &C::TipOnCashierDesk);
    PropertyRegistry::Register<C>(k, "DidPaymentComplete", &C::DidPaymentComplete, &C::SetDidPaymentComplete);
    // The value has the enum type registered above as VQSharedCustomerStatus, whose names and
    // numbers a graph uses for it.
    PropertyRegistry::Register<C>(k, "CurrentStatus", &C::CurrentStatus, &C::SetCurrentStatus);
}

// The staff graphs bind the base's properties on the busser's and the clerk's own component.
template <class C>
void RegisterStaffBaseProperties(const char* k) {
    using eng::bt::PropertyRegistry;
    using B = VQPfNPCStaffBase;
    // The accessors are those of the common base, but the entry is made for the concrete class C
    // and its name k. That is why this template runs once for each staff class instead of once for
    // the base.
    PropertyRegistry::Register<C>(k, "HiringStatus", &B::HiringStatus, &B::SetHiringStatus);
    PropertyRegistry::Register<C>(k, "StaffStatus", &B::StaffStatus, &B::SetStaffStatus);
    // Speed, spawn position and ready position are registered without setters, so through the
    // registry a graph can read them but not change them.
    PropertyRegistry::Register<C>(k, "ActionSpeed", &B::ActionSpeed);
    PropertyRegistry::Register<C>(k, "SpawnPosition", &B::SpawnPosition);
    PropertyRegistry::Register<C>(k, "ReadyPosition", &B::ReadyPosition);
    // Unlike the lines above, this one takes the accessors from C. A further staff class passed to
    // this template must therefore offer both TargetDestination and SetTargetDestination, or it
    // won't compile.
    PropertyRegistry::Register<C>(k, "TargetDestination", &C::TargetDestination, &C::SetTargetDestination);
}

// Each of the two roles first gets the shared staff properties under its own component name and
// then the ones only it has. A new role needs both steps, because nothing registered for one
// component name is visible under another.
void RegisterStaffProperties() {
    using eng::bt::PropertyRegistry;
    using Bu = VQPfNPCStaffBusser;
    const char* busser = "VQPfNPCStaffBusser";
    RegisterStaffBaseProperties<Bu>(busser);
    // The table, the seat index and the tray trash are all writable, so one task can find them and
    // store them for the tasks that follow.
    PropertyRegistry::Register<Bu>(busser, "CurrentTable", &Bu::CurrentTable, &Bu::SetCurrentTable);
    PropertyRegistry::Register<Bu>(busser, "CurrentChairIndex", &Bu::CurrentChairIndex,
                                   &Bu::SetCurrentChairIndex);
    PropertyRegistry::Register<Bu>(busser, "CurrentTrayTrash", &Bu::CurrentTrayTrash,
                                   &Bu::SetCurrentTrayTrash);
    using Cl = VQPfNPCStaffStockClerk;
    const char* clerk = "VQPfNPCStaffStockClerk";
    RegisterStaffBaseProperties<Cl>(clerk);
    PropertyRegistry::Register<Cl>(clerk, "OriginalBoxPickupPosition", &Cl::OriginalBoxPickupPosition,
                                   &Cl::SetOriginalBoxPickupPosition);
    PropertyRegistry::Register<Cl>(clerk, "CurrentTargetBox", &Cl::CurrentTargetBox,
                                   &Cl::SetCurrentTargetBox);
    // Registered without a setter, unlike the target box and the plate around it: a graph can see
    // which box the clerk holds but can't replace it by assigning the property.
    PropertyRegistry::Register<Cl>(clerk, "CurrentHoldingBox", &Cl::CurrentHoldingBox);
    PropertyRegistry::Register<Cl>(clerk, "CurrentPlateToPlace", &Cl::CurrentPlateToPlace,
                                   &Cl::SetCurrentPlateToPlace);
}

// Registers the task classes under the names graph files use for them. Each string equals the
// class name, and since the two are written separately, a renamed class keeps its old graph name
// until the string is changed too. A new task needs its header included above and a line here;
// without the line it can compile and still be unknown to the factory.
void RegisterTasks() {
    // The tasks down to VQBTRepeatUntilPlacingAllStocks come from the customer/visit headers.
    Task<VQBTCustomerIsCafeWithinSight>("VQBTCustomerIsCafeWithinSight");
    Task<VQBTCustomerCheckStrollingTime>("VQBTCustomerCheckStrollingTime");
    Task<VQBTCustomerHasRecipeToPurchase>("VQBTCustomerHasRecipeToPurchase");
    Task<VQBTCustomerCheckMaxCustomerInCafe>("VQBTCustomerCheckMaxCustomerInCafe");
    Task<VQBTCustomerGetNewRecipe>("VQBTCustomerGetNewRecipe");
    Task<VQBTCustomerCanGoIntoCafe>("VQBTCustomerCanGoIntoCafe");
    Task<VQBTCustomerCafeEnter>("VQBTCustomerCafeEnter");
    Task<VQBTCustomerCafeExit>("VQBTCustomerCafeExit");
    Task<VQBTCustomerFindPlateToPurchase>("VQBTCustomerFindPlateToPurchase");
    Task<VQBTCustomerLimitedWaitLine>("VQBTCustomerLimitedWaitLine");
    Task<VQBTCustomerHasRecipeToOrder>("VQBTCustomerHasRecipeToOrder");
    Task<VQBTCustomerRegisterCashierDesk>("VQBTCustomerRegisterCashierDesk");
    Task<VQBTCustomerPutItemsOnCashierDesk>("VQBTCustomerPutItemsOnCashierDesk");
    Task<VQBTCustomerRefreshFrontRecipes>("VQBTCustomerRefreshFrontRecipes");
    Task<VQBTCustomerShowCurrentRecipe>("VQBTCustomerShowCurrentRecipe");
    Task<VQBTCustomerMakeOrder>("VQBTCustomerMakeOrder");
    Task<VQBTCustomerWaitUntilOrderComplete>("VQBTCustomerWaitUntilOrderComplete");
    Task<VQBTCustomerUnregisterCashierDesk>("VQBTCustomerUnregisterCashierDesk");
    Task<VQBTCustomerRepeatUntilCashierOrderComplete>("VQBTCustomerRepeatUntilCashierOrderComplete");
    Task<VQBTRepeatUntilPurchase>("VQBTRepeatUntilPurchase");
    Task<VQBTRepeatUntilFirstWaitLine>("VQBTRepeatUntilFirstWaitLine");
    Task<VQBTRepeatUntilPlacingAllStocks>("VQBTRepeatUntilPlacingAllStocks");
    // Its header is in the staff folder, although it stands here among the customer tasks; the
    // position has no effect on the factory entry, only on the order of TaskNames.
    Task<VQBTIsCafeOpened>("VQBTIsCafeOpened");
    // From here to VQBTCustomerStatusComparison come the tasks of the customer/table headers.
    Task<VQBTCustomerPickUpTrayFromCashierDesk>("VQBTCustomerPickUpTrayFromCashierDesk");
    Task<VQBTCustomerHasFoodInRecipe>("VQBTCustomerHasFoodInRecipe");
    Task<VQBTCustomerOccupyEmptyTable>("VQBTCustomerOccupyEmptyTable");
    Task<VQBTCustomerSitOnTheChair>("VQBTCustomerSitOnTheChair");
    Task<VQBTCustomerPutTrayOnTable>("VQBTCustomerPutTrayOnTable");
    Task<VQBTCustomerEatFoodOnTable>("VQBTCustomerEatFoodOnTable");
    Task<VQBTCustomerUnoccupyFromTable>("VQBTCustomerUnoccupyFromTable");
    Task<VQBTCustomerCleanupToGoHome>("VQBTCustomerCleanupToGoHome");
    Task<VQBTCustomerReturnHoldingStock>("VQBTCustomerReturnHoldingStock");
    Task<VQBTCustomerReturnToPool>("VQBTCustomerReturnToPool");
    Task<VQBTCustomerSetAnim>("VQBTCustomerSetAnim");
    Task<VQBTCustomerSetStatus>("VQBTCustomerSetStatus");
    Task<VQBTCustomerStatusComparison>("VQBTCustomerStatusComparison");
    // The common headers supply the tasks from here to VQBTTestAction. They are registered once
    // and not per character, so a change to one of them can affect customer and staff graphs
    // alike.
    Task<VQBTMoveToPosition>("VQBTMoveToPosition");
    Task<VQBTMoveToTransform>("VQBTMoveToTransform");
    Task<VQBTLookAtTheTable>("VQBTLookAtTheTable");
    Task<VQBTWaitBySpeed>("VQBTWaitBySpeed");
    Task<VQBTNPCInteractableOccupy>("VQBTNPCInteractableOccupy");
    Task<VQBTNPCFrontDeskOccupy>("VQBTNPCFrontDeskOccupy");
    Task<VQBTMoveToNextWaitLine>("VQBTMoveToNextWaitLine");
    Task<VQBTNPCWaitLineUnoccupy>("VQBTNPCWaitLineUnoccupy");
    Task<VQBTSetWaitLineOfFrontDesk>("VQBTSetWaitLineOfFrontDesk");
    Task<VQBTSetTargetDestinationOfFrontDesk>("VQBTSetTargetDestinationOfFrontDesk");
    Task<VQBTSetTargetDestinationOfContainerBox>("VQBTSetTargetDestinationOfContainerBox");
    Task<VQBTSetTargetDestinationOfPlate>("VQBTSetTargetDestinationOfPlate");
    Task<VQBTSetTargetDestinationOfTable>("VQBTSetTargetDestinationOfTable");
    Task<VQBTSetTargetDestinationOfTrashCan>("VQBTSetTargetDestinationOfTrashCan");
    Task<VQBTStaffFindNearestTrashCan>("VQBTStaffFindNearestTrashCan");
    Task<VQBTPickupStockItem>("VQBTPickupStockItem");
    Task<VQBTCleanupCashierDesk>("VQBTCleanupCashierDesk");
    Task<VQBTClearTrayFromCashierDesk>("VQBTClearTrayFromCashierDesk");
    Task<VQBTHasPurchaseRecipe>("VQBTHasPurchaseRecipe");
    Task<VQBTIsContainerBoxEmpty>("VQBTIsContainerBoxEmpty");
    Task<VQBTSetIntAdd>("VQBTSetIntAdd");
    Task<VQBTTestAction>("VQBTTestAction");
    // The rest comes from the staff headers: first the café and general staff tasks, then the
    // busser's, then the stock clerk's.
    Task<VQBTIsCafeClosingTime>("VQBTIsCafeClosingTime");
    Task<VQBTStaffIsHired>("VQBTStaffIsHired");
    Task<VQBTStaffHiringStatusComparison>("VQBTStaffHiringStatusComparison");
    Task<VQBTStaffStatusComparison>("VQBTStaffStatusComparison");
    Task<VQBTStaffSetHiringStatus>("VQBTStaffSetHiringStatus");
    Task<VQBTStaffSetStatus>("VQBTStaffSetStatus");
    Task<VQBTStaffSetAnim>("VQBTStaffSetAnim");
    Task<VQBTStaffReturnToPool>("VQBTStaffReturnToPool");
    Task<VQBTBusserHasTableToClean>("VQBTBusserHasTableToClean");
    Task<VQBTBusserFindTableToClean>("VQBTBusserFindTableToClean");
    Task<VQBTBusserCanCleanTable>("VQBTBusserCanCleanTable");
    Task<VQBTBusserIsTrayTrashExist>("VQBTBusserIsTrayTrashExist");
    Task<VQBTBusserOccupyTable>("VQBTBusserOccupyTable");
    Task<VQBTBusserPickupTrayTrash>("VQBTBusserPickupTrayTrash");
    Task<VQBTBusserTrashTrayTrash>("VQBTBusserTrashTrayTrash");
    Task<VQBTBusserUnoccupyTable>("VQBTBusserUnoccupyTable");
    Task<VQBTStockClerkHasContainerBox>("VQBTStockClerkHasContainerBox");
    Task<VQBTStockClerkFindContainerBox>("VQBTStockClerkFindContainerBox");
    Task<VQBTStockClerkCheckContainerBoxCanPickup>("VQBTStockClerkCheckContainerBoxCanPickup");
    Task<VQBTStockClerkPickupContainerBox>("VQBTStockClerkPickupContainerBox");
    Task<VQBTStockClerkFindPlateContainer>("VQBTStockClerkFindPlateContainer");
    Task<VQBTStockClerkPlaceStocks>("VQBTStockClerkPlaceStocks");
    Task<VQBTStockClerkDropContainerBox>("VQBTStockClerkDropContainerBox");
    Task<VQBTStockClerkTrashContainerBox>("VQBTStockClerkTrashContainerBox");
}

}  // namespace

// Fills all the registries in one call and has to come before the first graph is loaded,
// CheckGraphs included. Types and properties go in before the tasks whose fields use them.
void VQBTRegistry::RegisterAll() {
    RegisterVariableTypes();
    RegisterCustomerProperties();
    RegisterStaffProperties();
    RegisterTasks();
}

// Returns the live list and not a copy. It is empty until RegisterAll has run, and a task
// registered later can invalidate iterators a caller still holds.
const std::vector<std::string>& VQBTRegistry::TaskNames() {
    return Names();
}

// Returns one line of text for each problem, so an empty result means that nothing was found. It
// works in two passes: the first collects the graph paths, the second loads them in sorted order.
// The loaded graphs are dropped at once, as only their errors matter here.
std::vector<std::string> VQBTRegistry::CheckGraphs() {
    std::vector<std::string> findings;
    const std::filesystem::path root = eng::Assets::Root() / "bt";
    std::error_code ec;
    // The error code keeps a missing folder from throwing. An installation without a bt folder has
    // no graphs to check and so reports no problems.
    if (!std::filesystem::is_directory(root, ec)) return findings;
    std::vector<std::string> files;
    // Opening the folder and stepping on both report through ec instead of throwing. An error
    // while stepping ends the walk, and the files collected up to then are still loaded and
    // checked.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // The comparison is exact, so a file ending in .XML is passed over, as are folders whose
        // names end in .xml.
        if (!it->is_regular_file() || it->path().extension() != ".xml") continue;
        // The generic form uses forward slashes on Windows too, which the prefix test below relies
        // on. A file bt/examples/a.xml becomes examples/a.xml and is skipped, while bt/staff/a.xml
        // becomes staff/a.xml and goes on.
        const std::string rel = std::filesystem::relative(it->path(), root, ec).generic_string();
        // The engine's own example graphs use the engine's tasks only and are checked there.
        if (rel.rfind("examples/", 0) == 0) continue;
        // The path was made relative to the bt folder, so the folder is put back in front to get a
        // path from the asset root, such as bt/staff/a.xml.
        files.push_back("bt/" + rel);
    }
    // A directory walk has no fixed order. Sorting makes the findings come out in the same order
    // on each run and machine, so two reports can be compared.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        auto result = eng::bt::BehaviorGraphLoader::LoadAsset(file);
        // Errors are taken over even when a graph was produced, so one that loads only in part is
        // still reported. The loader's text is passed on as it is, without the file name being
        // added here.
        for (const auto& problem : result.errors)
            findings.push_back(problem);
        // Catches a load that gives neither a graph nor an error, which would otherwise look like
        // a success. When the loader did give errors, this line stays out, so the failure isn't
        // reported twice.
        if (!result.graph && result.errors.empty()) findings.push_back(file + ": the graph did not load");
    }
    return findings;
}

}  // namespace cafe
