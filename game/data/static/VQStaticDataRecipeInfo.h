#pragma once
// The menu recipes with their ingredients and licence prices, and which recipes a stock can make.
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/data/static/VQStaticDataBase.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class IVQTaskTexts;

class VQStaticDataRecipeInfo : public VQStaticDataBase {
public:
    using VQType = VQInteractableType::VQType;
    using VQRecipeType = VQInteractableType::VQRecipeType;

    struct VQStaticRecipeInfoIngredient {
        VQType IngredientType = VQType::None;
        int IngredientCount = 1;
    };
    struct VQStaticRecipeInfoData {
        VQRecipeType RecipeType = VQRecipeType::None;
        int UnlockCafeLevel = 1;
        std::string RecipeIcon;
        std::vector<VQStaticRecipeInfoIngredient> Ingredients;
        float RecipeAdditionalIngredientPrice = 0.f;
        float RecipeAcquiringPrice = 1.f;
    };
    using Row = VQStaticRecipeInfoData;
    // Answers whether the current cafe counts a recipe as acquired; set by whoever owns the records.
    using MenuAcquiredQuery = std::function<bool(VQRecipeType)>;

    void SetRows(std::vector<std::optional<Row>> rows);
    const std::vector<std::optional<Row>>& Recipes() const { return _recipes; }
    void SetMenuAcquiredQuery(MenuAcquiredQuery query) { _isMenuAcquired = std::move(query); }

    void InitializeData() override { _VerifyCache(); }

    // Null for a missing recipe or one without ingredients.
    const Row* RecipeInfoOf(VQRecipeType recipe) const;
    // The recipe that is this one item alone (a cake sold as it lies); None otherwise.
    VQRecipeType RecipeTypeByOneItem(VQType type) const;
    // Water and ice are always there; every other ingredient needs its count in `retainingStocks`.
    template <class StockMap>
    bool HasAllStockForRecipe(VQRecipeType recipe, const StockMap* retainingStocks) const;
    // In row order; empty when none can be made.
    template <class StockMap>
    std::vector<VQRecipeType> GetAvailableRecipes(const StockMap* stocks) const;
    bool HasRecipeUsingIngredient(VQType ingredient) const;
    // Acquired recipes using the ingredient, in the order its set was filled; empty when none.
    std::vector<VQRecipeType> GetAvailableRecipeWithIngredient(VQType ingredient) const;
    // Null when no recipe uses it.
    const std::vector<VQRecipeType>* GetAllRecipesUsingIngredient(VQType ingredient) const;
    // The recipes' names joined by ", " in order; empty for a null or empty set. The first form
    // names them through the game's localisation front end.
    static std::string UtilRecipeListToString(const std::vector<VQRecipeType>* recipes);
    static std::string UtilRecipeListToString(const std::vector<VQRecipeType>* recipes,
                                              const IVQTaskTexts& texts);

private:
    void _VerifyCache() const;

    std::vector<std::optional<Row>> _recipes;
    MenuAcquiredQuery _isMenuAcquired;
    mutable std::optional<std::unordered_map<VQRecipeType, Row>> _recipeInfoCache;
    mutable std::unordered_map<VQType, VQRecipeType> _recipeWithOneItemCache;
    mutable std::unordered_map<VQType, std::vector<VQRecipeType>> _ingredientRecipeCache;
};

template <class StockMap>
bool VQStaticDataRecipeInfo::HasAllStockForRecipe(VQRecipeType recipe,
                                                  const StockMap* retainingStocks) const {
    _VerifyCache();
    if (_recipeInfoCache->empty() || retainingStocks == nullptr || retainingStocks->empty()) return false;
    if (recipe == VQRecipeType::None) return false;
    const Row* row = RecipeInfoOf(recipe);
    if (row == nullptr) return false;
    for (const auto& ingredient : row->Ingredients) {
        if (VQInteractableType::IsFreeFoodIngredient(ingredient.IngredientType)) continue;
        auto it = retainingStocks->find(ingredient.IngredientType);
        if (it == retainingStocks->end() || it->second < ingredient.IngredientCount) return false;
    }
    return true;
}

template <class StockMap>
std::vector<VQInteractableType::VQRecipeType> VQStaticDataRecipeInfo::GetAvailableRecipes(
    const StockMap* stocks) const {
    std::vector<VQRecipeType> result;
    if (stocks == nullptr || stocks->empty()) return result;
    for (const auto& row : _recipes) {
        if (row && HasAllStockForRecipe(row->RecipeType, stocks)) result.push_back(row->RecipeType);
    }
    return result;
}

}  // namespace cafe
