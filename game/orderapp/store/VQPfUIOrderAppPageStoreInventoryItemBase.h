#pragma once
// A product page of the store (Products, Furniture or Decorations, by its own tab type): the
// orderable stock types two cards a row, unlocked ones first, with a plate filter on Products.
#include <map>
#include <string>
#include <vector>

#include "engine/ui/RecyclingListView.h"
#include "game/orderapp/shell/VQPfUIOrderAppPageBase.h"
#include "game/orderapp/store/VQPfUIOrderAppFilter.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQPfUIOrderAppCart;

class VQPfUIOrderAppPageStoreInventoryItemBase : public VQPfUIOrderAppPageBase {
    ENG_DESIGNER_ACCESS;

public:
    using VQType = VQInteractableType::VQType;
    static constexpr int kCardsPerRow = 2;
    static constexpr float kTutorialScrollOffset = 128;

    eng::Callback<VQType> OnClickAddToCart;

    void InitializeWith(VQTabMenuItemType type) override;
    void OnHidePage() override;
    void NotifyOnOrderAppClosing() override;
    void Cleanup() override;

    const std::vector<VQType>& ProductTypes() const { return _productTypes; }
    VQType CurrentFilterPlateType() const { return _currentFilterPlateType; }
    VQPfUIOrderAppFilter* OpenFilter() const { return _orderAppFilter.Get(); }
    eng::RecyclingListView* ListView() const { return _listViewInventory.Get(); }
    VQPfUISimpleButton* FilterButton() const { return _btnFilter.Get(); }

    // The types of a product tab in display order, filtered by plate type where the tab filters.
    static std::vector<VQType> PrepareInventoryTypes(VQTabMenuItemType tab, VQType plateFilter);
    // Unlocked first (food and items some recipe uses before the rest, then by number), then
    // locked by number.
    static std::vector<VQType> SortInventoryTypes(const std::vector<VQType>& types);

    void _OnButtonFilter();
    void _OnButtonFilterItemClicked(VQType plateType);

protected:
    void _MyAwake() override;
    void _MyOnEnable() override;
    void _VerifyAwake() override;
    void _TryToMovePaneForTutorialArrow() override;
    virtual void _OnEventCartChanged(VQPfUIOrderAppCart* /*cart*/) {}

private:
    void _RebuildProductTypes();
    void _ReturnFilter();
    int _RowCount() const;
    eng::GameObject* _ProvideRow(eng::RecyclingListView& view, int index);

    eng::Ref<eng::RecyclingListView> _listViewInventory;
    std::string _scrollViewPrefabItemName;
    eng::Ref<VQPfUISimpleButton> _btnFilter;
    std::vector<VQType> _productTypes;
    std::map<VQType, int> _productTypesMap;
    bool _isListViewInitialized = false;
    eng::Ref<VQPfUIOrderAppFilter> _orderAppFilter;
    VQType _currentFilterPlateType = VQType::None;
};

}  // namespace cafe
