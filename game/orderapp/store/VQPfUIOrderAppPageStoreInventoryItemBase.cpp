/*
 * Turns a tab type and a plate filter into an ordered vector of stock types and shows it through a
 * recycling list, kCardsPerRow cards to a row. _RebuildProductTypes fills the vector and its
 * reverse map; _ProvideRow then reads the vector by row index, so a rebuild is followed by a new
 * row count and a refresh. InitializeWith binds the list, and enabling, filtering and the tutorial
 * scroll leave the list alone until it has. The filter popup is tracked in one reference, which
 * the hide, closing and cleanup paths all give back.
 */
#include "game/orderapp/store/VQPfUIOrderAppPageStoreInventoryItemBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ListRow.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/vocabulary/VQTaskType.h"
#include "game/orderapp/shell/OrderAppListBinding.h"
#include "game/orderapp/shell/OrderAppLookup.h"
#include "game/orderapp/store/VQPfUIOrderAppStoreInventoryItemList.h"
#include "game/ui/banners/InventoryLookup.h"

namespace cafe {

using Card = VQPfUIOrderAppStoreInventoryItem;

namespace {

void Append(std::vector<VQInteractableType::VQType>& out, const std::vector<VQInteractableType::VQType>& in) {
    out.insert(out.end(), in.begin(), in.end());
}

}  // namespace

// Only the product tab looks at plateFilter. A tab that is not a store product tab gives an empty
// vector.
std::vector<VQPfUIOrderAppPageStoreInventoryItemBase::VQType>
VQPfUIOrderAppPageStoreInventoryItemBase::PrepareInventoryTypes(VQTabMenuItemType tab, VQType plateFilter) {
    std::vector<VQType> types;
    switch (tab) {
        case VQTabMenuItemType::Store_Procuct: {
            std::vector<VQType> all;
            Append(all, VQInteractableType::GetAllInventoryTypeFood());
            Append(all, VQInteractableType::GetAllInventoryTypeItem());
            for (VQType t : all) {
                // None means no filter. With a filter set, a type that has no data row is dropped
                // as well as one with another plate.
                if (plateFilter == VQType::None) {
                    types.push_back(t);
                } else if (const auto* row = InventoryLookup::RowOf(t); row && row->PlateTypes == plateFilter) {
                    types.push_back(t);
                }
            }
            break;
        }
        case VQTabMenuItemType::Store_Furniture:
            Append(types, VQInteractableType::GetAllInteractableBeverageMachineTypes());
            Append(types, VQInteractableType::GetAllInventoryTables());
            Append(types, VQInteractableType::GetAllInventoryTypeFurniture());
            break;
        case VQTabMenuItemType::Store_Decorator:
            Append(types, VQInteractableType::GetAllInventoryTypeDecoration());
            break;
        default:
            return {};
    }
    return SortInventoryTypes(types);
}

// Without static data, managers or a city the unlock state cannot be worked out, so the input
// order is returned unchanged. Example: unlocked 7 (no recipe), unlocked 9 (in a recipe), locked 5
// and locked 3 come out as 9, 7, 3, 5.
std::vector<VQPfUIOrderAppPageStoreInventoryItemBase::VQType>
VQPfUIOrderAppPageStoreInventoryItemBase::SortInventoryTypes(const std::vector<VQType>& types) {
    if (types.size() < 2 || !VQStaticData::HasInstance() || !Managers::HasInstance() || !OrderAppLookup::City())
        return types;
    const int level = OrderAppLookup::CafeLevel();
    std::vector<VQType> unlocked, locked;
    for (VQType t : types)
        (Card::IsUnlocked(t, level) ? unlocked : locked).push_back(t);
    const VQStaticDataRecipeInfo* recipes = VQStaticData::Instance()->RecipeInfo();
    auto used = [recipes](VQType t) { return recipes && recipes->HasRecipeUsingIngredient(t); };
    // Recipe use counts only between two food or item types; furniture and decorations are
    // compared by number. With no recipe data nothing counts as used, and the number decides
    // alone.
    std::stable_sort(unlocked.begin(), unlocked.end(), [&used](VQType a, VQType b) {
        if (Card::IsFoodOrItem(a) && Card::IsFoodOrItem(b)) {
            const bool ua = used(a), ub = used(b);
            if (ua != ub) return ua;
        }
        return int(a) < int(b);
    });
    std::stable_sort(locked.begin(), locked.end(), [](VQType a, VQType b) { return int(a) < int(b); });
    unlocked.insert(unlocked.end(), locked.begin(), locked.end());
    return unlocked;
}

void VQPfUIOrderAppPageStoreInventoryItemBase::_MyAwake() {
    if (!_listViewInventory || _scrollViewPrefabItemName.empty() || !_btnFilter) return;
    eng::Ref<VQPfUIOrderAppPageStoreInventoryItemBase> self(this);
    // The callback holds a Ref and checks it on each tap instead of relying on a bare this
    // pointer.
    _btnFilter->OnButtonClicked = [self](VQPfUISimpleButton*) {
        if (auto* page = self.Get()) page->_OnButtonFilter();
    };
}

void VQPfUIOrderAppPageStoreInventoryItemBase::_VerifyAwake() {
    const bool was = _awakeVerified;
    VQPfUIOrderAppPageBase::_VerifyAwake();
    // Builds the types only on the call that completes the awake step, so later calls cost nothing
    // and InitializeWith already has a list to count.
    if (!was && _awakeVerified) _RebuildProductTypes();
}

void VQPfUIOrderAppPageStoreInventoryItemBase::InitializeWith(VQTabMenuItemType type) {
    _VerifyAwake();
    eng::RecyclingListView* list = _listViewInventory.Get();
    // The list is bound once; Cleanup clears the flag so that the next InitializeWith binds it
    // again.
    if (list && !_isListViewInitialized) {
        OrderAppListBinding::Initialize(*list, _RowCount(), this, &VQPfUIOrderAppPageStoreInventoryItemBase::_ProvideRow);
        _isListViewInitialized = true;
    }
    VQPfUIOrderAppPageBase::InitializeWith(type);
}

// The types are rebuilt on each enable because the cafe level or the known recipes may have
// changed meanwhile, which moves cards between the groups.
void VQPfUIOrderAppPageStoreInventoryItemBase::_MyOnEnable() {
    eng::RecyclingListView* list = _listViewInventory.Get();
    if (!_isListViewInitialized || !list) return;
    _RebuildProductTypes();
    list->SetRowCount(_RowCount(), true);
    list->RefreshShownRows();
}

void VQPfUIOrderAppPageStoreInventoryItemBase::_RebuildProductTypes() {
    _productTypes = PrepareInventoryTypes(_tabpageType, _currentFilterPlateType);
    _productTypesMap.clear();
    // Reverse lookup from type to its place in the vector, used to find the tutorial's row. It
    // must be refilled with the vector, or the scroll would aim at an old position.
    for (size_t i = 0; i < _productTypes.size(); ++i)
        _productTypesMap[_productTypes[i]] = int(i);
}

int VQPfUIOrderAppPageStoreInventoryItemBase::_RowCount() const {
    // Rounds up so that an odd last card still gets a row: 5 types give (5 + 2 - 1) / 2 = 3 rows,
    // and 0 types give 0.
    return int((_productTypes.size() + kCardsPerRow - 1) / kCardsPerRow);
}

eng::GameObject* VQPfUIOrderAppPageStoreInventoryItemBase::_ProvideRow(eng::RecyclingListView& view, int index) {
    eng::GameObject* obj = view.NewRow(_scrollViewPrefabItemName);
    if (!obj) return nullptr;
    auto* row = obj->GetComponent<VQPfUIOrderAppStoreInventoryItemList>();
    if (!row) return obj;
    auto* listRow = obj->GetComponent<eng::ListRow>();
    // A row object can come back for another index, so its callback is wired only the first time.
    // The callback passes on the type it is given and so does not depend on the index.
    if (listRow && !listRow->IsInitialised()) {
        eng::Ref<VQPfUIOrderAppPageStoreInventoryItemBase> self(this);
        row->OnButtonAddToCartClicked = [self](VQType type) {
            if (auto* page = self.Get()) page->OnClickAddToCart(type);
        };
        listRow->SetInitialised();
    }
    for (int i = 0; i < row->GetItemCount(); ++i) {
        // For 5 types, row 2 starts at 2 * 2 = 4: its first card shows type 4, and its second, at
        // 5, is past the end and hidden. The start uses kCardsPerRow while the loop uses the row's
        // own card count, so the two have to agree.
        const size_t at = size_t(index) * kCardsPerRow + size_t(i);
        if (at < _productTypes.size()) {
            row->ShowItemAt(i, true);
            row->SetItemTypeAt(i, _productTypes[at]);
        } else {
            row->ShowItemAt(i, false);
        }
    }
    return obj;
}

void VQPfUIOrderAppPageStoreInventoryItemBase::_TryToMovePaneForTutorialArrow() {
    eng::RecyclingListView* list = _listViewInventory.Get();
    if (!list || !_isListViewInitialized) return;
    const VQStaticTaskInfoData* task = _GetCurrentWorkingTask();
    if (!task || !task->ShowIndicator || task->TaskType != VQTaskType::VQTask::Task_OrderInventory) return;
    auto it = _productTypesMap.find(task->TargetInteractableType);
    // A target that belongs to another tab or is filtered out is not in the map, and the list
    // stays where it is.
    if (it == _productTypesMap.end()) return;
    eng::GameObject* tmpl = list->GetRowTemplate(_scrollViewPrefabItemName);
    auto* row = tmpl ? tmpl->GetComponent<VQPfUIOrderAppStoreInventoryItemList>() : nullptr;
    // The card count is read from the row template, so no row has to be on screen yet. It is also
    // the divisor below, hence the check for zero.
    const int n = row ? row->GetItemCount() : 0;
    if (n <= 0) return;
    // Turns a card position into a row: position 5 with 2 cards a row scrolls to row 2.
    list->MovePanelToItemIndex(it->second / n, kTutorialScrollOffset);
}

// --- filter ----------------------------------------------------------------------------------

void VQPfUIOrderAppPageStoreInventoryItemBase::_OnButtonFilter() {
    eng::Ref<VQPfUIOrderAppPageStoreInventoryItemBase> self(this);
    // Handed to both the hide and the show call, so the page can drop its reference whichever of
    // them reports back.
    auto forget = [self](VQPfUIOrderAppFilter*) {
        if (auto* page = self.Get()) page->_orderAppFilter = nullptr;
    };
    // The button is a toggle: a tap while the popup is open hides it and opens no second one.
    if (VQPfUIOrderAppFilter* open = _orderAppFilter.Get()) {
        open->HideDialogBox(forget);
        return;
    }
    auto* filter = OrderAppLookup::Popup<VQPfUIOrderAppFilter>(VQObjectPoolItemType::VQPfUIOrderAppFilter, nullptr);
    if (!filter) return;
    _orderAppFilter = filter;
    filter->OnButtonOrderAppFilterItemClicked = [self](VQType plate) {
        if (auto* page = self.Get()) page->_OnButtonFilterItemClicked(plate);
    };
    filter->UpdateCheck(_currentFilterPlateType);
    const eng::Vector3 at = _btnFilter ? _btnFilter->GetCenterPosition() : eng::Vector3{0};
    filter->ShowDialogBox(at, forget);
}

// The popup is left open with its tick moved to the new choice, while the list behind it is
// rebuilt.
void VQPfUIOrderAppPageStoreInventoryItemBase::_OnButtonFilterItemClicked(VQType plateType) {
    _currentFilterPlateType = plateType;
    if (VQPfUIOrderAppFilter* open = _orderAppFilter.Get()) open->UpdateCheck(plateType);
    _RebuildProductTypes();
    if (eng::RecyclingListView* list = _listViewInventory.Get(); list && _isListViewInitialized) {
        // The filter can change the number of rows, so the count is set before the shown rows are
        // filled again.
        list->SetRowCount(_RowCount(), true);
        list->RefreshShownRows();
    }
}

void VQPfUIOrderAppPageStoreInventoryItemBase::_ReturnFilter() {
    VQPfUIOrderAppFilter* open = _orderAppFilter.Get();
    // The field is cleared before the popup is destroyed, so code that runs during the destruction
    // already finds no open filter.
    _orderAppFilter = nullptr;
    if (open) open->DestroySelf(0, 0);
}

void VQPfUIOrderAppPageStoreInventoryItemBase::OnHidePage() {
    _ReturnFilter();
}

void VQPfUIOrderAppPageStoreInventoryItemBase::NotifyOnOrderAppClosing() {
    _ReturnFilter();
    VQPfUIOrderAppPageBase::NotifyOnOrderAppClosing();
}

void VQPfUIOrderAppPageStoreInventoryItemBase::Cleanup() {
    _ReturnFilter();
    _isListViewInitialized = false;
    _currentFilterPlateType = VQType::None;
}

}  // namespace cafe
