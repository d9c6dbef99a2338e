/*
 * Turns a built city into a running cafe. Start picks the floor plan and the walking mesh,
 * registers the furniture, stocks plates, places tables and then opens the cafe and starts the
 * game. Each piece of furniture lives in two places, the saved city records and the stock
 * manager's registry, and the helpers update the records before the registry. The order matters:
 * plates can be filled only in containers that already have a record, and customers start once the
 * furniture stands.
 */
#include "content/scenes/PlayerCityDirector.h"

#include <memory>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshData.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/types/VQDataTypeInteractableInfo.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/desks/VQPfFrontDesk.h"
#include "game/world/machines/VQPfBeverageMachineBase.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerCustomer.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/objects/VQPfInventoryItemBase.h"
#include "game/world/shelves/VQPfPlateBase.h"
#include "game/world/shelves/VQPfPlateContainer.h"

namespace cafe::content {

namespace {

using T = VQInteractableType::VQType;

// The cafe's own furniture keeps the IDs the building gives it.
constexpr uint64_t kBeanShelfID = 1;
// Start passes these IDs to FillPlates, which finds the record by ID; a number without a record
// fills nothing and gives false.
constexpr uint64_t kPastryCaseID = 2;
constexpr uint64_t kFridgeID = 3;

// Tests for the manager first, so callers get null instead of touching an instance that is not
// there.
VQGameManagerStock* Stock() {
    return VQGameManager::HasInstance() ? VQGameManager::Instance()->Stock() : nullptr;
}

}  // namespace

// Returns without changes unless the cafe, the records and the stock manager all exist. Records
// are added just for items that have none, while the registry is updated for each item on every
// call.
void PlayerCityDirector::RegisterDefaultFurniture(VQPfCity& city) {
    VQPfCafe* cafe = city.Cafe();
    ArchiveCityDataWrapper* records = VQGameManager::CurrentCityData();
    VQGameManagerStock* stock = Stock();
    if (!cafe || !records || !stock) return;
    if (VQPfFrontDesk* front = cafe->FrontDesk()) {
        stock->CashierDesk_Register(front);
        records->GlobalData().CashierDesk_SetOpened(front->InteractableType(), true);
    }
    for (VQPfInventoryItemBase* item : cafe->GetAllDefaultInventories()) {
        if (!item) continue;
        // An item already in the records keeps its saved contents; writing a new record would lose
        // the stock on its plates.
        if (!records->StockEtc().HasStockItem(item->ID())) {
            auto info = std::make_shared<VQDataTypeInteractableInfo>();
            info->ItemID = item->ID();
            info->SelfType = item->InteractableType();
            // Plate containers also need one record per plate, which FillPlates later looks up by
            // the same index. Other furniture gets a record without plates.
            if (auto* container = dynamic_cast<VQPfPlateContainer*>(item)) {
                for (int i = 0; i < container->GetPlateCount(); ++i) {
                    VQPfPlateBase* plate = container->GetPlateOf(i);
                    // A missing plate is skipped without shifting the others, so plate 2 is still
                    // recorded under index 2.
                    if (!plate) continue;
                    auto plateInfo = std::make_shared<VQDataTypeInteractableInfo>();
                    plateInfo->SelfType = plate->InteractableType();
                    info->AddNewPlateItemInfo(i, plateInfo);
                }
            }
            records->StockEtc().AddNewStock(info, false);
        }
        stock->AddOrUpdateInstallableInventoryItem(item, true, false);
    }
    for (VQPfBeverageMachineBase* machine : cafe->GetAllDefaultBeverageMachines()) {
        if (!machine) continue;
        for (T desk : machine->DefaultConnectedCashierDesk())
            records->StockEtc().BeverageMachine_AddConnectedCashierDesk(machine->ID(), desk, false);
    }
    // One save after the loops covers both the new records and the desk links.
    records->StockEtc().Save();
}

// Changes the saved record first and then has the stock manager build the container from it. Two
// plates with 6 items each take 12 new IDs, one per item, since items are told apart by ID.
bool PlayerCityDirector::FillPlates(uint64_t containerID, T type, int plates, int count) {
    ArchiveCityDataWrapper* records = VQGameManager::CurrentCityData();
    VQGameManagerStock* stock = Stock();
    VQDataTypeInteractableInfo* saved = records ? records->StockEtc().StockOf(containerID) : nullptr;
    if (!saved || !stock) return false;
    for (int p = 0; p < plates; ++p) {
        VQDataTypeInteractableInfo* plate = saved->GetPlateData(p);
        // Leaves before the save and before the container is rebuilt.
        if (!plate) return false;
        plate->StockInPlate = type;
        for (int i = 0; i < count; ++i)
            plate->PushChildID(records->ID().GetNextInteractableID());
    }
    records->StockEtc().Save();
    // Passes the record's own position and rotation, so the container stays where it stands.
    if (!stock->CreateOrAddPlateContainerAt(*saved, saved->Position(), saved->Rotation(), false))
        return false;
    // Runs after the container has its new items, so that the available stock and recipes take
    // them into account.
    stock->RefreshAvailableStockAndRecipe();
    return true;
}

// The record comes first: if it is refused, no table is created. The table takes its rotation from
// the record, so both agree, and a yaw of 90 is a quarter turn about the vertical axis.
bool PlayerCityDirector::PlaceTable(T type, eng::Vector3 position, float yaw) {
    ArchiveCityDataWrapper* records = VQGameManager::CurrentCityData();
    VQGameManagerStock* stock = Stock();
    if (!records || !stock) return false;
    auto info = std::make_shared<VQDataTypeInteractableInfo>();
    info->ItemID = records->ID().GetNextInteractableID();
    info->SelfType = type;
    info->SetPosition(position);
    info->SetRotation(eng::Math::Euler({0, yaw, 0}));
    if (!records->StockEtc().AddNewStock(info, true)) return false;
    return stock->CreateNewInventoryAt(*info, position, info->Rotation());
}

// Does nothing unless the city with its cafe, the game manager and the records are all present, so
// SetCity must be called before this runs.
void PlayerCityDirector::Start() {
    VQPfCity* city = _city.Get();
    VQGameManager* world = VQGameManager::HasInstance() ? VQGameManager::Instance() : nullptr;
    ArchiveCityDataWrapper* records = VQGameManager::CurrentCityData();
    if (!city || !city->Cafe() || !world || !records) return;
    // The largest plan, the one the city's mesh was baked with.
    city->Cafe()->SetSection(3);
    if (auto data = city->navMeshData()) {
        // Old meshes are removed first, so walkers find paths on this city's mesh alone. The cast
        // drops const for the call and shares ownership rather than copying the mesh.
        eng::NavMesh::RemoveAllNavMeshData();
        eng::NavMesh::AddNavMeshData(std::const_pointer_cast<eng::NavMeshData>(data));
    }
    RegisterDefaultFurniture(*city);
    FillPlates(kPastryCaseID, T::FoodCake_Chocolate, 2, 6);
    FillPlates(kBeanShelfID, T::FoodIngredient_CoffeeBean, 1, 9);
    FillPlates(kFridgeID, T::FoodIngredient_Milk, 1, 4);
    // Between the lines of desks 12 and 13, and by the window east of the door.
    PlaceTable(T::Table_TableAnd4Chair, {-8.5f, 0, -3.3f}, 0);
    PlaceTable(T::Table_TableAnd2Chair, {3.f, 0, -2.6f}, 0);
    // Needed after the tables are placed, so that paths lead around them.
    eng::NavMesh::UpdateObstacles();
    records->GlobalData().SetCafeOpened(true, false);
    // The time is in seconds since midnight: 9 * 3600 = 32400 is nine in the morning.
    if (VQGameManagerDayAndNight* clock = world->DayAndNight()) clock->ResetToStartingTime(9 * 3600.f);
    // The spawner learns its city before StartGame, so it has one when the game begins.
    if (VQGameManagerCustomer* customers = world->Customer()) customers->RegisterCity(city);
    world->StartGame();
}

}  // namespace cafe::content
