// Lookups of the stock registry: where customers queue and buy, which machine makes a drink,
// where to sit, what to clean and which box to carry.
#include <algorithm>

#include "game/core/hub/Managers.h"
#include "game/core/util/UtilShuffler.h"
#include "game/data/static/VQStaticData.h"
#include "game/world/desks/VQPfFrontDesk.h"
#include "game/world/machines/VQPfBeverageMachineBase.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/mechanics/VQCustomerWaitLine.h"
#include "game/world/objects/VQPfContainerBox.h"
#include "game/world/objects/VQPfContainerSpace.h"
#include "game/world/shelves/VQPfPlateBase.h"
#include "game/world/shelves/VQPfPlateContainer.h"
#include "game/world/tables/VQPfTableBase.h"

namespace cafe {

using VQType = VQInteractableType::VQType;
using VQRecipeType = VQInteractableType::VQRecipeType;

namespace {

// Given to the shuffle of the table list, which keeps customers from always trying the tables in
// map order.
constexpr int kShuffleSwaps = 5;

using MachineCache = eng::OrderedMap<uint64_t, eng::Ref<VQPfBeverageMachineBase>>;

// A missing line counts as nobody waiting, so a plate without one ranks as the least busy.
int OccupiedPoints(const VQCustomerWaitLine* line) {
    return line ? line->GetCurrentOccuypingPointCount() : 0;
}

// Tells furniture from stock: the carry searches pass over a filled box whose content belongs to
// one of these four kinds.
bool IsFurniture(VQType type) {
    return VQInteractableType::IsInteractableKindInventoryPlateContainer(type) ||
           VQInteractableType::IsInteractableKindBeverageMachine(type) ||
           VQInteractableType::IsInteractableKindInventoryTable(type) ||
           VQInteractableType::IsInteractableKindInventoryDecorator(type);
}

// The box must not be null. A box without a container space reports None.
VQType ContentOf(const VQPfContainerBox* box) {
    const VQPfContainerSpace* space = box->ContainerSpace();
    return space ? space->CurrentInventoryItemType() : VQType::None;
}

}  // namespace

// Picks the desk with the fewest occupied places among those whose line has room. The comparison
// is strict, so ties keep the desk met first: counts of 3, 1 and 1 select the second desk.
VQPfFrontDesk* VQGameManagerStock::CashierDesk_GetFrontDeskForCustomer() const {
    VQPfFrontDesk* best = nullptr;
    int bestCount = 0;
    for (const eng::Ref<VQPfFrontDesk>& ref : _frontDeskCache) {
        VQPfFrontDesk* desk = ref.Get();
        if (!desk) continue;
        VQCustomerWaitLine* line = desk->WaitLine();
        if (!line || line->IsFull()) continue;
        // A desk that no beverage machine serves is passed over even when its line is empty, so
        // that no customer queues where no drink can be made.
        if (!HasBeverageMachineForCashierDesk(desk->InteractableType())) continue;
        const int count = line->GetCurrentOccuypingPointCount();
        if (!best || count < bestCount) {
            best = desk;
            bestCount = count;
        }
    }
    return best;
}

// Looks up the single ingredient of the recipe, gathers the plates that hold it and returns the
// one whose container has the fewest customers waiting.
VQPfPlateBase* VQGameManagerStock::FindPlateForRecipe(VQRecipeType recipe, bool excludeFullWaitLine) const {
    const VQStaticDataRecipeInfo* table =
        VQStaticData::HasInstance() ? VQStaticData::Instance()->RecipeInfo() : nullptr;
    const auto* row = table ? table->RecipeInfoOf(recipe) : nullptr;
    // A recipe with several ingredients, or none, cannot be taken straight from one plate, so it
    // gives null.
    if (!row || row->Ingredients.size() != 1) return nullptr;
    const auto& line = row->Ingredients.front();
    if (line.IngredientType == VQType::None || line.IngredientCount <= 0) return nullptr;

    std::vector<VQPfPlateBase*> candidates;
    for (VQPfPlateBase* plate : _allStockSelfSellableCache.ToList()) {
        if (plate->GetCurrentStockType() != line.IngredientType) continue;
        VQPfPlateContainer* container = plate->PlateContainerRef.Get();
        // A plate without a container passes; one whose container is not valid is dropped.
        if (container && !container->IsValid()) continue;
        // The flag only asks for a line to queue in; a full line is waited out by the customer.
        if (excludeFullWaitLine && !plate->WaitLine()) continue;
        candidates.push_back(plate);
    }
    if (candidates.empty()) return nullptr;
    // The count is that of the container's line, so plates in one container tie. On a tie the
    // first candidate wins: counts of 2, 0 and 0 select the second plate.
    auto waiting = [](VQPfPlateBase* plate) {
        VQPfPlateContainer* container = plate->PlateContainerRef.Get();
        return OccupiedPoints(container ? container->WaitLine() : nullptr);
    };
    return *std::min_element(candidates.begin(), candidates.end(),
                             [&](VQPfPlateBase* a, VQPfPlateBase* b) { return waiting(a) < waiting(b); });
}

VQPfPriceTag* VQGameManagerStock::FindPriceTagForPlate(VQRecipeType recipe) const {
    // False, because a plate needs no wait line to have a price tag. The tag comes from the least
    // busy plate, so repeated calls can return different tags as the queues change.
    VQPfPlateBase* plate = FindPlateForRecipe(recipe, false);
    return plate ? plate->PriceTag_GetTag() : nullptr;
}

VQPfPriceTag* VQGameManagerStock::FindPriceTagForBeverageMachine(VQType machineType) const {
    const MachineCache* cache = nullptr;
    if (machineType == VQType::CoffeeMachine_CoffeeMachine)
        cache = &_coffeeMachineCache;
    else if (machineType == VQType::Juicer_Juicer)
        cache = &_juiceMachineCache;
    else if (machineType == VQType::Blender_Blender)
        cache = &_blenderMachineCache;
    if (!cache) return nullptr;
    // Entry 0 of the first live machine of that kind answers for all of them; later machines are
    // not compared.
    for (const auto& [id, ref] : *cache)
        if (VQPfBeverageMachineBase* machine = ref.Get()) return machine->GetPriceTagForMenu(0);
    return nullptr;
}

VQPfBeverageMachineBase* VQGameManagerStock::FindNearestUnoccupiedBeverageMachineFor(
    VQType desk, eng::Vector3 position, VQRecipeType recipe) const {
    const MachineCache* cache = nullptr;
    if (VQInteractableType::IsRecipeTypeCoffee(recipe))
        cache = &_coffeeMachineCache;
    else if (VQInteractableType::IsRecipeTypeJuice(recipe))
        cache = &_juiceMachineCache;
    else if (VQInteractableType::IsRecipeTypeBlender(recipe))
        cache = &_blenderMachineCache;
    // A recipe that is not coffee, juice or blender has no machine to look for.
    if (!cache) return nullptr;
    std::vector<VQPfBeverageMachineBase*> candidates;
    for (const auto& [id, ref] : *cache)
        if (VQPfBeverageMachineBase* m = ref.Get(); m && m->CashierDesk_CanWork(desk))
            candidates.push_back(m);
    // Sorted nearest first, so the loop below can stop at the first free machine. With machines at
    // 2, 5 and 9 and the nearest one occupied, the one at 5 is returned.
    std::sort(candidates.begin(), candidates.end(),
              [position](VQPfBeverageMachineBase* a, VQPfBeverageMachineBase* b) {
                  return eng::Math::Distance(a->Position(), position) <
                         eng::Math::Distance(b->Position(), position);
              });
    for (VQPfBeverageMachineBase* m : candidates)
        if (!m->IsRelocating() && m->CanOccupy()) return m;
    return nullptr;
}

bool VQGameManagerStock::TryOccupyTableByCustomer(IVQPfNPCCustomer* customer, VQPfTableBase*& table,
                                                  int& chairIndex) {
    // Both outputs are reset before anything can fail, so a false result leaves null and -1 and no
    // value from an earlier call.
    table = nullptr;
    chairIndex = -1;
    std::vector<VQPfTableBase*> tables;
    for (const auto& [id, ref] : _tableCache)
        tables.push_back(ref.Get());
    if (tables.empty()) return false;
    // Only the local list of pointers is shuffled; the cache keeps its order. Null pointers may be
    // among them and are skipped in the loop.
    UtilShuffler::ShuffleList(tables, kShuffleSwaps);
    for (VQPfTableBase* t : tables) {
        if (!t || t->IsRelocating()) continue;
        // A fresh local for each attempt, so an index written by a table that refused never
        // reaches the caller.
        int chair = -1;
        // The table checks and claims the chair in one call, so a true result needs no second
        // step.
        if (t->TryOccupyTableForCustomer(customer, chair)) {
            table = t;
            chairIndex = chair;
            return true;
        }
    }
    return false;
}

void VQGameManagerStock::UnoccupyCustomerFromTable(VQPfTableBase* table, int chairIndex,
                                                   IVQPfNPCCustomer* customer) {
    if (table) table->UnOccupyCustomer(chairIndex, customer);
}

// Takes the first table in map order that names a chair to clean which staff can occupy. Only the
// one chair each table names is considered; if staff cannot occupy it, the search moves to the
// next table.
bool VQGameManagerStock::FindTableToClean(VQPfTableBase*& table, int& chairIndex) const {
    table = nullptr;
    chairIndex = -1;
    for (const auto& [id, ref] : _tableCache) {
        VQPfTableBase* t = ref.Get();
        if (!t || t->IsRelocating()) continue;
        const int chair = t->GetChairIndexToClean();
        if (chair < 0 || !t->Staff_CanOccupy(chair)) continue;
        table = t;
        chairIndex = chair;
        return true;
    }
    return false;
}

// Unlike FindTableToClean, this does not ask whether the table is being moved or whether staff can
// occupy the chair. An unknown ID gives -1, and a negative index means nothing to clean.
int VQGameManagerStock::FindChairToClean(uint64_t tableID) const {
    const auto* ref = _tableCache.Find(tableID);
    VQPfTableBase* t = ref ? ref->Get() : nullptr;
    return t ? t->GetChairIndexToClean() : -1;
}

// Neither the reservation nor CanPickUp is checked, so the box may already be promised to a
// carrier.
VQPfContainerBox* VQGameManagerStock::FindContainerBoxWith(VQType stockType) const {
    for (const auto& [id, ref] : _containerBoxCaches) {
        VQPfContainerBox* box = ref.Get();
        if (!box || !box->ContainerSpace()) continue;
        // The type alone is not enough: a box whose space still names this stock but which is
        // empty is refused.
        if (ContentOf(box) == stockType && !box->IsEmptyBox()) return box;
    }
    return nullptr;
}

VQPfContainerBox* VQGameManagerStock::FindEmptyContainerBoxWith() const {
    for (const auto& [id, ref] : _containerBoxCaches) {
        VQPfContainerBox* box = ref.Get();
        if (box && box->ContainerSpace() && box->IsEmptyBox()) return box;
    }
    return nullptr;
}

// Reservations and room on the plates are ignored here, so this can be true while
// FindContainerBoxToCarry returns null.
bool VQGameManagerStock::HasContainerBoxTocarry() const {
    for (const auto& [id, ref] : _containerBoxCaches) {
        VQPfContainerBox* box = ref.Get();
        if (!box || !box->CanPickUp()) continue;
        if (box->IsEmptyBox() || !IsFurniture(ContentOf(box))) return true;
    }
    return false;
}

// Sorts the boxes that can be picked up into filled and empty ones, then tries filled ones first,
// so stock reaches the plates before empty boxes are dealt with. The box returned is reserved,
// which makes the next caller get another one.
VQPfContainerBox* VQGameManagerStock::FindContainerBoxToCarry() {
    std::vector<VQPfContainerBox*> empty;
    std::vector<VQPfContainerBox*> withStock;
    for (const auto& [id, ref] : _containerBoxCaches) {
        VQPfContainerBox* box = ref.Get();
        if (!box || !box->CanPickUp() || !box->ContainerSpace()) continue;
        // Emptiness is tested before content, so an empty box qualifies even if its space still
        // names a furniture type.
        if (box->IsEmptyBox())
            empty.push_back(box);
        else if (!IsFurniture(ContentOf(box)))
            withStock.push_back(box);
    }
    for (VQPfContainerBox* box : withStock) {
        if (!box->CanPickUp() || box->IsBoxReserved()) continue;
        // Stock that no plate can take now is left unreserved, so it can be chosen later when room
        // appears.
        if (!FindPlateToFillWith(ContentOf(box), false)) continue;
        // Reserved before it is returned. None of these lookups lifts the reservation, so whoever
        // receives the box is responsible for it.
        box->SetIsBoxReserved(true);
        return box;
    }
    for (VQPfContainerBox* box : empty) {
        if (!box->CanPickUp() || box->IsBoxReserved()) continue;
        box->SetIsBoxReserved(true);
        return box;
    }
    return nullptr;
}

// Walks the containers in map order and their plates by index, and returns the first plate that
// fits, not the nearest or the emptiest.
VQPfPlateBase* VQGameManagerStock::FindPlateToFillWith(VQType stockType, bool findTotalyEmptyPlate) const {
    if (!VQStaticData::HasInstance()) return nullptr;
    const auto* inventory = VQStaticData::Instance()->InventoryItemInfo();
    if (!inventory) return nullptr;
    for (const auto& [id, ref] : _plateContainerCaches) {
        VQPfPlateContainer* container = ref.Get();
        if (!container || !container->IsValid()) continue;
        for (int i = 0; i < container->GetPlateCount(); ++i) {
            VQPfPlateBase* plate = container->GetPlateOf(i);
            // The static table decides whether this stock may lie on this type of plate; whether
            // there is room is asked separately below.
            if (!plate || !inventory->CanPlaceInStorage(stockType, plate->InteractableType())) continue;
            if (findTotalyEmptyPlate && !plate->IsContainerSpaceEmpty()) continue;
            // Needed with either flag value: a plate of the right type can still refuse the item,
            // for instance when it holds other stock or is full.
            if (plate->CanPushItemInSpace(stockType)) return plate;
        }
    }
    return nullptr;
}

// Lists the stock types that some recipe uses and that a plate in the cafe is able to hold by its
// type. How full the plates are plays no part, so a listed type may still find no room in
// FindPlateToFillWith.
std::vector<VQInteractableType::VQType> VQGameManagerStock::FindAllStockPlacableOnPlate() const {
    if (!VQStaticData::HasInstance() || !Managers::HasInstance()) return {};
    const auto* recipes = VQStaticData::Instance()->RecipeInfo();
    const auto* inventory = VQStaticData::Instance()->InventoryItemInfo();
    if (!recipes || !inventory) return {};
    std::vector<VQType> usable;
    // Both bounds are inclusive: with 10002 and 19998, those two values pass while 10001 and 19999
    // are rejected.
    auto consider = [&](VQType type, int lo, int hi) {
        if (int(type) < lo || int(type) > hi || !recipes->HasRecipeUsingIngredient(type)) return;
        usable.push_back(type);
    };
    // Food is considered before items, and the result keeps that order.
    for (VQType t : VQInteractableType::GetAllInventoryTypeFood())
        consider(t, 10002, 19998);
    for (VQType t : VQInteractableType::GetAllInventoryTypeItem())
        consider(t, 20001, 29998);
    std::vector<VQType> out;
    for (VQType type : usable) {
        bool placeable = false;
        for (const auto& [id, ref] : _plateContainerCaches) {
            VQPfPlateContainer* container = ref.Get();
            if (!container) continue;
            // The loop condition ends the plate scan at the first match, and the break after it
            // ends the container scan, so each type is added once at most per listing.
            for (int i = 0; i < container->GetPlateCount() && !placeable; ++i)
                if (VQPfPlateBase* plate = container->GetPlateOf(i))
                    placeable = inventory->CanPlaceInStorage(type, plate->InteractableType());
            if (placeable) break;
        }
        if (placeable) out.push_back(type);
    }
    return out;
}

}  // namespace cafe
