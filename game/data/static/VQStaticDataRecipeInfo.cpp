/*
 * Answers recipe queries from three indexes derived from the rows: by recipe, by sole ingredient
 * and by used ingredient. _VerifyCache fills all three in one pass, and SetRows drops them so that
 * the next demand rebuilds them. The queries by used ingredient read their index without building
 * it, so InitializeData or a lookup that builds the indexes has to run first after SetRows.
 */
#include "game/data/static/VQStaticDataRecipeInfo.h"

#include <algorithm>

#include "game/core/helpers/VQLocaleHandler.h"
#include "game/data/vocabulary/IVQTaskTexts.h"

namespace cafe {

void VQStaticDataRecipeInfo::SetRows(std::vector<std::optional<Row>> rows) {
    _recipes = std::move(rows);
    // Row pointers from RecipeInfoOf and list pointers from GetAllRecipesUsingIngredient point
    // into these maps, so they dangle after this call.
    _recipeInfoCache.reset();
    _recipeWithOneItemCache.clear();
    _ingredientRecipeCache.clear();
}

void VQStaticDataRecipeInfo::_VerifyCache() const {
    if (_recipeInfoCache) return;
    // Emplacing an empty map marks the indexes as built even when no row qualifies, so the scan is
    // not repeated.
    _recipeInfoCache.emplace();
    for (const auto& row : _recipes) {
        if (!row || row->RecipeType == VQRecipeType::None || row->Ingredients.empty()) continue;
        for (const auto& ingredient : row->Ingredients) {
            if (ingredient.IngredientType == VQType::None || ingredient.IngredientCount <= 0) continue;
            auto& set = _ingredientRecipeCache[ingredient.IngredientType];
            // The linear search keeps each recipe once per ingredient and preserves row order,
            // even when a row names the ingredient twice.
            if (std::find(set.begin(), set.end(), row->RecipeType) == set.end())
                set.push_back(row->RecipeType);
        }
        (*_recipeInfoCache)[row->RecipeType] = *row;
        // Assignment makes the last row win, both here and in the map by recipe.
        if (row->Ingredients.size() == 1)
            _recipeWithOneItemCache[row->Ingredients.front().IngredientType] = row->RecipeType;
    }
}

const VQStaticDataRecipeInfo::Row* VQStaticDataRecipeInfo::RecipeInfoOf(VQRecipeType recipe) const {
    _VerifyCache();
    auto it = _recipeInfoCache->find(recipe);
    if (it == _recipeInfoCache->end() || it->second.Ingredients.empty()) return nullptr;
    return &it->second;
}

VQInteractableType::VQRecipeType VQStaticDataRecipeInfo::RecipeTypeByOneItem(VQType type) const {
    _VerifyCache();
    auto it = _recipeWithOneItemCache.find(type);
    return it == _recipeWithOneItemCache.end() ? VQRecipeType::None : it->second;
}

bool VQStaticDataRecipeInfo::HasRecipeUsingIngredient(VQType ingredient) const {
    return !GetAvailableRecipeWithIngredient(ingredient).empty();
}

std::vector<VQInteractableType::VQRecipeType> VQStaticDataRecipeInfo::GetAvailableRecipeWithIngredient(
    VQType ingredient) const {
    std::vector<VQRecipeType> result;
    // Calling an empty std::function throws, so without a query no recipe counts as acquired.
    if (!_isMenuAcquired) return result;
    auto it = _ingredientRecipeCache.find(ingredient);
    if (it == _ingredientRecipeCache.end()) return result;
    for (VQRecipeType recipe : it->second) {
        if (_isMenuAcquired(recipe)) result.push_back(recipe);
    }
    return result;
}

const std::vector<VQInteractableType::VQRecipeType>* VQStaticDataRecipeInfo::GetAllRecipesUsingIngredient(
    VQType ingredient) const {
    auto it = _ingredientRecipeCache.find(ingredient);
    return it == _ingredientRecipeCache.end() ? nullptr : &it->second;
}

std::string VQStaticDataRecipeInfo::UtilRecipeListToString(const std::vector<VQRecipeType>* recipes) {
    if (recipes == nullptr || recipes->empty()) return {};
    // Without a locale handler the result is empty even for a filled list.
    VQLocaleHandler* texts = VQLocaleHandler::HasInstance() ? VQLocaleHandler::Instance() : nullptr;
    return texts ? UtilRecipeListToString(recipes, *texts) : std::string();
}

std::string VQStaticDataRecipeInfo::UtilRecipeListToString(const std::vector<VQRecipeType>* recipes,
                                                           const IVQTaskTexts& texts) {
    std::string out;
    if (recipes == nullptr) return out;
    for (size_t i = 0; i < recipes->size(); ++i) {
        if (i > 0) out += ", ";
        out += texts.NameOfRecipe((*recipes)[i]);
    }
    return out;
}

}  // namespace cafe
