/*
 * Keeps the prices the player has set and works out a default for recipes without one. Looking up
 * a price tries the stored entry first and falls back on the recipe and inventory tables. The
 * setters create a missing entry as they go and save on request. The file holds the acquired
 * menus, then the price records, then the reserved block, and loading depends on that order.
 */
#include "game/data/archive/cafe/ArchiveCityDataMenuPrice.h"

#include "game/data/archive/framework/ArchiveCodec.h"
#include "game/data/archive/framework/ArchiveLinks.h"

namespace cafe {

float ArchiveCityDataMenuPrice::GetPriceOf(VQRecipeType menu) const {
    const VQMenuPriceInfo* info = _menuPrices.Find(menu);
    return info ? info->CurrentPrice : GetDefaultPriceOf(menu);
}

float ArchiveCityDataMenuPrice::GetDefaultPriceOf(VQRecipeType menu) const {
    if (menu == VQRecipeType::None) return 0;
    const IArchiveStaticLookup* tables = ArchiveLinks::StaticLookup();
    if (!tables) return 0;
    const auto recipe = tables->RecipeInfoOf(menu);
    if (!recipe || recipe->Ingredients.empty()) return 0;
    float sum = 0;
    for (const auto& ingredient : recipe->Ingredients) {
        // Skipped before the table lookup, so a free ingredient needs no inventory row.
        if (VQInteractableType::IsFreeFoodIngredient(ingredient.IngredientType)) continue;
        const auto row = tables->InventoryInfoItemOf(ingredient.IngredientType);
        // One unknown ingredient makes the whole price 0 instead of a sum that leaves its cost
        // out.
        if (!row) return 0;
        sum += row->UnitPrice * float(ingredient.IngredientCount);
    }
    // Two units at 1.5 and one at 2 make 5; with an additional 1 and a multiplier of 1.2 the price
    // is 7.2.
    return (sum + recipe->RecipeAdditionalIngredientPrice) * tables->GlobalMarketPriceMultiplier();
}

int ArchiveCityDataMenuPrice::GetPreviousMaxPaidEnergy(VQRecipeType menu) const {
    const VQMenuPriceInfo* info = _menuPrices.Find(menu);
    return info ? info->PreviousMaxPaidEnergy : 0;
}

void ArchiveCityDataMenuPrice::SetPriceOf(VQRecipeType menu, float price, bool updateArchive) {
    // Indexing creates the entry if there is none, and from then on IsPriceSet is true for this
    // menu.
    VQMenuPriceInfo& info = _menuPrices[menu];
    info.CurrentPrice = price;
    // The peak stays when the price drops: setting 4 and then 3 leaves 3 as the current price and
    // 4 as the peak.
    if (price > info.PreviousMaxPrice) info.PreviousMaxPrice = price;
    if (updateArchive) Save();
}

void ArchiveCityDataMenuPrice::AddPaidEnergyOf(VQRecipeType menu, int paidEnergy, bool updateArchive) {
    // Adds up and does not compare: a stored 3 and a paid 5 give 8.
    _menuPrices[menu].PreviousMaxPaidEnergy += paidEnergy;
    if (updateArchive) Save();
}

void ArchiveCityDataMenuPrice::AcquireMenu(VQRecipeType menu, bool updateArchive) {
    if (menu == VQRecipeType::None) return;
    _menuAcquired.Set(menu, 0);
    if (updateArchive) Save();
}

void ArchiveCityDataMenuPrice::UtilTryUnlockAllDefaultMenu(bool updateArchive) {
    // Without the tables or the recipe list nothing is acquired and nothing saved, so the call can
    // be repeated once they are there.
    if (!ArchiveLinks::StaticLookup()) return;
    if (VQInteractableType::GetAllRecipeTypes().empty()) return;
    const auto& defaults = VQInteractableType::GetAllDefaultAcquiredMenus();
    bool changed = false;
    for (VQRecipeType menu : defaults) {
        if (IsMenuAcquired(menu)) continue;
        AcquireMenu(menu, false);
        changed = true;
    }
    if (changed && updateArchive) Save();
}

void ArchiveCityDataMenuPrice::_OnClear() {
    _menuAcquired.Clear();
    _menuPrices.Clear();
}

bool ArchiveCityDataMenuPrice::_OnLoad(eng::BinaryReader& r) {
    if (!ReadHeader(r, _signature, _version)) return false;
    if (!ArchiveCodec::GetMap(r, _menuAcquired)) return false;
    // The smallest record is 16 bytes: 4 for the menu key and 12 for two floats and an int32.
    const bool prices = r.ReadItems(4 + 12, [&](eng::BinaryReader& in) {
        VQRecipeType menu{};
        VQMenuPriceInfo info;
        if (!in.ReadEnum(menu) || !in.ReadFloat(info.CurrentPrice) || !in.ReadFloat(info.PreviousMaxPrice) ||
            !in.ReadInt32(info.PreviousMaxPaidEnergy)) {
            return false;
        }
        _menuPrices.Set(menu, info);
        return true;
    });
    return prices && ArchiveCodec::GetAll(r, _reserved);
}

bool ArchiveCityDataMenuPrice::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, _version);
    ArchiveCodec::PutMap(w, _menuAcquired);
    w.WriteInt32(int32_t(_menuPrices.Count()));
    // The field order here must match the reads in _OnLoad, or a price would be taken for another
    // value.
    for (const auto& [menu, info] : _menuPrices) {
        w.WriteEnum(menu);
        w.WriteFloat(info.CurrentPrice);
        w.WriteFloat(info.PreviousMaxPrice);
        w.WriteInt32(info.PreviousMaxPaidEnergy);
    }
    ArchiveCodec::PutAll(w, _reserved);
    return true;
}

}  // namespace cafe
