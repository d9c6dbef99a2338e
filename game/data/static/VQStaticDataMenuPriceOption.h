#pragma once
// The multipliers that turn a recipe's cost into its lowest, highest and market menu price.
#include <optional>
#include <unordered_map>
#include <vector>

#include "game/data/static/VQStaticDataBase.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class VQStaticDataMenuPriceOption : public VQStaticDataBase {
public:
    using VQRecipeType = VQInteractableType::VQRecipeType;

    // A per-recipe override of the three global multipliers; a new row is all zero.
    struct _VQMenuPriceInfoData {
        VQRecipeType RecipeType = VQRecipeType::None;
        float MinPriceMultiplier = 0.f;
        float MaxPriceMultiplier = 0.f;
        float MarketPriceMultiplier = 0.f;
    };
    using Row = _VQMenuPriceInfoData;

    float GlobalMinPriceMultiplier = 1.f;
    float GlobalMaxPriceMultiplier = 8.f;
    float GlobalMarketPriceMultiplier = 2.f;

    void SetRows(std::vector<Row> rows);
    const std::vector<Row>& Rows() const { return _menuPriceData; }

    float MinPriceOf(VQRecipeType recipe, float totalCost) const;
    float MaxPriceOf(VQRecipeType recipe, float totalCost) const;
    float MarketPriceOf(VQRecipeType recipe, float totalCost) const;

private:
    const Row* _Find(VQRecipeType recipe) const;

    std::vector<Row> _menuPriceData;
    mutable std::unordered_map<VQRecipeType, Row> _menuPriceCache;
    mutable bool _cachePriceVerified = false;
};

}  // namespace cafe
