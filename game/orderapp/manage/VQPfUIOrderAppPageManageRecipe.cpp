/*
 * Builds the ordered recipe list for the current cafe level and feeds it to a recycling list view,
 * several cards to a row. The list and its reverse map are rebuilt together, so a recipe can be
 * found by position and a position by recipe. Showing or enabling the page does nothing to the
 * list until initialization has bound the row provider. A card's acquire tap travels through its
 * row to the page, which redraws the shown rows.
 */
#include "game/orderapp/manage/VQPfUIOrderAppPageManageRecipe.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ListRow.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/vocabulary/VQTaskType.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageRecipeItemList.h"
#include "game/orderapp/shell/OrderAppListBinding.h"
#include "game/orderapp/shell/OrderAppLookup.h"

namespace cafe {

// Recipes without a table record are dropped. At cafe level 3, unlock levels A 1, B 5, C 2, D 4
// give A, C, D, B: reached ones keep their enumeration order, the others go by level.
std::vector<VQPfUIOrderAppPageManageRecipe::VQRecipeType> VQPfUIOrderAppPageManageRecipe::_GetAllRecipeTypes() {
    if (!Managers::HasInstance() || !VQStaticData::HasInstance() || !OrderAppLookup::City()) return {};
    const VQStaticDataRecipeInfo* recipes = VQStaticData::Instance()->RecipeInfo();
    if (!recipes) return {};
    const int level = OrderAppLookup::CafeLevel();
    std::vector<std::pair<VQRecipeType, int>> reached, later;
    for (VQRecipeType r : VQInteractableType::GetAllRecipeTypes()) {
        const auto* row = recipes->RecipeInfoOf(r);
        if (!row) continue;
        (row->UnlockCafeLevel <= level ? reached : later).emplace_back(r, row->UnlockCafeLevel);
    }
    // A stable sort keeps recipes that unlock at the same level in enumeration order.
    std::stable_sort(later.begin(), later.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<VQRecipeType> out;
    for (const auto& [r, l] : reached) out.push_back(r);
    for (const auto& [r, l] : later) out.push_back(r);
    return out;
}

// The map holds each recipe's index in the vector, so both must be rebuilt in one go or the
// tutorial scroll would aim at an old position.
void VQPfUIOrderAppPageManageRecipe::_RefreshAllRecipeTypes() {
    _recipeTypes = _GetAllRecipeTypes();
    _recipeTypesMap.clear();
    for (size_t i = 0; i < _recipeTypes.size(); ++i) _recipeTypesMap[_recipeTypes[i]] = int(i);
}

// Rounds up so that a partly filled last row counts: 7 recipes give (7 + 2) / 3 = 3 rows, 6 give
// 2.
int VQPfUIOrderAppPageManageRecipe::_RowCount() const {
    return int((_recipeTypes.size() + kCardsPerRow - 1) / kCardsPerRow);
}

void VQPfUIOrderAppPageManageRecipe::InitializeWith(VQTabMenuItemType type) {
    _RefreshAllRecipeTypes();
    eng::RecyclingListView* list = _listViewRecipe.Get();
    if (_recipeTypes.empty() || !list) return;
    OrderAppListBinding::Initialize(*list, _RowCount(), this, &VQPfUIOrderAppPageManageRecipe::_ProvideRow);
    // Set only after the list is bound, since refreshing and tutorial scrolling both rely on it.
    _isListViewInitialized = true;
    VQPfUIOrderAppPageBase::InitializeWith(type);
}

void VQPfUIOrderAppPageManageRecipe::_RefreshListView() {
    if (!_isListViewInitialized) return;
    _RefreshAllRecipeTypes();
    eng::RecyclingListView* list = _listViewRecipe.Get();
    if (_recipeTypes.empty() || !list) return;
    // The row count goes first, so that the redraw works on rows that match the rebuilt list.
    list->SetRowCount(_RowCount(), true);
    list->RefreshShownRows();
}

void VQPfUIOrderAppPageManageRecipe::_MyOnEnable() {
    _RefreshListView();
}

void VQPfUIOrderAppPageManageRecipe::OnShowPage() {
    VQPfUIOrderAppPageBase::OnShowPage();
    _RefreshListView();
}

void VQPfUIOrderAppPageManageRecipe::Cleanup() {
    VQPfUIOrderAppPageBase::Cleanup();
    _isListViewInitialized = false;
}

eng::GameObject* VQPfUIOrderAppPageManageRecipe::_ProvideRow(eng::RecyclingListView& view, int index) {
    if (index < 0 || size_t(index) >= _recipeTypes.size()) return nullptr;
    eng::GameObject* obj = view.NewRow(_scrollViewPrefabItemName);
    auto* row = obj ? obj->GetComponent<VQPfUIOrderAppPageManageRecipeItemList>() : nullptr;
    if (!row) return nullptr;
    auto* listRow = obj->GetComponent<eng::ListRow>();
    // The list view reuses row objects, so the callback is wired once per object, while the
    // filling below runs on every request.
    if (listRow && !listRow->IsInitialised()) {
        eng::Ref<VQPfUIOrderAppPageManageRecipe> self(this);
        row->OnButtonAcquireRecipe = [self](VQPfUIOrderAppPageManageRecipeItem* card) {
            if (auto* page = self.Get()) page->_OnButtonAcquireRecipe(card);
        };
        row->InitializeOnce();
        listRow->SetInitialised();
    }
    row->FillRow(index, _recipeTypes);
    return obj;
}

void VQPfUIOrderAppPageManageRecipe::_OnButtonAcquireRecipe(VQPfUIOrderAppPageManageRecipeItem* card) {
    if (!card || card->RecipeType() == VQRecipeType::None || !OrderAppLookup::City()) return;
    // Every licence is already acquired: only redraw.
    if (eng::RecyclingListView* list = _listViewRecipe.Get()) list->RefreshShownRows();
}

void VQPfUIOrderAppPageManageRecipe::_TryToMovePaneForTutorialArrow() {
    eng::RecyclingListView* list = _listViewRecipe.Get();
    if (!list || !_isListViewInitialized) return;
    const VQStaticTaskInfoData* task = _GetCurrentWorkingTask();
    if (!task || !task->ShowIndicator || task->TaskType != VQTaskType::VQTask::Task_AcquireLicence) return;
    auto it = _recipeTypesMap.find(task->TargetRecipeType);
    if (it == _recipeTypesMap.end()) return;
    eng::GameObject* tmpl = list->GetRowTemplate(_scrollViewPrefabItemName);
    auto* row = tmpl ? tmpl->GetComponent<VQPfUIOrderAppPageManageRecipeItemList>() : nullptr;
    const int n = row ? row->GetItemCount() : 0;
    if (n <= 0) return;
    // The map gives a card position and the list scrolls by row, so divide by the cards per row
    // taken from the template: position 7 with 3 cards is row 2.
    list->MovePanelToItemIndex(it->second / n, kTutorialScrollOffset);
}

}  // namespace cafe
