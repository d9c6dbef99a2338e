#pragma once
// The menu price page (tab Manage_MenuPrice): every acquired recipe as a price card, three to a
// row. A confirmed price is saved, its energy surcharge paid, and the plates' tags updated.
#include <string>
#include <vector>

#include "engine/ui/RecyclingListView.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageMenuPriceItem.h"
#include "game/orderapp/shell/VQPfUIOrderAppPageBase.h"

namespace cafe {

class VQPfUIOrderAppPageManageMenuPrice : public VQPfUIOrderAppPageBase {
    ENG_DESIGNER_ACCESS;

public:
    using VQRecipeType = VQInteractableType::VQRecipeType;
    static constexpr int kCardsPerRow = 3;

    void OnShowPage() override;
    void InitializeWith(VQTabMenuItemType type) override;
    void RefreshMenuPriceList();

    const std::vector<VQRecipeType>& RecipeTypes() const { return _recipeTypes; }
    eng::RecyclingListView* ListView() const { return _listViewRecipe.Get(); }

    // Every recipe type the cafe has acquired, ascending; empty without records.
    static std::vector<VQRecipeType> GetAcquiredRecipeTypes();

    void _OnButtonConfirm(VQPfUIOrderAppPageManageMenuPriceItem* card);

protected:
    // Enabling only refreshes the list; the base page's enable steps do not run here.
    void OnEnable() override;

private:
    int _RowCount() const;
    eng::GameObject* _ProvideRow(eng::RecyclingListView& view, int index);

    eng::Ref<eng::RecyclingListView> _listViewRecipe;
    std::string _scrollViewPrefabItemName;
    std::vector<VQRecipeType> _recipeTypes;
    bool _listViewInitialized = false;
};

}  // namespace cafe
