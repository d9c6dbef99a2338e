/*
 * Multiplies a recipe's total cost by a minimum, maximum or market factor and rounds the result as
 * money. The price methods ask _Find for an override row and fall back to the global factors.
 * SetRows only marks the cache stale; the next lookup rebuilds it.
 */
#include "game/data/static/VQStaticDataMenuPriceOption.h"

#include "game/core/helpers/AfxGlobal.h"

namespace cafe {

void VQStaticDataMenuPriceOption::SetRows(std::vector<Row> rows) {
    _menuPriceData = std::move(rows);
    _menuPriceCache.clear();
    _cachePriceVerified = false;
}

const VQStaticDataMenuPriceOption::Row* VQStaticDataMenuPriceOption::_Find(VQRecipeType recipe) const {
    if (!_cachePriceVerified) {
        _menuPriceCache.clear();
        for (const auto& row : _menuPriceData) {
            // With duplicate recipes the last row wins.
            if (row.RecipeType != VQRecipeType::None) _menuPriceCache[row.RecipeType] = row;
        }
        _cachePriceVerified = true;
    }
    auto it = _menuPriceCache.find(recipe);
    return it == _menuPriceCache.end() ? nullptr : &it->second;
}

float VQStaticDataMenuPriceOption::MinPriceOf(VQRecipeType recipe, float totalCost) const {
    const Row* row = _Find(recipe);
    // A row overrides all three factors, so one it omits counts as 0.
    return AfxGlobal::RoundMoney((row ? row->MinPriceMultiplier : GlobalMinPriceMultiplier) * totalCost);
}

float VQStaticDataMenuPriceOption::MaxPriceOf(VQRecipeType recipe, float totalCost) const {
    const Row* row = _Find(recipe);
    // Without a row, cost 10 gives 8 * 10 = 80 before rounding.
    return AfxGlobal::RoundMoney((row ? row->MaxPriceMultiplier : GlobalMaxPriceMultiplier) * totalCost);
}

float VQStaticDataMenuPriceOption::MarketPriceOf(VQRecipeType recipe, float totalCost) const {
    const Row* row = _Find(recipe);
    return AfxGlobal::RoundMoney((row ? row->MarketPriceMultiplier : GlobalMarketPriceMultiplier) *
                                 totalCost);
}

}  // namespace cafe
