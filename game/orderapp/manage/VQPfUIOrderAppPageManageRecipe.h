#pragma once
// The recipe licence page (tab Manage_License): every recipe of the table, three to a row, those
// the cafe's level has reached first by number, then the rest in the order they unlock.
#include <map>
#include <string>
#include <vector>

#include "engine/ui/RecyclingListView.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageRecipeItem.h"
#include "game/orderapp/shell/VQPfUIOrderAppPageBase.h"

namespace cafe {

class VQPfUIOrderAppPageManageRecipe : public VQPfUIOrderAppPageBase {
    ENG_DESIGNER_ACCESS;

public:
    using VQRecipeType = VQInteractableType::VQRecipeType;
    static constexpr int kCardsPerRow = 3;
    static constexpr float kTutorialScrollOffset = 128;

    void OnShowPage() override;
    void InitializeWith(VQTabMenuItemType type) override;
    void Cleanup() override;

    const std::vector<VQRecipeType>& RecipeTypes() const { return _recipeTypes; }
    eng::RecyclingListView* ListView() const { return _listViewRecipe.Get(); }

    // The table's recipes in list order at a cafe level; empty without hubs or records.
    static std::vector<VQRecipeType> _GetAllRecipeTypes();

    void _OnButtonAcquireRecipe(VQPfUIOrderAppPageManageRecipeItem* card);

protected:
    void _MyOnEnable() override;
    void _TryToMovePaneForTutorialArrow() override;

private:
    void _RefreshAllRecipeTypes();
    void _RefreshListView();
    int _RowCount() const;
    eng::GameObject* _ProvideRow(eng::RecyclingListView& view, int index);

    eng::Ref<eng::RecyclingListView> _listViewRecipe;
    std::string _scrollViewPrefabItemName;
    std::vector<VQRecipeType> _recipeTypes;
    std::map<VQRecipeType, int> _recipeTypesMap;
    bool _isListViewInitialized = false;
};

}  // namespace cafe
