/*
 * Tracks what is at each chair of a table in three maps: customers and tray entries by chair
 * index, and staff by object id. A customer takes a chair, PushTrayOn lays a tray there,
 * ChangeTrayToTrash swaps it for trash with a tip, and PopupTrayTrash or RemoveTrayTrash clears
 * the entry. The seat and the tray entry are released separately, and a chair is offered to a new
 * customer only when both are free. CreateTrashTrayAt rebuilds trash from a saved record.
 */
#include "game/world/tables/VQPfTableBase.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/core/hub/Managers.h"
#include "game/core/util/UtilShuffler.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/world/desks/VQPfCustomerTray.h"
#include "game/world/desks/VQPfCustomerTrayTrash.h"
#include "game/world/links/IVQPfNPCCustomer.h"
#include "game/world/links/IVQPfNPCStaffBase.h"
#include "game/world/tables/VQPfTableChairBase.h"

namespace cafe {

namespace {
constexpr int kChairShuffleSwaps = 5;

VQPfCustomerTrayTrash* PopupTrash(eng::Transform* parent) {
    // Null when the hub or its pool is missing. Both callers give up on null before they change
    // the chair's entry.
    if (!Managers::HasInstance() || !Managers::Instance()->ObjectPool()) return nullptr;
    return Managers::Instance()->ObjectPool()->PopupObject<VQPfCustomerTrayTrash>(
        VQObjectPoolItemType::VQPfCustomerTrayTrash, parent);
}

// Local origin, the models of the cups it held, the tip and its place; tappable.
void DressTrash(VQPfCustomerTrayTrash* trash, VQPfTableBase* table, int chairIndex, bool coffeeCup,
                bool glassCup, float cashTip) {
    trash->transform()->SetLocalPosition(eng::Vector3{0});
    trash->transform()->SetLocalRotation(eng::Math::Identity());
    trash->ShowTrashCoffeeCup(coffeeCup);
    trash->ShowTrashGlassCup(glassCup);
    trash->SetCashTip(cashTip);
    // These two fields lead from the trash back to its entry in the table.
    trash->ParentTable = table;
    trash->ParentChairIndex = chairIndex;
    // PopupTrayTrash switches this collider off, so it has to be switched on again for trash that
    // comes back from the pool.
    if (eng::Collider* collider = trash->GetInteractableCollider()) collider->SetEnabled(true);
}
}  // namespace

void VQPfTableBase::_OnAwake() {
    VQPfInventoryItemBase::_OnAwake();
    for (size_t i = 0; i < _allChairs.size(); ++i) {
        const _VQChairPair& pair = _allChairs[i];
        // A gap ends the list: later chairs are never used.
        if (!pair.FoodPoint || !pair.Chair) break;
        // PushTrayOn, CreateTrashTrayAt and the staff calls look chairs up in this cache, so a
        // chair after the gap gets no tray, no trash and no staff.
        _allChairsCache.Set(int(i), pair);
    }
}

bool VQPfTableBase::TryOccupyTableForCustomer(IVQPfNPCCustomer* customer, int& outChairIndex) {
    // Set first, so every failing return leaves -1 with the caller.
    outChairIndex = -1;
    if (!customer || _allChairs.empty()) return false;
    if (GetOccupiedChairCountByCustomer() >= int(_allChairs.size())) return false;
    std::vector<int> candidates;
    for (int i = 0; i < int(_allChairs.size()); ++i) {
        // A chair whose customer has left but whose tray or trash remains is not free. With four
        // chairs, a customer on 0 and trash at 2, the candidates are 1 and 3.
        if (IsChairOccupiedByCustomer(i) || _occupiedTray.Contains(i)) continue;
        candidates.push_back(i);
    }
    if (candidates.empty()) return false;
    if (candidates.size() > 1) UtilShuffler::ShuffleList(candidates, kChairShuffleSwaps);
    outChairIndex = candidates.front();
    // This may overwrite an entry whose customer no longer exists, since such a chair counts as
    // free above.
    _occupiedChairCache.Set(outChairIndex, eng::Ref<IVQPfNPCCustomer>(customer));
    return true;
}

void VQPfTableBase::UnOccupyCustomer(int chairIndex, IVQPfNPCCustomer* customer) {
    const eng::Ref<IVQPfNPCCustomer>* seated = _occupiedChairCache.Find(chairIndex);
    if (!seated) return;
    // Another diner seated since keeps the chair.
    if (*seated && seated->Get() != customer) return;
    // Reached for the customer's own seat and for a stale entry whose customer is gone.
    _occupiedChairCache.Remove(chairIndex);
}

bool VQPfTableBase::IsChairOccupiedBy(int chairIndex, IVQPfNPCCustomer* customer) const {
    const eng::Ref<IVQPfNPCCustomer>* seated = _occupiedChairCache.Find(chairIndex);
    // The null test comes first because a stale entry could otherwise compare equal to a null
    // customer.
    return customer && seated && seated->Get() == customer;
}

bool VQPfTableBase::IsChairOccupiedByCustomer(int chairIndex) const {
    const eng::Ref<IVQPfNPCCustomer>* customer = _occupiedChairCache.Find(chairIndex);
    return customer && *customer;
}

int VQPfTableBase::GetOccupiedChairCountByCustomer() const {
    // Counts live references instead of taking the map's size, because entries of vanished
    // customers can remain in the map.
    int count = 0;
    for (const auto& [index, customer] : _occupiedChairCache) {
        if (customer) ++count;
    }
    return count;
}

VQPfTableChairBase* VQPfTableBase::GetChairAt(int chairIndex) const {
    if (chairIndex < 0 || chairIndex >= int(_allChairs.size())) return nullptr;
    return _allChairs[size_t(chairIndex)].Chair.Get();
}

eng::Transform* VQPfTableBase::GetCustomerSittingPoint(int chairIndex) const {
    VQPfTableChairBase* chair = GetChairAt(chairIndex);
    return chair ? chair->GetSittingPoint() : nullptr;
}

bool VQPfTableBase::PushTrayOn(VQPfCustomerTray* tray, int chairIndex) {
    if (!tray || chairIndex < 0 || chairIndex >= int(_allChairs.size())) return false;
    const _VQChairPair* pair = _allChairsCache.Find(chairIndex);
    if (!pair || !pair->FoodPoint) return false;
    // A tray or trash still lying there is disposed of first; replacing the entry alone would
    // leave it on the table with nothing tracking it.
    if (_VQOccupiedTray* entry = _occupiedTray.Find(chairIndex)) {
        _ReturnEntry(*entry);
        _occupiedTray.Remove(chairIndex);
    }
    // Parented before the reset, so that the reset works relative to the food point.
    tray->transform()->SetParent(pair->FoodPoint.Get(), true);
    tray->DOLocalReset(true, true, true);
    _occupiedTray.Set(chairIndex, _VQOccupiedTray{tray, nullptr, false});
    return true;
}

VQPfInteractableObjectBase* VQPfTableBase::PopupFoodFromTray(int chairIndex) {
    _VQOccupiedTray* entry = _occupiedTray.Find(chairIndex);
    // An entry that holds trash has no tray, so the result is null then as well as for a chair
    // without an entry.
    VQPfCustomerTray* tray = entry ? entry->Tray.Get() : nullptr;
    return tray ? tray->PopupRandomFood() : nullptr;
}

void VQPfTableBase::PushFoodIntoTray(int chairIndex, VQPfInteractableObjectBase* food) {
    _VQOccupiedTray* entry = _occupiedTray.Find(chairIndex);
    VQPfCustomerTray* tray = entry ? entry->Tray.Get() : nullptr;
    if (tray && food) tray->PushItem(food, true);
}

bool VQPfTableBase::ChangeTrayToTrash(int chairIndex, float cashTip, bool updateArchive) {
    _VQOccupiedTray* entry = _occupiedTray.Find(chairIndex);
    VQPfCustomerTray* tray = entry ? entry->Tray.Get() : nullptr;
    if (!tray || entry->TrayTrash) return false;
    const std::vector<VQPfInteractableObjectBase*> items = tray->PeekAllFoods();
    bool coffeeCup = false;
    bool glassCup = false;
    // One cup of a kind is enough: two coffee cups and no juice cup give coffeeCup true and
    // glassCup false.
    for (VQPfInteractableObjectBase* item : items) {
        coffeeCup = coffeeCup || item->InteractableType() == VQType::CustomerCupCoffee;
        glassCup = glassCup || item->InteractableType() == VQType::CustomerCupJuice;
    }
    // The trash takes over the tray's parent, which is the food point set by PushTrayOn.
    VQPfCustomerTrayTrash* trash = PopupTrash(tray->transform()->parent());
    if (!trash) return false;
    DressTrash(trash, this, chairIndex, coffeeCup, glassCup, cashTip);
    *entry = _VQOccupiedTray{nullptr, trash, false};

    // A false result has two meanings: nothing was changed, or the swap was made but updateArchive
    // was set and no city data could be reached.
    bool recorded = true;
    if (updateArchive) {
        ArchiveManager* archive = Managers::HasInstance() ? Managers::Instance()->Archive() : nullptr;
        ArchiveCityDataWrapper* cafe = archive ? archive->CurrentCityData() : nullptr;
        if (cafe) {
            auto record = std::make_shared<ArchiveCityDataTrashData>();
            record->ChairIndex = chairIndex;
            record->TableID = ID();
            record->CashTip = cashTip;
            // All item types are stored, not only cups; CreateTrashTrayAt later works out the cup
            // models from this list.
            for (VQPfInteractableObjectBase* item : items) record->Trashes.push_back(item->InteractableType());
            cafe->TrashInTable().SetTrashInfo(ID(), chairIndex, std::move(record), true);
        } else {
            recorded = false;
        }
    }
    // The tray goes last, because its parent placed the trash and its foods are still read for the
    // record.
    tray->DestroySelf(0.f, 0.f);
    return recorded;
}

bool VQPfTableBase::CreateTrashTrayAt(int chairIndex, const ArchiveCityDataTrashData* trashInfo) {
    // Any existing entry blocks the call, so restored trash is never laid over a tray or over
    // other trash.
    if (!trashInfo || trashInfo->Trashes.empty() || _occupiedTray.Contains(chairIndex)) return false;
    const _VQChairPair* pair = _allChairsCache.Find(chairIndex);
    if (!pair) return false;
    VQPfCustomerTrayTrash* trash = PopupTrash(pair->FoodPoint.Get());
    if (!trash) return false;
    // Gives the same cup flags from the saved types as ChangeTrayToTrash took from the foods.
    const auto holds = [trashInfo](VQType type) {
        return std::find(trashInfo->Trashes.begin(), trashInfo->Trashes.end(), type) != trashInfo->Trashes.end();
    };
    DressTrash(trash, this, chairIndex, holds(VQType::CustomerCupCoffee), holds(VQType::CustomerCupJuice),
               trashInfo->CashTip);
    // Nothing is written to the archive here, since the trash comes from a record.
    _occupiedTray.Set(chairIndex, _VQOccupiedTray{nullptr, trash, false});
    return true;
}

bool VQPfTableBase::HasTrayTrash(int chairIndex) const {
    const _VQOccupiedTray* entry = _occupiedTray.Find(chairIndex);
    return entry && entry->TrayTrash;
}

VQPfCustomerTrayTrash* VQPfTableBase::PeekTrayTrash(int chairIndex) const {
    const _VQOccupiedTray* entry = _occupiedTray.Find(chairIndex);
    return entry ? entry->TrayTrash.Get() : nullptr;
}

bool VQPfTableBase::RemoveTrayTrash(int chairIndex) {
    _VQOccupiedTray* entry = _occupiedTray.Find(chairIndex);
    if (!entry) return false;
    // Disposes of whatever the entry holds, so a tray still in use goes too.
    _ReturnEntry(*entry);
    _occupiedTray.Remove(chairIndex);
    return true;
}

VQPfCustomerTrayTrash* VQPfTableBase::PopupTrayTrash(int chairIndex) {
    _VQOccupiedTray* entry = _occupiedTray.Find(chairIndex);
    if (!entry) return nullptr;
    // Only trash is handed out: a tray in the entry is destroyed and the call then returns null.
    // Unlike RemoveTrayTrash, trash stays alive and passes to the caller.
    if (VQPfCustomerTray* tray = entry->Tray.Get()) tray->DestroySelf(0.f, 0.f);
    // Read before Remove, because entry points into the map and must not be used afterwards.
    VQPfCustomerTrayTrash* trash = entry->TrayTrash.Get();
    _occupiedTray.Remove(chairIndex);
    if (trash) {
        if (eng::Collider* collider = trash->GetInteractableCollider()) collider->SetEnabled(false);
        trash->ShowOutline(false, true);
    }
    return trash;
}

int VQPfTableBase::GetChairIndexToClean() const {
    for (const auto& [index, entry] : _occupiedTray) {
        // Trays still in use and trash already reserved are passed over. The search reserves
        // nothing itself, so without ReserveTableToClean a second call can give the same chair.
        if (entry.TrayTrash && !entry.IsReservedByBusser) return index;
    }
    return -1;
}

bool VQPfTableBase::ReserveTableToClean(int chairIndex) {
    _VQOccupiedTray* entry = _occupiedTray.Find(chairIndex);
    if (!entry) return false;
    // The mark lives in the entry, so it is lost when the entry is replaced or removed.
    entry->IsReservedByBusser = true;
    return true;
}

bool VQPfTableBase::UnreserveTableToClean(int chairIndex) {
    _VQOccupiedTray* entry = _occupiedTray.Find(chairIndex);
    if (!entry) return false;
    entry->IsReservedByBusser = false;
    return true;
}

bool VQPfTableBase::Staff_CanOccupy(int chairIndex) const {
    if (!_allChairsCache.Contains(chairIndex)) return false;
    for (const auto& [id, index] : _occupyingStaffCache) {
        // An id that no longer resolves belongs to staff that is gone and does not block the
        // chair.
        if (index == chairIndex && eng::ObjectTable::Resolve(id)) return false;
    }
    return true;
}

bool VQPfTableBase::Staff_Occupy(IVQPfNPCStaffBase* staff, int chairIndex) {
    eng::Ref<IVQPfNPCStaffBase> ref(staff);
    if (!ref || chairIndex < 0 || !_allChairsCache.Contains(chairIndex)) return false;
    // Staff already registered gets true and keeps the earlier chair: holding chair 0 and asking
    // for chair 2 leaves it at 0. Staff_Unoccupy must come first for a move.
    if (_occupyingStaffCache.Contains(ref.Id())) return true;
    if (!Staff_CanOccupy(chairIndex)) return false;
    _occupyingStaffCache.Set(ref.Id(), chairIndex);
    return true;
}

bool VQPfTableBase::Staff_Unoccupy(IVQPfNPCStaffBase* staff) {
    eng::Ref<IVQPfNPCStaffBase> ref(staff);
    return ref && _occupyingStaffCache.Remove(ref.Id());
}

bool VQPfTableBase::Staff_IsOccupying() const {
    for (const auto& [id, index] : _occupyingStaffCache) {
        // Entries of vanished staff stay in the map, so its size alone would not answer this.
        if (eng::ObjectTable::Resolve(id)) return true;
    }
    return false;
}

void VQPfTableBase::_TurnOnAllNavMeshObstacles(bool turnOn) {
    VQPfInventoryItemBase::_TurnOnAllNavMeshObstacles(turnOn);
    for (const _VQChairPair& pair : _allChairs) {
        // The chair's method takes the same turnOn value as this one, despite its name.
        if (VQPfTableChairBase* chair = pair.Chair.Get()) chair->TurnOfAllNavMeshObstacles(turnOn);
    }
}

void VQPfTableBase::SetInteractable(bool interactable) {
    VQPfInventoryItemBase::SetInteractable(interactable);
    for (const _VQChairPair& pair : _allChairs) {
        if (VQPfTableChairBase* chair = pair.Chair.Get()) chair->SetInteractable(interactable);
    }
}

void VQPfTableBase::Cleanup() {
    VQPfInventoryItemBase::Cleanup();
    // The entries must be emptied before the map is cleared, since the trays and trash are reached
    // through them.
    for (auto& [index, entry] : _occupiedTray) _ReturnEntry(entry);
    _occupiedTray.Clear();
    _occupyingStaffCache.Clear();
    _occupiedChairCache.Clear();
}

void VQPfTableBase::_ReturnEntry(_VQOccupiedTray& entry) {
    if (VQPfCustomerTray* tray = entry.Tray.Get()) tray->DestroySelf(0.f, 0.f);
    if (VQPfCustomerTrayTrash* trash = entry.TrayTrash.Get()) trash->DestroySelf(0.f, 0.f);
    // Only the references are cleared; removing the entry is left to the caller, which lets
    // Cleanup call this while it walks the map.
    entry.Tray = nullptr;
    entry.TrayTrash = nullptr;
}

}  // namespace cafe
