// The stock registry's recipe side: which recipes the stock on the plates can make, and what a
// customer, a car or a delivery order asks for.
#include <algorithm>
#include <unordered_map>

#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/RandomGenerator.h"
#include "game/core/hub/Managers.h"
#include "game/core/util/UtilShuffler.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/static/VQStaticData.h"
#include "game/world/machines/VQPfBeverageMachineBase.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/shelves/VQPfPlateBase.h"

namespace cafe {

namespace {

using VQType = VQInteractableType::VQType;
using VQRecipeType = VQInteractableType::VQRecipeType;
using MachineCache = eng::OrderedMap<uint64_t, eng::Ref<VQPfBeverageMachineBase>>;

// Passed to both UtilShuffler calls in this file, so the choice of extra items and the final order
// of a basket are mixed with the same setting.
constexpr int kShuffleSwaps = 5;

// An empty list gives None, which callers must test before adding the pick to an order. The list
// size is passed as the upper bound and the result is used directly as an index, so this relies on
// GetRange never returning that bound.
VQRecipeType PickOne(const std::vector<VQRecipeType>& list) {
    if (list.empty()) return VQRecipeType::None;
    return list[size_t(RandomGenerator::Instance().GetRange(0, int(list.size())))];
}

// Adds to the end of out without clearing it, so one vector can gather machines from several
// caches. References whose object is gone are skipped, and a desk of None matches nothing.
void AppendMachinesFor(const MachineCache& cache, VQType desk, std::vector<VQPfBeverageMachineBase*>& out) {
    if (desk == VQType::None) return;
    for (const auto& [id, ref] : cache)
        if (VQPfBeverageMachineBase* m = ref.Get(); m && m->CashierDesk_CanWork(desk)) out.push_back(m);
}

// Uses the same test as AppendMachinesFor but stops at the first match and builds no list, which
// suits the order choice that needs just a yes or no per machine kind.
bool AnyMachineFor(const MachineCache& cache, VQType desk) {
    if (desk == VQType::None) return false;
    for (const auto& [id, ref] : cache)
        if (VQPfBeverageMachineBase* m = ref.Get(); m && m->CashierDesk_CanWork(desk)) return true;
    return false;
}

}  // namespace

// ---- plate sets and the refresh -------------------------------------------------------------------

void VQGameManagerStock::NotifyPurchasableItemChanged(VQPfPlateBase* plate, bool refreshRetainingStock) {
    if (!plate) return;
    const VQType type = plate->GetCurrentStockType();
    // The plate leaves both sets first because its previous type is not known here. Without this,
    // a plate that went from an ingredient to a self-sellable item would sit in both sets and be
    // counted twice; one that became empty would stay listed.
    _allStockIngredientCache.Remove(plate);
    _allStockSelfSellableCache.Remove(plate);
    if (type != VQType::None) {
        if (VQInteractableType::IsInteractableKindFoodIngredient(type))
            _allStockIngredientCache.Add(plate);
        else
            _allStockSelfSellableCache.Add(plate);
    }
    if (refreshRetainingStock) RefreshAvailableStockAndRecipe();
}

// Rebuilds the totals and the four recipe lists from nothing, so no entry survives from stock that
// has been sold. It reads the two plate sets, which means NotifyPurchasableItemChanged must have
// filed a plate before its stock can count.
void VQGameManagerStock::RefreshAvailableStockAndRecipe() {
    _allStocksCache.Clear();
    for (const WeakSet<VQPfPlateBase>* plates : {&_allStockIngredientCache, &_allStockSelfSellableCache}) {
        for (VQPfPlateBase* plate : plates->ToList()) {
            const VQType type = plate->GetCurrentStockType();
            const int count = plate->GetContainingStockCount();
            if (type == VQType::None || count <= 0) continue;
            // Sums plates that hold the same type: with 3 on one plate and 4 on another, the first
            // pass stores 0 + 3 and the second 3 + 4 = 7.
            _allStocksCache.Set(type, _allStocksCache.GetOr(type, 0) + count);
        }
    }

    _availableCoffeeRecipesCache.clear();
    _availableJuiceRecipesCache.clear();
    _availableBlenderRecipesCache.clear();
    _availableEtcRecipesCache.clear();
    const VQStaticDataRecipeInfo* table =
        VQStaticData::HasInstance() ? VQStaticData::Instance()->RecipeInfo() : nullptr;
    // Without the recipe table the four lists stay empty, yet listeners are still told at the end,
    // since the old lists are gone in that case too.
    if (table) {
        ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
        std::unordered_map<VQType, int> totals;
        // The recipe table takes its input as a standard unordered map, so the totals are copied
        // over from the registry's own map type.
        for (const auto& [type, count] : _allStocksCache)
            totals[type] = count;
        RecipeList seen;
        for (VQRecipeType recipe : table->GetAvailableRecipes(&totals)) {
            // A recipe the table returns twice must enter a list once; a second copy would double
            // its chance in PickOne and could put it twice in one basket.
            if (recipe == VQRecipeType::None || std::find(seen.begin(), seen.end(), recipe) != seen.end())
                continue;
            seen.push_back(recipe);
            // Stock alone is not enough: the recipe must also be acquired on the current cafe's
            // menu. With no current cafe this filter is skipped and the recipe is accepted.
            if (cafe && !cafe->MenuPrice().IsMenuAcquired(recipe)) continue;
            if (VQInteractableType::IsRecipeTypeCoffee(recipe))
                _availableCoffeeRecipesCache.push_back(recipe);
            else if (VQInteractableType::IsRecipeTypeJuice(recipe))
                _availableJuiceRecipesCache.push_back(recipe);
            else if (VQInteractableType::IsRecipeTypeBlender(recipe))
                _availableBlenderRecipesCache.push_back(recipe);
            else
                _availableEtcRecipesCache.push_back(recipe);
        }
    }
    // Raised after all four lists are filled, so a listener that queries them sees the finished
    // result. It fires even when the lists came out the same as before.
    OnAvailableRecipeChanged();
}

bool VQGameManagerStock::HasStockInCafe() const {
    return !_availableCoffeeRecipesCache.empty() || !_availableJuiceRecipesCache.empty() ||
           !_availableBlenderRecipesCache.empty() || !_availableEtcRecipesCache.empty();
}

// Stricter than HasStockInCafe: a drink counts only when the cache for its machine kind has an
// entry, while the remaining recipes need no machine. It does not ask which desk a machine serves.
bool VQGameManagerStock::HasRecipeToPurchase() const {
    if (!_availableEtcRecipesCache.empty()) return true;
    if (!_availableCoffeeRecipesCache.empty() && !_coffeeMachineCache.Empty()) return true;
    if (!_availableJuiceRecipesCache.empty() && !_juiceMachineCache.Empty()) return true;
    return !_availableBlenderRecipesCache.empty() && !_blenderMachineCache.Empty();
}

// ---- machines per desk ----------------------------------------------------------------------------

std::vector<VQPfBeverageMachineBase*> VQGameManagerStock::FindBeverageMachineForCashierDesk(
    VQType desk) const {
    // The result is ordered coffee, juice, then blender machines, and is empty when the desk is
    // None or no machine works for it.
    std::vector<VQPfBeverageMachineBase*> machines;
    AppendMachinesFor(_coffeeMachineCache, desk, machines);
    AppendMachinesFor(_juiceMachineCache, desk, machines);
    AppendMachinesFor(_blenderMachineCache, desk, machines);
    return machines;
}

bool VQGameManagerStock::HasBeverageMachineForCashierDesk(VQType desk) const {
    return AnyMachineFor(_coffeeMachineCache, desk) || AnyMachineFor(_juiceMachineCache, desk) ||
           AnyMachineFor(_blenderMachineCache, desk);
}

// ---- the order choice -----------------------------------------------------------------------------

VQGameManagerStock::RecipeList VQGameManagerStock::GetNextCustomerPurchaseRecipe(VQType desk,
                                                                                 bool chooseDrinkOnly) {
    const RecipeList& coffees = _availableCoffeeRecipesCache;
    const RecipeList& juices = _availableJuiceRecipesCache;
    const RecipeList& smoothies = _availableBlenderRecipesCache;
    const RecipeList& others = _availableEtcRecipesCache;
    // A drink group counts as zero when no machine of its kind works for this desk, however many
    // of its recipes are in stock. These counts, not the list sizes, drive the chances below.
    const int nc = AnyMachineFor(_coffeeMachineCache, desk) ? int(coffees.size()) : 0;
    const int nj = AnyMachineFor(_juiceMachineCache, desk) ? int(juices.size()) : 0;
    const int ns = AnyMachineFor(_blenderMachineCache, desk) ? int(smoothies.size()) : 0;
    const int no = int(others.size());
    const int total = no + nc + nj + ns;
    if (total <= 0) return {};

    int maxAtOnce = 3;
    if (const VQStaticDataCafeOption* options = VQGameManager::CafeOption())
        maxAtOnce = options->CustomerMaxPurchasableRecipeAtOnce;
    const int m = std::min(total, maxAtOnce);
    // Draws a basket size from 1 to m, about evenly. With m = 3 the value is 1 + 2.99 * r: r = 0.2
    // gives 1.598, so 1; r = 0.5 gives 2.495, so 2; r = 0.9 gives 3.691, so 3. The 0.99 keeps the
    // result below m + 1 even at r = 1.
    const int n = int(1.f + (float(m) + 0.99f - 1.f) * RandomGenerator::Instance().value());
    if (n <= 0) return {};
    // Matters when the configured maximum is 0: the draw can still give 1 at r = 0, and this
    // brings it back to 0 places.
    int k = std::min(n, m);

    float pCoffee = 0.f, pJuice = 0.f, pSmoothie = 0.f;
    // The chances depend on what competes. Without coffee, juice and smoothie get 0.7 each; coffee
    // as the sole drink gets 0.9, or 1 if there is nothing else to buy; coffee beside another
    // drink gets 0.7 and the others 0.5. The rolls are independent, so the chances need not add up
    // to 1, and an order can come out empty.
    if (nc == 0) {
        pJuice = nj > 0 ? 0.7f : 0.f;
        pSmoothie = ns > 0 ? 0.7f : 0.f;
    } else if (nj == 0 && ns == 0) {
        pCoffee = no == 0 ? 1.f : 0.9f;
    } else {
        pCoffee = 0.7f;
        pJuice = nj > 0 ? 0.5f : 0.f;
        pSmoothie = ns > 0 ? 0.5f : 0.f;
    }
    const float pOther = no > 0 ? 1.f : 0.f;

    // One pass over the groups, each guarded by the places left: at most one drink of a kind.
    RecipeList order;
    // Receives the full list even when no machine serves the desk, so a chance of 0 is what keeps
    // such a drink out. A place is used up only when a recipe is really added.
    auto drawDrink = [&](float p, const RecipeList& list) {
        if (k <= 0 || !AfxGlobal::CheckProbability(p)) return;
        const VQRecipeType pick = PickOne(list);
        if (pick == VQRecipeType::None) return;
        order.push_back(pick);
        --k;
    };
    drawDrink(pCoffee, coffees);
    drawDrink(pJuice, juices);
    drawDrink(pSmoothie, smoothies);
    // Other items fill whatever places the drinks left. With k = 3 and two drinks drawn, k is 1
    // here and one item is added.
    if (k > 0 && !chooseDrinkOnly && AfxGlobal::CheckProbability(pOther)) {
        // Taking the first entries of a shuffled index list, instead of drawing repeatedly, keeps
        // one basket from naming the same item twice.
        const std::vector<int> indices = UtilShuffler::GetShuffledListInt(0, no, kShuffleSwaps);
        for (int i = 0; i < std::min(k, no); ++i) {
            const VQRecipeType recipe = others[size_t(indices[size_t(i)])];
            if (recipe != VQRecipeType::None) order.push_back(recipe);
        }
    }
    // Drinks were added first and in a fixed sequence; mixing hides that from whoever reads the
    // order.
    if (order.size() > 1) UtilShuffler::ShuffleList(order, kShuffleSwaps);
    return order;
}

// Replaces a waiting customer's order. The taught drink wins even over an empty current order, but
// needs a machine of its kind working for this desk; stock is not checked for it. Otherwise an
// empty order stays empty, and a filled one is redrawn with drinks only, without regard to its
// contents.
VQGameManagerStock::RecipeList VQGameManagerStock::RefreshFrontRecipeFrom(VQType desk,
                                                                          const RecipeList& currentRecipes) {
    // During the checkout lesson the customer asks for the very drink the lesson teaches.
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    if (cafe && VQStaticData::HasInstance())
        if (const VQStaticDataTaskInfo* tasks = VQStaticData::Instance()->TaskInfo())
            if (const VQStaticTaskInfoData* task = tasks->TaskOf(cafe->Task().GetCurrentWorkingTaskIndex());
                task && task->TaskType == VQTaskType::VQTask::Task_CheckoutCustomer &&
                task->TargetRecipeType != VQRecipeType::None) {
                const VQRecipeType target = task->TargetRecipeType;
                if ((VQInteractableType::IsRecipeTypeCoffee(target) &&
                     AnyMachineFor(_coffeeMachineCache, desk)) ||
                    (VQInteractableType::IsRecipeTypeJuice(target) &&
                     AnyMachineFor(_juiceMachineCache, desk)) ||
                    (VQInteractableType::IsRecipeTypeBlender(target) &&
                     AnyMachineFor(_blenderMachineCache, desk)))
                    return {target};
            }
    if (currentRecipes.empty()) return {};
    return GetNextCustomerPurchaseRecipe(desk, true);
}

// Updates visible tags on self-sellable plates that show this menu. Ingredient plates are not
// visited, and without a current cafe there is no price to read.
void VQGameManagerStock::NotifyMenuPriceChanged(VQRecipeType menu) {
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    if (!cafe) return;
    const float price = cafe->MenuPrice().GetPriceOf(menu);
    for (VQPfPlateBase* plate : _allStockSelfSellableCache.ToList())
        if (plate->PriceTag_IsVisible() && plate->PriceTag_GetCurrentSellingMenuType() == menu)
            plate->PriceTag_SetPrice(price);
}

VQGameManagerStock::RecipeList VQGameManagerStock::GetNextCustomerFrontPurchaseRecipe(
    VQType /*cashierDeskType*/, int maxCount) {
    if (maxCount <= 0) return {};
    // For a single place the groups share it: with all three in stock coffee gets 1/2, juice 1/4
    // and smoothie the remaining 1/4. With more places coffee and juice are certain if in stock,
    // so maxCount = 2 gives those two and 3 adds a smoothie.
    const float p = maxCount == 1 ? 0.5f : 1.f;
    RecipeList order;
    int left = maxCount;
    bool complete = false;
    if (AfxGlobal::CheckProbability(p))
        if (const VQRecipeType coffee = PickOne(_availableCoffeeRecipesCache); coffee != VQRecipeType::None) {
            order.push_back(coffee);
            if (left == 1)
                complete = true;
            else
                --left;
        }
    if (!complete && AfxGlobal::CheckProbability(p))
        if (const VQRecipeType juice = PickOne(_availableJuiceRecipesCache); juice != VQRecipeType::None) {
            order.push_back(juice);
            complete = left == 1;
        }
    // No roll here: the smoothie takes the place still open. If its list is empty the order stays
    // as it is, possibly empty.
    if (!complete)
        if (const VQRecipeType smoothie = PickOne(_availableBlenderRecipesCache);
            smoothie != VQRecipeType::None)
            order.push_back(smoothie);
    if (order.size() > 1) UtilShuffler::ShuffleList(order, kShuffleSwaps);
    return order;
}

// Judges by the saved stock records of the current cafe, not by the plate sets used elsewhere in
// this file, and looks at neither the menu nor the machines. A recipe with no row or no
// ingredients is not purchasable.
bool VQGameManagerStock::IsRecipePurchasable(VQRecipeType recipe) const {
    if (recipe == VQRecipeType::None) return false;
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    const VQStaticDataRecipeInfo* table =
        VQStaticData::HasInstance() ? VQStaticData::Instance()->RecipeInfo() : nullptr;
    if (!cafe || !table) return false;
    const VQStaticDataRecipeInfo::Row* row = table->RecipeInfoOf(recipe);
    if (!row || row->Ingredients.empty()) return false;
    for (const auto& line : row->Ingredients) {
        // A None type marks the end of the used ingredient entries, so anything after it is
        // ignored.
        if (line.IngredientType == VQType::None) break;
        // Counts down over all saved plates. Needing 2 with plates of 1 and 3 goes 2, 1, -2 and
        // passes; anything above 0 at the end means this ingredient is short and the recipe fails.
        int needed = line.IngredientCount;
        for (const auto& [id, info] : cafe->StockEtc().GetAllStocks()) {
            if (needed <= 0) break;
            if (!info || !VQInteractableType::IsInteractableKindInventoryPlateContainer(info->SelfType))
                continue;
            for (int i = 0; i < info->GetPlateCount() && needed > 0; ++i)
                if (info->GetPlateStockType(i) == line.IngredientType)
                    needed -= info->GetPlateStockItemCount(i);
        }
        if (needed > 0) return false;
    }
    return true;
}

}  // namespace cafe
