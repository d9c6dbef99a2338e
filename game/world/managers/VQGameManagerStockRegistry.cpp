// The registry part of the stock manager: every placed object by ID, the rebuild of the saved
// cafe from its object records, cashier desks, machine install guides and the bonus crate.
#include "game/world/managers/VQGameManagerStock.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/cafe/ArchiveCityDataID.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/archive/types/VQDataTypeInteractableInfo.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataInventoryItemInfoWrapper.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCafeSection.h"
#include "game/world/delivery/VQPfDeliveryDesk.h"
#include "game/world/desks/VQPfCashierDeskBase.h"
#include "game/world/desks/VQPfDriveThruDesk.h"
#include "game/world/desks/VQPfFrontDesk.h"
#include "game/world/machines/VQPfBeverageMachineBase.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/mechanics/VQPfFurnitureInstallableArea.h"
#include "game/world/objects/VQPfADContainerBox.h"
#include "game/world/objects/VQPfContainerBox.h"
#include "game/world/objects/VQPfContainerSpace.h"
#include "game/world/shelves/VQPfPlateBase.h"
#include "game/world/shelves/VQPfPlateContainer.h"
#include "game/world/tables/VQPfTableBase.h"

namespace cafe {

namespace {

using IT = VQInteractableType;
using VQType = IT::VQType;

// Null when the Managers hub does not exist, so callers check the result before building anything.
ObjectPoolManager* Pool() {
    return Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
}

// Gives a freshly built object its saved identity and pose. The ID must be set before the object
// is registered under it, and the explicit rotation is written after the rotation type so that it
// is the one left standing.
void Place(VQPfInteractableObjectBase* o, const VQDataTypeInteractableInfo& info, eng::Vector3 position,
           eng::Quaternion rotation) {
    o->SetID(info.ItemID);
    o->transform()->SetPosition(position);
    o->SetRotationType(info.RotationType);
    o->transform()->SetRotation(rotation);
}

// Both ends are included.
bool IsInRange(VQType t, int lo, int hi) {
    return int(t) >= lo && int(t) <= hi;
}

using MachineCache = eng::OrderedMap<uint64_t, eng::Ref<VQPfBeverageMachineBase>>;

// Records come from disk: a damaged one must not make the pool build more items than the layout
// they go into can ever hold (the extra ones would be refused anyway).
int CapacityFor(IT::VQContainerSpaceType spaceType, VQType stock) {
    // The stock's own space type is looked up only when the caller has none to give: boxes pass
    // the type of their space, plates pass None. If static data is absent the type stays None and
    // the count for None is returned.
    if (spaceType == IT::VQContainerSpaceType::None && VQStaticData::HasInstance()) {
        if (const auto* inventory = VQStaticData::Instance()->InventoryItemInfo())
            spaceType = inventory->GetSpaceTypeOf(stock);
    }
    return IT::ContainableCountOf(spaceType);
}

}  // namespace

// ---- lookups of the registry itself ---------------------------------------------------------

eng::Transform* VQGameManagerStock::RootInteractableObject() const {
    return _rootInteractableObject.Get();
}

// Null covers two cases: the ID was never registered, or its entry refers to an object that no
// longer exists.
VQPfInteractableObjectBase* VQGameManagerStock::GetInteractableOf(uint64_t id) const {
    const auto* entry = _interactables.Find(id);
    return entry ? entry->Get() : nullptr;
}

// Maps a machine type to the one typed cache that holds it. Null means the type belongs to none of
// the three kinds, so callers test it before storing.
MachineCache* VQGameManagerStock::_MachineCacheOf(VQType machineType) {
    if (IT::IsInteractableKindCoffeeMachine(machineType)) return &_coffeeMachineCache;
    if (IT::IsInteractableKindJuiceMachine(machineType)) return &_juiceMachineCache;
    if (IT::IsInteractableKindBlenderMachine(machineType)) return &_blenderMachineCache;
    return nullptr;
}

// ---- rebuilding saved objects ---------------------------------------------------------------

VQPfContainerBox* VQGameManagerStock::CreateNewContainerBoxAt(const VQDataTypeInteractableInfo& info,
                                                              eng::Vector3 position,
                                                              eng::Quaternion rotation) {
    ObjectPoolManager* pool = Pool();
    if (!pool) return nullptr;
    auto* box = pool->PopupInteractableItem<VQPfContainerBox>(info.SelfType, RootInteractableObject());
    if (!box) return nullptr;
    Place(box, info, position, rotation);
    VQPfContainerSpace* space = box->ContainerSpace();
    // The space type has to be set before the capacity is worked out and before items are pushed,
    // since the capacity is derived from it.
    if (space) space->SetSpaceType(info.ContainerBoxSpaceType);

    // A damaged record cannot ask for more pooled children than the layout has slots.
    const int capacity = space ? CapacityFor(space->SpaceType(), info.ChildType) : 0;
    int taken = 0;
    for (uint64_t childID : info.ChildIDs()) {
        // Counts attempts, not successes, so failed pops and refused items use up the allowance
        // too. With a capacity of 6 and 10 saved IDs, the last 4 are never built. A box without a
        // space has capacity 0, so the loop ends here before space is dereferenced.
        if (taken >= capacity) break;
        ++taken;
        auto* item =
            pool->PopupInteractableItem<VQPfInteractableObjectBase>(info.ChildType, RootInteractableObject());
        if (!item) continue;
        item->SetID(childID);
        // Contents of a box must not be picked up or fall on their own, so both are switched off
        // before the item goes into its slot.
        item->SetInteractable(false);
        item->EnableGravity(false);
        // An item the space refuses would be left loose in the world with a saved ID, so it is
        // destroyed at once.
        if (!space->CanPushItem(item->InteractableType()) || !space->TryToPushInventoryItem(item, false)) {
            item->DestroySelf(0.f, 0.f);
        }
    }

    // Reads the type back from the space rather than from the record, so a box whose items were
    // all refused is judged by what it really holds.
    const VQType content = space ? space->CurrentInventoryItemType() : VQType::None;
    // A box saved as open is shown open only if its content is not something installed at a place;
    // installable content keeps the box closed whatever the record says.
    if (info.IsOpened && !IT::CanInstallInteractableTypeAtPlace(content)) {
        box->OpenBox(false);
    } else {
        box->CloseBox(false);
    }
    if (IsInRange(info.SelfType, 60001, 60107)) {
        box->SetInteractable(true);
        box->EnableGravity(true);
    }
    // Both maps are filled together, so a box found by ID is also found among the boxes. An ID
    // that is already registered keeps its present entry.
    if (!_interactables.Contains(info.ItemID)) {
        _interactables.Set(info.ItemID, box);
        _containerBoxCaches.Set(info.ItemID, box);
    }
    return box;
}

VQPfPlateContainer* VQGameManagerStock::CreateOrAddPlateContainerAt(const VQDataTypeInteractableInfo& info,
                                                                    eng::Vector3 position,
                                                                    eng::Quaternion rotation,
                                                                    bool refreshRetainingStock) {
    ObjectPoolManager* pool = Pool();
    VQPfPlateContainer* container = nullptr;
    // Reuses the container already registered under this ID, in which case its position and
    // rotation are left alone and the saved stock is added to its plates. The exact type
    // comparison is what makes the static_cast below valid; an object of another type is not
    // reused, and its entry is replaced at the end.
    if (const auto* existing = _interactables.Find(info.ItemID)) {
        VQPfInteractableObjectBase* o = existing->Get();
        if (o && typeid(*o) == typeid(VQPfPlateContainer)) container = static_cast<VQPfPlateContainer*>(o);
    }
    if (!container) {
        // The pool is required only for building a new container. An existing one can still be
        // returned without it, with no stock added.
        if (!pool) return nullptr;
        container = pool->PopupInteractableItem<VQPfPlateContainer>(info.SelfType, RootInteractableObject());
        if (!container) return nullptr;
        Place(container, info, position, rotation);
        container->SetIsValid(true);
    }

    for (const auto& [plateIndex, plateInfo] : info.PlateData()) {
        VQPfPlateBase* plate = container->GetPlateOf(plateIndex);
        if (!plate) {
            // The container is still built and registered with the plates it has: left out, it
            // would stand in the world unmovable while its other plates' stock stayed on sale.
            eng::Log::Warning(
                eng::Format("plate container {0} has no plate {1}; that plate's saved stock is dropped",
                            info.ItemID, plateIndex));
            continue;
        }
        if (!plateInfo || !pool) continue;
        const VQType stock = info.GetPlateStockType(plateIndex);
        // The saved count is capped by what the stock's space type can hold: a record claiming 500
        // items on a layout of 8 builds 8. A count of zero or less builds none.
        const int count = std::min(info.GetPlateStockItemCount(plateIndex),
                                   CapacityFor(IT::VQContainerSpaceType::None, stock));
        for (int i = 0; i < count; ++i) {
            auto* item =
                pool->PopupInteractableItem<VQPfInteractableObjectBase>(stock, RootInteractableObject());
            if (!item) continue;
            // The item takes its saved ID before it is pushed, so the plate receives it with its
            // final identity.
            item->SetID(info.GetPlateStockItemIDOf(plateIndex, i));
            // Passes refreshRetainingStock on to the plate with each item. A refused item is
            // destroyed so that it does not remain outside any plate.
            if (!plate->PushInventoryItemInContainerSpace(item, false, refreshRetainingStock))
                item->DestroySelf(0.f, 0.f);
        }
    }
    _interactables.Set(info.ItemID, container);
    _plateContainerCaches.Set(info.ItemID, container);
    return container;
}

bool VQGameManagerStock::CreateNewInventoryAt(const VQDataTypeInteractableInfo& info, eng::Vector3 position,
                                              eng::Quaternion rotation) {
    // An ID that is already registered counts as success and nothing is built, so repeating the
    // call does not duplicate furniture. The new pose is not applied to the existing object.
    if (_interactables.Contains(info.ItemID)) return true;
    ObjectPoolManager* pool = Pool();
    if (!pool) return false;
    const VQType type = info.SelfType;
    if (IT::IsInteractableKindBeverageMachine(type)) {
        auto* machine = pool->PopupInteractableItem<VQPfBeverageMachineBase>(type, RootInteractableObject());
        if (!machine) return false;
        Place(machine, info, position, rotation);
        machine->SetIsValid(true);
        machine->SetInteractable(true);
        _interactables.Set(info.ItemID, machine);
        // A machine goes into the ID map and its typed cache. The recipe side looks only at the
        // typed caches, so a machine missing there would never make its drinks available.
        if (MachineCache* cache = _MachineCacheOf(type)) cache->Set(info.ItemID, machine);
        if (ArchiveCityDataWrapper* city = VQGameManager::CurrentCityData()) {
            // Which desks a machine serves is kept in the saved stock data under the machine's ID,
            // not in its own record, so it is restored here. Until then CashierDesk_CanWork has no
            // saved desks to go by.
            if (const auto* desks = city->StockEtc().BeverageMachine_GetAllWorkingCashierDesk(info.ItemID)) {
                for (const auto& [desk, unused] : *desks)
                    machine->CashierDesk_AddWorkingCashierDesk(desk);
            }
        }
        return true;
    }
    if (IT::IsInteractableKindInventoryTable(type)) {
        auto* table = pool->PopupInteractableItem<VQPfTableBase>(type, RootInteractableObject());
        if (!table) return false;
        Place(table, info, position, rotation);
        table->SetIsValid(true);
        table->SetInteractable(true);
        _interactables.Set(info.ItemID, table);
        _tableCache.Set(info.ItemID, table);
        return true;
    }
    // Types that are neither machine nor table get an entry in the ID map and no typed cache.
    // Their interactable state is not set here, unlike the two cases above.
    auto* other = pool->PopupInteractableItem<VQPfInteractableObjectBase>(type, RootInteractableObject());
    if (!other) return false;
    Place(other, info, position, rotation);
    other->SetIsValid(true);
    _interactables.Set(info.ItemID, other);
    return true;
}

// ---- registration and removal ---------------------------------------------------------------

bool VQGameManagerStock::AddOrUpdateInstallableInventoryItem(VQPfInteractableObjectBase* item,
                                                             bool enableInteractable,
                                                             bool parentingAtManager) {
    // Takes an object that already exists in the world, in contrast to the Create methods that
    // build from a record. Calling it again for the same ID overwrites the entries, which is how
    // an update works.
    if (!eng::IsAlive(item)) return false;
    if (parentingAtManager) item->transform()->SetParent(RootInteractableObject(), true);
    item->RevertRendererMaterialToOriginal();
    item->SetInteractable(enableInteractable);
    item->SetIsValid(true);
    // The object must already carry its final ID, because every map below is keyed by it.
    const uint64_t id = item->ID();
    _interactables.Set(id, item);
    const VQType type = item->InteractableType();
    if (IT::IsInteractableKindInventoryPlateContainer(type)) {
        // The typed caches hold the concrete component, so it is fetched from the object. If the
        // component is absent, the object remains reachable by ID only.
        if (auto* container = item->GetComponent<VQPfPlateContainer>())
            _plateContainerCaches.Set(id, container);
    } else if (IT::IsInteractableKindBeverageMachine(type)) {
        if (auto* machine = item->GetComponent<VQPfBeverageMachineBase>()) {
            if (MachineCache* cache = _MachineCacheOf(type)) cache->Set(id, machine);
        }
    } else if (IT::IsInteractableKindInventoryTable(type)) {
        if (auto* table = item->GetComponent<VQPfTableBase>()) _tableCache.Set(id, table);
    }
    return true;
}

bool VQGameManagerStock::RemoveInteractableObject(uint64_t id, float durationEffect, bool destroyObject) {
    bool found = false;
    std::vector<VQPfInteractableObjectBase*> faded;
    // The same object can sit in the ID map and in a typed cache, so it may be reached twice in
    // one removal. The list of objects already handled makes sure DestroySelf runs once for each,
    // and interaction is switched off before the fade begins.
    auto fadeOnce = [&faded, durationEffect](VQPfInteractableObjectBase* o) {
        if (!o || std::find(faded.begin(), faded.end(), o) != faded.end()) return;
        faded.push_back(o);
        o->SetInteractable(false);
        o->DestroySelf(0.f, durationEffect);
    };
    if (const auto* entry = _interactables.Find(id)) {
        found = true;
        // The object is read through the entry before Remove, since the entry pointer leads into
        // the map and must not be used afterwards.
        if (destroyObject) fadeOnce(entry->Get());
        _interactables.Remove(id);
        _containerBoxCaches.Remove(id);
        _plateContainerCaches.Remove(id);
    }
    for (auto* cache : {&_coffeeMachineCache, &_juiceMachineCache, &_blenderMachineCache}) {
        if (const auto* machine = cache->Find(id)) {
            found = true;
            fadeOnce(machine->Get());
            cache->Remove(id);
            // An ID is filed under one machine kind, so the search stops at the first hit;
            // stopping also avoids touching the entry after its removal.
            break;
        }
    }
    if (const auto* table = _tableCache.Find(id)) {
        found = true;
        fadeOnce(table->Get());
        _tableCache.Remove(id);
    }
    // True if the ID was in any of the maps, even when the object behind the entry had already
    // gone.
    return found;
}

// Despite the name, the choice is not random: it takes the first valid container in map order, and
// in it the lowest plate index that yields an item. On success the outputs tell which plate lost
// the item; on failure they stay 0 and -1.
bool VQGameManagerStock::RemoveStockInRandomPlate(VQType stockType, uint64_t& plateContainerID,
                                                  int& plateIndex) {
    plateContainerID = 0;
    plateIndex = -1;
    if (stockType == VQType::None) return false;
    for (const auto& [id, ref] : _plateContainerCaches) {
        VQPfPlateContainer* container = ref.Get();
        if (!container || !container->IsValid()) continue;
        for (int i = 0; i < container->GetPlateCount(); ++i) {
            VQPfPlateBase* plate = container->GetPlateOf(i);
            if (!plate || plate->GetCurrentStockType() != stockType) continue;
            VQPfInteractableObjectBase* item =
                plate->PopupInventoryItemInContainerSpace(RootInteractableObject(), true, true);
            // A plate may report the right type and still give no item; the search then moves on
            // to the next plate.
            if (!item) continue;
            plateContainerID = id;
            plateIndex = i;
            item->DestroySelf(0.5f, 0.5f);
            // Returns straight after the pop, so one call removes one item and the loops do not go
            // on over plates that have just changed.
            return true;
        }
    }
    return false;
}

VQPfTableBase* VQGameManagerStock::GetTableOf(uint64_t tableID) const {
    const auto* table = _tableCache.Find(tableID);
    return table ? table->Get() : nullptr;
}

void VQGameManagerStock::NotifyCafeSectionChanged(VQPfCafe* cafe) {
    ArchiveCityDataWrapper* city = VQGameManager::CurrentCityData();
    if (!city || !cafe) return;
    VQPfCafeSection* section = cafe->GetCurrentCafeSection();
    VQPfFurnitureInstallableArea* wall = section ? section->InstallAreaWall() : nullptr;
    if (!wall) return;
    // Objects on the extension wall store a position relative to that wall, so when the section
    // changes their world position has to be worked out again from the current one. Rotation is
    // left as it is, and records without a live object are skipped.
    for (const auto& [id, info] : city->StockEtc().GetAllStocks()) {
        if (!info || !info->IsPlacedOnExtensionWall) continue;
        const auto* entry = _interactables.Find(id);
        VQPfInteractableObjectBase* o = entry ? entry->Get() : nullptr;
        if (o) o->transform()->SetPosition(wall->LocalPositionToWorld(info->Position()));
    }
}

void VQGameManagerStock::NotifyCafeServiceOpened(DescriptorElement::VQCafeServiceType /*service*/,
                                                 VQPfCafe* /*cafe*/) {}

// ---- cashier desks and machine install guides -------------------------------------------------

void VQGameManagerStock::CashierDesk_Register(VQPfCashierDeskBase* desk) {
    if (!eng::IsAlive(desk)) return;
    for (VQPfFurnitureInstallableArea* area : desk->InstallableAreaForBeverageMachine()) {
        // The vector is walked by the guide methods and the companion set answers whether an area
        // is already known. Both are updated together, so registering a desk twice does not list
        // its areas twice.
        if (!area || _beverageMachineInstallableAreaCacheMap.Contains(area)) continue;
        const auto& machines = IT::GetAllInteractableBeverageMachineTypes();
        // An area that accepts no beverage machine type at all is left out, so the nearest-area
        // search cannot return it.
        const bool acceptsMachine = std::any_of(machines.begin(), machines.end(), [area](VQType t) {
            return area->CanInteractableTypeBeInstalled(t);
        });
        if (!acceptsMachine) continue;
        _beverageMachineInstallableAreaCache.push_back(area);
        _beverageMachineInstallableAreaCacheMap.Add(area);
    }
    const VQType type = desk->InteractableType();
    // The latest desk of a type replaces the earlier one here, while the front, delivery and
    // drive-thru caches below keep the desk they already have.
    _cashierDesksCache.Set(type, desk);
    if (IT::IsInteractableTypeFrontDesk(type)) {
        auto* front = desk->GetComponent<VQPfFrontDesk>();
        // Compares types, not pointers, so there is one live front desk per type. References to
        // desks that no longer exist are passed over and do not block a replacement.
        const bool listed = std::any_of(_frontDeskCache.begin(), _frontDeskCache.end(),
                                        [type](const auto& d) { return d && d->InteractableType() == type; });
        if (front && !listed) _frontDeskCache.push_back(front);
    } else if (IT::IsInteractableTypeDeliveryDesk(type)) {
        // An existing delivery desk is kept; the reference tests false once its desk is gone, and
        // then the next one registered takes over. The drive-thru desk works the same way.
        if (!_deliveryDeskCache) _deliveryDeskCache = desk->GetComponent<VQPfDeliveryDesk>();
    } else if (IT::IsInteractableTypeDriveThruDesk(type)) {
        if (!_driveThruDeskCache) _driveThruDeskCache = desk->GetComponent<VQPfDriveThruDesk>();
    }
}

VQPfCashierDeskBase* VQGameManagerStock::CashierDesk_Get(VQType deskType) const {
    const auto* desk = _cashierDesksCache.Find(deskType);
    return desk ? desk->Get() : nullptr;
}

VQPfDriveThruDesk* VQGameManagerStock::CashierDesk_GetDriveThruDeskForCustomer() const {
    return _driveThruDeskCache.Get();
}

VQPfDeliveryDesk* VQGameManagerStock::CashierDesk_GetDeliveryDesk() const {
    return _deliveryDeskCache.Get();
}

// Lights up the areas that accept this machine's type. While guides are showing, further calls do
// nothing, even for a different machine, so Hide must come first.
void VQGameManagerStock::InstallAreaForBeverageMachine_Show(VQPfBeverageMachineBase* machine) {
    if (!machine || _beverageMachineInstallableAreaCache.empty() || _installAreaForBeverageMachineShowing)
        return;
    for (const auto& area : _beverageMachineInstallableAreaCache) {
        if (area && area->CanInteractableTypeBeInstalled(machine->InteractableType())) area->ShowGuide(true);
    }
    // Set even if no area matched, so the pair of Show and Hide stays balanced for the caller.
    _installAreaForBeverageMachineShowing = true;
}

void VQGameManagerStock::InstallAreaForBeverageMachine_Hide() {
    if (_beverageMachineInstallableAreaCache.empty() || !_installAreaForBeverageMachineShowing) return;
    // Turns off all areas, not just the matching ones, since the machine that was passed to Show
    // is not remembered.
    for (const auto& area : _beverageMachineInstallableAreaCache) {
        if (area) area->ShowGuide(false);
    }
    _installAreaForBeverageMachineShowing = false;
}

// Measures to all live areas without asking which machine types they accept, so a caller with a
// given machine still has to check that. Null means there is no live area.
VQPfFurnitureInstallableArea* VQGameManagerStock::InstallAreaGetNearestFrom(eng::Vector3 position) const {
    VQPfFurnitureInstallableArea* nearest = nullptr;
    float best = 0.f;
    for (const auto& ref : _beverageMachineInstallableAreaCache) {
        VQPfFurnitureInstallableArea* area = ref.Get();
        if (!area) continue;
        const float d = eng::Math::Distance(area->transform()->position(), position);
        // The first live area is taken whatever its distance, so the starting value of best is
        // never compared. On a tie the earlier area stays.
        if (!nearest || d < best) {
            nearest = area;
            best = d;
        }
    }
    return nearest;
}

// ---- bonus crate ------------------------------------------------------------------------------

void VQGameManagerStock::CreateNewADContainerBoxAt(VQType productType, int productCount,
                                                   eng::Transform* spawn, float duration) {
    // One crate at a time: a request made while a crate exists is dropped, not queued.
    if (productType == VQType::None || !spawn || _adContainerBox) return;
    ObjectPoolManager* pool = Pool();
    if (!pool) return;
    auto* crate = pool->PopupObject<VQPfADContainerBox>(VQObjectPoolItemType::VQPfADContainerBoxItem,
                                                        RootInteractableObject());
    if (!crate) return;
    crate->transform()->SetPositionAndRotation(spawn->position(), spawn->rotation());
    crate->transform()->SetLocalScale(eng::Vector3{1});
    crate->ShowBox(productType, productCount);
    // Adding 0.99 before the cut to int rounds up to whole seconds: 30 stays 30, since 30.99 is
    // cut, and 30.5 becomes 31. A crate with time left therefore does not show 0 too early.
    crate->SetRemainedTime(int(duration + 0.99f));
    _adContainerBox = crate;
    _adContainerBoxDuration = duration;
    _adContainerBoxElapsed = 0.f;
}

bool VQGameManagerStock::HasADContainerBoxInMap() const {
    return bool(_adContainerBox);
}

void VQGameManagerStock::TryToPauseADContainerBoxTime() {
    // Without a crate a pause request is ignored, so it cannot carry over to a crate spawned
    // later.
    if (_adContainerBox) _adContainerBoxPaused = true;
}

void VQGameManagerStock::TryToResumeADContainerBoxTime() {
    _adContainerBoxPaused = false;
}

// Resets the timer and the pause flag together with the crate, so the next one starts running from
// zero. It may be called with no crate present.
void VQGameManagerStock::TryToClearADContainerBox() {
    if (VQPfADContainerBox* crate = _adContainerBox.Get()) crate->DestroySelf(0.f, 0.f);
    _adContainerBox = nullptr;
    _adContainerBoxDuration = 0.f;
    _adContainerBoxElapsed = 0.f;
    _adContainerBoxPaused = false;
}

void VQGameManagerStock::_OnUpdate() {
    if (!IsGameStarted()) return;
    VQPfADContainerBox* crate = _adContainerBox.Get();
    if (!crate || _adContainerBoxPaused) return;
    // Time is added only while the game runs, a crate exists and it is not paused, so a pause
    // costs the player no seconds.
    _adContainerBoxElapsed += eng::Time::deltaTime();
    // Shows the time left, rounded up as at creation: with a duration of 10 and 9.5 elapsed, 0.5 +
    // 0.99 = 1.49 gives 1. On the frame that reaches 10 it gives 0 and the crate is then cleared.
    crate->SetRemainedTime(int(_adContainerBoxDuration - _adContainerBoxElapsed + 0.99f));
    if (_adContainerBoxElapsed >= _adContainerBoxDuration) TryToClearADContainerBox();
}

// ---- end of game and end of day -------------------------------------------------------------

void VQGameManagerStock::_ForgetCashierDesks() {
    _cashierDesksCache.Clear();
    _frontDeskCache.clear();
    _driveThruDeskCache = nullptr;
    _deliveryDeskCache = nullptr;
}

void VQGameManagerStock::_ClearRegistryCaches() {
    _interactables.Clear();
    _containerBoxCaches.Clear();
    _plateContainerCaches.Clear();
    _coffeeMachineCache.Clear();
    _juiceMachineCache.Clear();
    _blenderMachineCache.Clear();
    // Must come before the area list is emptied. Hide returns early on an empty list, which would
    // leave the guides lit and the showing flag set, and Show would then refuse to work in the
    // next game.
    InstallAreaForBeverageMachine_Hide();
    _beverageMachineInstallableAreaCache.clear();
    _beverageMachineInstallableAreaCacheMap.Clear();
    _tableCache.Clear();
    _allStockIngredientCache.Clear();
    _allStockSelfSellableCache.Clear();
    _allStocksCache.Clear();
    // The recipe lists are emptied directly, without raising OnAvailableRecipeChanged.
    _availableCoffeeRecipesCache.clear();
    _availableJuiceRecipesCache.clear();
    _availableBlenderRecipesCache.clear();
    _availableEtcRecipesCache.clear();
    TryToClearADContainerBox();
}

void VQGameManagerStock::_OnStopGame() {
    _ForgetCashierDesks();
    // The objects are collected and the map is emptied before anything is destroyed, so a
    // DestroySelf that reaches back into the registry cannot disturb a loop over it.
    std::vector<VQPfInteractableObjectBase*> objects;
    for (const auto& [id, ref] : _interactables) {
        if (ref) objects.push_back(ref.Get());
    }
    _interactables.Clear();
    for (VQPfInteractableObjectBase* o : objects)
        o->DestroySelf(0.f, 0.f);
    // The typed caches would otherwise keep pointing at the objects just destroyed.
    _ClearRegistryCaches();
}

// Unlike _OnStopGame, which destroys every registered object, this runs Cleanup on each and then
// spares those with a default ID.
void VQGameManagerStock::Cleanup() {
    // Listeners are dropped first, so nothing that happens while objects are cleaned up is
    // reported to them.
    OnAvailableRecipeChanged.Clear();
    _ForgetCashierDesks();
    // Holds references instead of raw pointers: if cleaning one object destroys another in the
    // list, that entry reads as null when its turn comes and is skipped.
    std::vector<eng::Ref<VQPfInteractableObjectBase>> objects;
    for (const auto& [id, ref] : _interactables)
        objects.push_back(ref);
    for (const auto& ref : objects) {
        VQPfInteractableObjectBase* o = ref.Get();
        if (!o) continue;
        o->Cleanup();
        // Objects with a default ID stay in the world after their Cleanup. Their entries still go
        // with the caches below, so they must be registered again before they can be found by ID.
        if (!ArchiveCityDataID::IsDefaultID(o->ID())) o->DestroySelf(0.f, 0.f);
    }
    _ClearRegistryCaches();
}

}  // namespace cafe
