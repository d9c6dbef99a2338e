// The five-frame rebuild of the saved cafe.
#include <algorithm>
#include <memory>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/characters/camera/ControllerCameraManager.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/core/flow/ControllerGame.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/Managers.h"
#include "game/core/hub/VQSkinManager.h"
#include "game/core/links/IVQPfUIMenuPlaying.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/archive/SaveDamageNotice.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataCafeSection.h"
#include "game/data/static/VQStaticDataInventoryItemInfoWrapper.h"
#include "game/data/static/VQStaticDataTipBoxInfo.h"
#include "game/data/vocabulary/VQTutorialID.h"
#include "game/director/framework/VQLevelMapMyGame.h"
#include "game/director/links/IVQPfUISceneFadeInOut.h"
#include "game/director/main/VQTaskMyGameMain.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCafeSection.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/delivery/VQPfDeliveryDesk.h"
#include "game/world/desks/VQPfCashierDeskBase.h"
#include "game/world/desks/VQPfDriveThruDesk.h"
#include "game/world/desks/VQPfFrontDesk.h"
#include "game/world/machines/VQPfBeverageMachineBase.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerCustomer.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"
#include "game/world/managers/VQGameManagerDelivery.h"
#include "game/world/managers/VQGameManagerStaff.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/mechanics/VQPfFurnitureInstallableArea.h"
#include "game/world/objects/VQPfContainerBox.h"
#include "game/world/objects/VQPfInventoryItemBase.h"
#include "game/world/shelves/VQPfPlateBase.h"
#include "game/world/shelves/VQPfPlateContainer.h"
#include "game/world/shelves/VQPfSignBoardOpen.h"
#include "game/world/tables/VQPfTableBase.h"

namespace cafe {

namespace {

// Rebuilds the saved cafe in stages spread over several frames: fade and skins, the city, fixed
// objects and the player, saved stock and deliveries, and finally staff, sections and tip boxes.
// The stages share the city and player references and the records of the current city. Their order
// matters, because saved objects are built from records that earlier steps have completed, and
// trash trays and delivery orders need their tables and desk to exist. If the city or the player
// cannot be created, the rebuild ends there and the cafe is not marked as prepared.
ArchiveManager* Archive() {
    return Managers::HasInstance() ? Managers::Instance()->Archive() : nullptr;
}
VQGameManager* World() {
    return VQGameManager::HasInstance() ? VQGameManager::Instance() : nullptr;
}
// Null if either the game manager or its stock manager is missing.
VQGameManagerStock* Stock() {
    return World() ? World()->Stock() : nullptr;
}
const VQStaticData* Tables() {
    return VQStaticData::HasInstance() ? VQStaticData::Instance() : nullptr;
}

// Without an archive the count is 0, so the tutorial reads as not yet shown.
int TutorialCount(VQTutorialID::TutorialID id) {
    ArchiveManager* archive = Archive();
    return archive ? archive->Tutorial().GetTutorialShowCountForTutorialID(int(id)) : 0;
}

}  // namespace

// The frame breaks spread the load, and each step may rely on those before it. The prepared flag
// is set last, so it never stands for a half-built cafe; a failed city or player leaves by
// co_return without reaching it.
eng::Routine VQTaskMyGameMain::CoroutinePrepareTask() {
    _PrepareFrame1();
    co_await VQTaskBase::CoroutinePrepareTask();
    co_await eng::NextFrame{};
    if (!_PrepareCity()) co_return;
    co_await eng::NextFrame{};
    if (!_PrepareAnchorsAndPlayer()) co_return;
    co_await eng::NextFrame{};
    _PrepareSavedState();
    co_await eng::NextFrame{};
    _PrepareStaffSectionsAndPlace();
    _cafePrepared = true;
}

void VQTaskMyGameMain::_PrepareFrame1() {
    VQLevelMapMyGame* level = _parentLevel.Get();
    if (Managers::HasInstance() && level) {
        // The phone button stays hidden until its explanation has been counted once. Before that,
        // the guidance turns it on together with the hand.
        level->UIOrderApp_ShowButton(TutorialCount(VQTutorialID::TutorialID::MenuButton_OrderApp) > 0);
    }
    _SpecialSkinEvent_Refresh();
    ObjectPoolManager* pool = Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
    // Popped up as the pool's general item type; the fade effect is then looked up as a component
    // on it.
    if (auto* fade = pool ? pool->PopupObject<VQObjectPoolItemBase>(
                                VQObjectPoolItemType::VQPfUISceneFadeInOut, nullptr)
                          : nullptr) {
        if (auto* effect = fade->GetComponent<IVQPfUISceneFadeInOut>()) effect->StartEffect(true);
    }
    if (VQGameManagerDayAndNight* clock = World() ? World()->DayAndNight() : nullptr) clock->Resume();
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    VQSkinManager* skins = VQSkinManager::HasInstance() ? VQSkinManager::Instance() : nullptr;
    if (cafe && skins) {
        using K = DescriptorElement::VQSkinKind;
        for (K kind : {K::Cafe, K::CafeFloor, K::Staff}) {
            const DescriptorElement::VQSkinType skin = cafe->Skin().GetCurrentSkin(kind);
            // None means that no skin was chosen, so the look of that kind is left alone.
            if (skin != DescriptorElement::VQSkinType::None) skins->ChangeStoreSkinTo(skin);
        }
    }
}

bool VQTaskMyGameMain::_PrepareCity() {
    VQLevelMapMyGame* level = _parentLevel.Get();
    ObjectPoolManager* pool = Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
    ArchiveManager* archive = Archive();
    if (pool && archive && level) {
        _city = pool->CreateCity<VQPfCity>(archive->Status().CurrentCity, level->MapRoot());
    }
    // Covers a missing pool, archive or level as well as a failed creation, since all of them
    // leave the reference empty.
    if (!_city) {
        eng::Log::Error("[ VQTaskMyGameMain ] the city could not be created; the cafe stays unbuilt");
        return false;
    }
    return true;
}

// Sets up the navigation mesh, tells the managers about the city, registers the fixed objects and
// then creates the player. Only a missing city or player makes it fail; a city without mesh data
// is accepted.
bool VQTaskMyGameMain::_PrepareAnchorsAndPlayer() {
    VQPfCity* city = _city.Get();
    if (!city) return false;
    if (auto data = city->navMeshData()) {
        // The mesh of an earlier preparation is removed first, or two meshes would lie on top of
        // each other after a rebuild.
        if (_currentNavMeshDataInstance.valid()) eng::NavMesh::RemoveNavMeshData(_currentNavMeshDataInstance);
        _currentNavMeshDataInstance =
            eng::NavMesh::AddNavMeshData(std::const_pointer_cast<eng::NavMeshData>(data), eng::Vector3{0});
    }
    if (VQGameManager* world = World()) {
        if (VQGameManagerCustomer* customers = world->Customer()) customers->RegisterCity(city);
        if (VQGameManagerDelivery* delivery = world->DeliveryService()) delivery->RegisterCity(city);
    }
    // Must come after the city exists and before the saved objects load, so that the records of
    // the default objects are complete by then.
    _RegisterDefaultObjects();

    VQLevelMapMyGame* level = _parentLevel.Get();
    ObjectPoolManager* pool = Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
    if (pool && level) {
        _mainCharacter = pool->CreatePlayerCharacter<VQPfCharacterPlayer>(
            DescriptorElement::VQCharacterType::PlayerCharacter1, level->MapRoot());
    }
    VQPfCharacterPlayer* player = _mainCharacter.Get();
    if (!player) {
        eng::Log::Error("[ VQTaskMyGameMain ] the player could not be created; the cafe stays unbuilt");
        return false;
    }
    if (ControllerGame* controller = level->gameController()) {
        controller->MainPlayerRef = player;
        // Another kind of camera manager gives null here, and the active camera then stays as it
        // is.
        if (auto* cameras = dynamic_cast<ControllerCameraManager*>(controller->MyCameraManager())) {
            cameras->ActivateNewCamera(player->GetCharacterCamera());
        }
        player->SetGameController(controller);
        player->SetParentHand(controller->ParentHand.Get());
    }
    player->SetParentTask(this);
    return true;
}

// Gives each default object a record if it has none and hands it to the stock manager. Changes to
// the stock records are gathered and written once at the end.
void VQTaskMyGameMain::_RegisterDefaultObjects() {
    VQPfCity* city = _city.Get();
    VQPfCafe* cafe = city ? city->Cafe() : nullptr;
    ArchiveCityDataWrapper* records = VQGameManager::CurrentCityData();
    VQGameManagerStock* stock = Stock();
    if (!cafe || !records || !stock) return;

    if (VQPfFrontDesk* front = cafe->FrontDesk()) {
        front->ParentTask = this;
        // From here on lookups by desk type find the front desk.
        stock->CashierDesk_Register(front);
        // Saved only when it changes: a reload rewrites no record it does not change.
        if (!records->GlobalData().CashierDesk_IsOpened(front->InteractableType())) {
            records->GlobalData().CashierDesk_SetOpened(front->InteractableType(), true);
        }
    }
    if (VQPfDriveThruDesk* driveThru = cafe->DriveThruDesk()) driveThru->ParentTask = this;

    bool added = false;
    for (VQPfInventoryItemBase* item : cafe->GetAllDefaultInventories()) {
        if (!item) continue;
        ArchiveCityDataStocks& etc = records->StockEtc();
        // An item that already has a record keeps it, so saved contents are not replaced by the
        // empty default on a later load.
        if (!etc.HasStockItem(item->ID())) {
            auto info = std::make_shared<VQDataTypeInteractableInfo>();
            info->ItemID = item->ID();
            info->SelfType = item->InteractableType();
            bool complete = true;
            if (auto* container = dynamic_cast<VQPfPlateContainer*>(item)) {
                // Plates are stored under the same index that GetPlateOf takes; the later check
                // for plates that no longer exist relies on this match.
                for (int i = 0; i < container->GetPlateCount(); ++i) {
                    VQPfPlateBase* plate = container->GetPlateOf(i);
                    if (!plate) {
                        complete = false;
                        break;
                    }
                    auto plateInfo = std::make_shared<VQDataTypeInteractableInfo>();
                    plateInfo->SelfType = plate->InteractableType();
                    info->AddNewPlateItemInfo(i, plateInfo);
                }
            }
            if (!complete) {
                // One broken shelf must not cost the entries of every other default object.
                eng::Log::Warning(
                    "[ VQTaskMyGameMain ] a default plate container lacks a plate; it is skipped");
                // Skips the handover to the stock manager too, so an incomplete container ends up
                // in neither place.
                continue;
            }
            if (etc.AddNewStock(info, false)) added = true;
        }
        // Runs for items with an existing record as well, because the stock manager has to learn
        // of them on every load.
        stock->AddOrUpdateInstallableInventoryItem(item, true, false);
    }
    for (VQPfBeverageMachineBase* machine : cafe->GetAllDefaultBeverageMachines()) {
        if (!machine) continue;
        for (VQType desk : machine->DefaultConnectedCashierDesk()) {
            // The machine's default list may hold other types; only cashier desks are connected.
            if (VQInteractableType::IsInteractableKindCashierDesk(desk)) {
                records->StockEtc().BeverageMachine_AddConnectedCashierDesk(machine->ID(), desk, false);
            }
        }
    }
    // Nothing is written when every default object already had its record.
    if (added) records->StockEtc().Save();
}

// The free box and the customers' returned stock are only written into records here, so both must
// come before the loading step that builds objects from those records. The delivery orders come
// last because they need the opened service and its desk.
void VQTaskMyGameMain::_PrepareSavedState() {
    VQPfCity* city = _city.Get();
    ArchiveCityDataWrapper* records = VQGameManager::CurrentCityData();
    VQGameManager* world = World();
    if (VQGameManagerDayAndNight* clock = world ? world->DayAndNight() : nullptr; clock && records) {
        clock->ResetElapsedSecondsWith(records->DayAndNight().GetElapsedSeconds());
    }
    _GiveFreeCoffeeBeanBox();
    if (city) {
        city->RegisterEventTrashed(
            VQPfTrashCanBase::ThrowAwayHandler(this, &VQTaskMyGameMain::_OnHandleTrashThrowAway));
        if (VQGameManagerStaff* staff = world ? world->Staff() : nullptr) {
            staff->RegisterOutdoorTrashCan(city->GetOutdoorTrashCans());
        }
    }
    _ReturnCustomerStockToPlates();
    VQPfCafe* cafe = city ? city->Cafe() : nullptr;
    if (cafe && records) {
        // The types are copied first, so opening a service cannot disturb the walk over the
        // records.
        std::vector<DescriptorElement::VQCafeServiceType> services;
        for (const auto& [type, value] : records->GlobalData().CafeService_GetAllOpenedService())
            services.push_back(type);
        for (auto type : services)
            cafe->CafeService_Open(type, true);
    }
    _LoadAllSavedObjects();
    _RestorePendingDeliveryOrders();
}

// Gives the starting box of coffee beans once per save. Only a record is made; the box itself
// appears when the saved objects are loaded.
void VQTaskMyGameMain::_GiveFreeCoffeeBeanBox() {
    constexpr VQType kDefaultStock = VQType::FoodIngredient_CoffeeBean;
    VQPfCity* city = _city.Get();
    ArchiveCityDataWrapper* records = VQGameManager::CurrentCityData();
    const VQStaticData* tables = Tables();
    const auto* inventory = tables ? tables->InventoryItemInfo() : nullptr;
    if (!city || !records || !inventory) return;
    // On the first load the count is 0 and a box is given, which raises it to 1; the next load
    // sees the 1 and stops here.
    if (records->GlobalData().GetProvidedDefaultStockCount(kDefaultStock) != 0) return;
    const auto* row = inventory->InventoryInfoItemOf(kDefaultStock);
    if (!row) return;
    auto box = std::make_shared<VQDataTypeInteractableInfo>();
    box->SelfType = VQType::ContainerBox_BoxItemSmall;
    box->ItemID = records->ID().GetNextInteractableID();
    box->ContainerBoxSpaceType = row->SpaceType;
    box->ChildType = kDefaultStock;
    // The box is filled to its capacity: if its space type holds 6, six IDs are drawn for its
    // contents, separate from the box's own.
    const int count = VQInteractableType::ContainableCountOf(row->SpaceType);
    for (int i = 0; i < count; ++i)
        box->PushChildID(records->ID().GetNextInteractableID());
    box->SetPosition(city->GetDeliveryPoint());
    box->SetRotation(city->GetDeliveryBoxRotation());
    box->SetLocalScale(eng::Vector3{1});
    // The gift is counted only after the box's record was accepted, so a refused box is tried
    // again on the next load.
    if (!records->StockContainerBox().AddNewStock(box, true)) return;
    records->GlobalData().AddProvidedDefaultStockCount(kDefaultStock, 1, true);
}

// Puts the stock that customers were carrying at the time of the save back on the plates, in the
// records only. A customer's record shrinks by just the amount that found a place.
void VQTaskMyGameMain::_ReturnCustomerStockToPlates() {
    ArchiveCityDataWrapper* records = VQGameManager::CurrentCityData();
    if (!records) return;
    ArchiveCityDataStockInCustomer& held = records->StockInCustomer();
    if (held.GetAllPendingStocks().Empty()) return;
    // Work and IDs are bounded by the plates' free slots, whatever count the record holds.
    struct Change {
        uint64_t customer;
        VQType type;
        int count;
    };
    // Reductions are collected first, because shrinking the customers' records during the walk
    // would change the maps being walked.
    std::vector<Change> reduced;
    ArchiveCityDataStocks& plates = records->StockEtc();
    for (const auto& [customer, counts] : held.GetAllPendingStocks()) {
        for (const auto& [type, count] : counts) {
            if (count <= 0) continue;
            // The free slots are asked for again for each entry, after earlier ones have filled
            // some. With 4 free slots and two customers holding 3 of the same type, the first gets
            // 3 back and the second 1.
            const int fits = std::min(count, plates.FreePlateSlotsFor(type));
            std::vector<uint64_t> ids;
            // A negative value turned into size_t would ask for a huge reservation, hence the
            // floor of 0.
            ids.reserve(size_t(std::max(fits, 0)));
            for (int i = 0; i < fits; ++i)
                ids.push_back(records->ID().GetNextInteractableID());
            plates.AddItemsInRandomPlate(type, ids, true);
            // What found no plate stays with the customer's record for the next load.
            const int onPlates = fits - int(ids.size());
            // AddItemsInRandomPlate leaves in ids those it could not place: with 3 sent and 1 left
            // over, 2 are taken off the customer's record.
            if (onPlates > 0) reduced.push_back({customer, type, onPlates});
        }
    }
    for (const Change& c : reduced)
        held.ReduceStockOfCustomer(c.customer, c.type, c.count, false);
    // One save covers all the reductions made above.
    held.Save();
}

namespace {

// Returns whether the record changed, so that the caller can save once after all containers
// instead of once for each.
bool DropPlatesTheContainerLacks(VQDataTypeInteractableInfo& info, VQPfPlateContainer& container) {
    // A record naming a plate its template no longer has would keep counting stock no plate holds:
    // that plate's stock is dropped with it.
    bool mended = false;
    for (const auto& [plateIndex, plateInfo] : info.PlateData()) {
        if (container.GetPlateOf(plateIndex) || !plateInfo) continue;
        // A missing plate that is already empty and has no stock type needs no mending; without
        // this test the record would count as changed on every load.
        if (plateInfo->childCount() == 0 && plateInfo->StockInPlate == VQInteractableType::VQType::None) continue;
        // Takes out one item ID at a time until 0 comes back, which marks the plate as empty. The
        // loop needs no body.
        while (info.PopupPlateStockItemID(plateIndex) != 0) {
        }
        info.SetPlateStockType(plateIndex, VQInteractableType::VQType::None);
        mended = true;
    }
    return mended;
}

}  // namespace

// Builds the container boxes, then the other stock, then the trash trays on the tables, and
// refreshes the available stock and recipes last, when everything they depend on is present.
void VQTaskMyGameMain::_LoadAllSavedObjects() {
    VQPfCity* city = _city.Get();
    ArchiveCityDataWrapper* records = VQGameManager::CurrentCityData();
    VQGameManagerStock* stock = Stock();
    if (!records || !stock) return;

    // The pointers are copied out of the records first, so creating an object cannot disturb the
    // walk over them. The other stock below is handled the same way.
    std::vector<std::shared_ptr<VQDataTypeInteractableInfo>> boxes;
    for (const auto& [id, info] : records->StockContainerBox().GetAllStocks())
        boxes.push_back(info);
    for (const auto& info : boxes) {
        if (!info) continue;
        if (VQPfContainerBox* box =
                stock->CreateNewContainerBoxAt(*info, info->Position(), info->Rotation())) {
            // Tracking starts only once the box stands at its saved place.
            box->StartTrackingTransform();
        }
    }

    VQPfCafe* cafe = city ? city->Cafe() : nullptr;
    VQPfCafeSection* section = cafe ? cafe->GetCurrentCafeSection() : nullptr;
    VQPfFurnitureInstallableArea* wall = section ? section->InstallAreaWall() : nullptr;
    std::vector<std::shared_ptr<VQDataTypeInteractableInfo>> others;
    bool droppedPlates = false;
    for (const auto& [id, info] : records->StockEtc().GetAllStocks())
        others.push_back(info);
    for (const auto& info : others) {
        if (!info) continue;
        eng::Vector3 position = info->Position();
        // Records with this flag hold a position relative to the extension wall. With an
        // unrotated, unscaled wall at (10, 0, 0), a saved (1, 0, 0) becomes (11, 0, 0). Without a
        // wall the saved position is used unchanged.
        if (info->IsPlacedOnExtensionWall && wall) position = wall->LocalPositionToWorld(position);
        if (VQInteractableType::IsInteractableKindInventoryPlateContainer(info->SelfType)) {
            VQPfPlateContainer* container =
                stock->CreateOrAddPlateContainerAt(*info, position, info->Rotation(), false);
            // The check needs the built container, because only that shows which plates exist now.
            if (container && DropPlatesTheContainerLacks(*info, *container)) droppedPlates = true;
        } else {
            stock->CreateNewInventoryAt(*info, position, info->Rotation());
        }
    }

    if (droppedPlates) records->StockEtc().Save();

    std::vector<uint64_t> tables;
    for (const auto& [tableID, chairs] : records->TrashInTable().GetAllTrashes())
        tables.push_back(tableID);
    for (uint64_t tableID : tables) {
        VQPfTableBase* table = stock->GetTableOf(tableID);
        const auto* chairs = records->TrashInTable().TrashesDataOfTable(tableID);
        // The tables were created in the loop above. Trash whose table was not found is passed
        // over, and its record stays.
        if (!table || !chairs) continue;
        // Copied for the same reason as the stock: creating a tray must not affect the map being
        // read.
        std::vector<std::pair<int, ArchiveCityDataTrashInTable::TrashPtr>> entries;
        for (const auto& [chair, trash] : *chairs)
            entries.emplace_back(chair, trash);
        for (const auto& [chair, trash] : entries)
            table->CreateTrashTrayAt(chair, trash.get());
    }
    stock->RefreshAvailableStockAndRecipe();
}

// Puts the saved delivery orders back into the delivery desk's waiting line. Without the opened
// service or its desk they remain in the records untouched.
void VQTaskMyGameMain::_RestorePendingDeliveryOrders() {
    ArchiveCityDataWrapper* records = VQGameManager::CurrentCityData();
    VQGameManagerStock* stock = Stock();
    if (!records || !stock) return;
    if (!records->GlobalData().CafeService_IsOpened(DescriptorElement::VQCafeServiceType::Delivery)) return;
    // Found through the stock manager, so the desk must be registered there before this step.
    VQPfCashierDeskBase* desk = stock->CashierDesk_Get(VQType::CashierDesk_Delivery1);
    auto* delivery = desk ? desk->GetComponent<VQPfDeliveryDesk>() : nullptr;
    if (!delivery) return;
    std::vector<ArchiveCityDataDeliveryItems::ItemPtr> items = records->DeliveryItems().GetAllDeliveryItems();
    for (const auto& item : items) {
        if (item) delivery->DeliveryWaitLine_CreateNewItem(item.get());
    }
}

void VQTaskMyGameMain::_PrepareStaffSectionsAndPlace() {
    // Must come before the hired staff are loaded, or the temporary ones would be brought back
    // with them.
    _TryToRemoveTemporaryHiredStaff();
    // Both staff routines run on their own and are not awaited, so the cafe may be marked as
    // prepared before any staff appear.
    StartRoutine(_CoroutineTryToLoadAllHiredStaff(kStaffReloadDelay));
    StartRoutine(_CoroutineTryToLoadJobSeekerStaff(kStaffReloadDelay));
    _RefreshCafeSections();

    ArchiveCityDataWrapper* records = VQGameManager::CurrentCityData();
    VQLevelMapMyGame* level = _parentLevel.Get();
    // The tip is for a player who has already seen the tutorial on opening the cafe but has it
    // closed in the save.
    if (records && level && !records->GlobalData().IsCafeOpened() &&
        TutorialCount(VQTutorialID::TutorialID::TaskOpenCafe) > 0) {
        if (IVQPfUIMenuPlaying* hud = level->MenuPlaying())
            hud->GameTip_SetCurrentTip(VQGameTipType::VQTipType::OpenTheCafe);
    }
    VQPfCity* city = _city.Get();
    if (VQPfCharacterPlayer* player = _mainCharacter.Get(); player && city) {
        player->SetPosition(city->GetStartingPosition());
        player->SetHorizontalRotateAngle(city->GetStartingRotationAngle());
    }
    _RefreshTipBoxes();
    VQPfCafe* cafe = city ? city->Cafe() : nullptr;
    if (VQPfSignBoardOpen* sign = cafe ? cafe->OpenSign() : nullptr; sign && records) {
        // Makes the sign agree with the record.
        sign->SetOpened(records->GlobalData().IsCafeOpened(), false);
    }
    _TellDamagedSave();
}

// Tells the player once which saved records were damaged. The list is taken only after the check
// for managers, so a notice that cannot be shown yet stays pending.
void VQTaskMyGameMain::_TellDamagedSave() {
    if (SaveDamageNotice::Pending().empty() || !Managers::HasInstance()) return;
    const std::vector<std::string> files = SaveDamageNotice::Take();
    VQLocaleHandler* locale = VQLocaleHandler::Instance();
    std::string names;
    // The separator goes in front of every name but the first: two files give "A, B".
    for (const std::string& file : files)
        names += (names.empty() ? "" : ", ") + locale->NameOfSaveRecord(file);
    const std::string text = eng::Format(locale->GetLocalizedString(SaveDamageNotice::kNoticeTerm), names);
    eng::Log::Warning(text);
    Managers::Instance()->UtilShowInformMessage(text, kSaveDamageNoticeSeconds);
}

// Opens the cafe up to its last section and prepares each section's desk, tip box and indoor trash
// can.
void VQTaskMyGameMain::_RefreshCafeSections() {
    VQPfCity* city = _city.Get();
    VQPfCafe* cafe = city ? city->Cafe() : nullptr;
    ArchiveCityDataWrapper* records = VQGameManager::CurrentCityData();
    const VQStaticData* tables = Tables();
    VQGameManager* world = World();
    const VQStaticDataCafeSection* sections = tables ? tables->CafeSection() : nullptr;
    if (!Managers::HasInstance() || !cafe || !records || !sections || !world) return;
    VQGameManagerStock* stock = world->Stock();
    VQGameManagerStaff* staff = world->Staff();
    const int last = sections->GetLastCafeSection();
    // Every section is open, and the record says so: the daily rating's cafe-size factor reads it.
    records->GlobalData().SetCurrentCafeSectionLevel(last, true);
    cafe->SetSection(last);
    if (stock) stock->NotifyCafeSectionChanged(cafe);
    const VQStaticDataTipBoxInfo* tipInfo = tables->TipBox();
    // Without the tip table the boxes unlock at cafe level 3: level 2 hides them, level 3 shows
    // them.
    const int unlockLevel = tipInfo ? tipInfo->TipBoxUnlockCafeLevel : 3;
    const bool tipsShown = records->GlobalData().CafeLevel_GetCurrentLevel() >= unlockLevel;
    // Sections are numbered from 1, and last is included.
    for (int s = 1; s <= last; ++s) {
        if (VQPfCashierDeskBase* desk = cafe->GetCashierDeskOfSection(s)) {
            desk->ParentTask = this;
            const VQType type = desk->InteractableType();
            // The opened state is written only if it is missing, so a normal reload leaves the
            // record alone.
            if (!records->GlobalData().CashierDesk_IsOpened(type))
                records->GlobalData().CashierDesk_SetOpened(type, true);
            // A desk registered earlier is not registered again. Each new one starts another job
            // seeker load, since a further desk can matter to who applies.
            if (stock && !stock->CashierDesk_Get(type)) {
                stock->CashierDesk_Register(desk);
                StartRoutine(_CoroutineTryToLoadJobSeekerStaff(kStaffReloadDelay));
            }
            desk->TipBox_Show(tipsShown);
            // The saved amount is set only on boxes that are shown, while the maximum below does
            // not depend on that.
            if (tipsShown) desk->TipBox_SetCurrentTip(records->TipBox().GetTip(type));
            if (tipInfo) desk->TipBox_SetMaxTip(tipInfo->MaxTipBoxAmountOf(type));
        }
        if (VQPfTrashCanBase* can = cafe->GetIndoorTrashCanOfSection(s); can && staff)
            staff->RegisterIndoorTrashCan(can);
    }
    // Uses the section level set above, so it comes after the loop has finished.
    TryToApplyCurrentLightMap(last);
}

// Applies the unlock level to the front, drive-thru and delivery desks, which are fetched from the
// cafe by name and not by section. Without the tip table nothing is changed, as there is no
// fallback level here.
void VQTaskMyGameMain::_RefreshTipBoxes() {
    VQPfCity* city = _city.Get();
    VQPfCafe* cafe = city ? city->Cafe() : nullptr;
    ArchiveCityDataWrapper* records = VQGameManager::CurrentCityData();
    const VQStaticData* tables = Tables();
    const VQStaticDataTipBoxInfo* tipInfo = tables ? tables->TipBox() : nullptr;
    if (!cafe || !records || !tipInfo || !Managers::HasInstance() || !World()) return;
    const bool shown = records->GlobalData().CafeLevel_GetCurrentLevel() >= tipInfo->TipBoxUnlockCafeLevel;
    // Every desk carries a tip box, the delivery counter's included: each follows the one rule.
    VQPfCashierDeskBase* desks[] = {cafe->FrontDesk(), cafe->DriveThruDesk(), cafe->DeliveryDesk()};
    for (VQPfCashierDeskBase* desk : desks) {
        // A cafe may lack any of the three desks.
        if (!desk) continue;
        // The desk's own type keys both the tip and the (cosmetic) maximum.
        const VQType type = desk->InteractableType();
        desk->TipBox_Show(shown);
        desk->TipBox_SetMaxTip(tipInfo->MaxTipBoxAmountOf(type));
        if (shown) desk->TipBox_SetCurrentTip(records->TipBox().GetTip(type));
    }
}

}  // namespace cafe
