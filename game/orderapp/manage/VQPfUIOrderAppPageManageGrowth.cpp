/*
 * Feeds a recycling list with rows of section cards and answers a card's buy tap. The section
 * levels are read in the pass in which the base page becomes verified, and both the row count and
 * the contents of the rows come from that one vector. InitializeWith has to bind the list first:
 * until it sets _listViewInitialized, showing the page, enabling it and _RefreshListView leave the
 * list alone.
 */
#include "game/orderapp/manage/VQPfUIOrderAppPageManageGrowth.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ListRow.h"
#include "game/data/static/VQStaticData.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageGrowthItemList.h"
#include "game/orderapp/shell/OrderAppListBinding.h"
#include "game/orderapp/shell/OrderAppLookup.h"

namespace cafe {

// The base call decides whether _awakeVerified turns true. The levels are loaded only in the pass
// where it does, and later calls return at once.
void VQPfUIOrderAppPageManageGrowth::_VerifyAwake() {
    if (_awakeVerified) return;
    VQPfUIOrderAppPageBase::_VerifyAwake();
    if (!_awakeVerified || !VQStaticData::HasInstance()) return;
    if (const VQStaticDataCafeSection* sections = VQStaticData::Instance()->CafeSection())
        _growthLevels = sections->GetAllCafeSections();
}

// Rounds up so that a partly filled last row still counts: 7 sections give (7 + 2) / 3 = 3 rows, 6
// give 8 / 3 = 2, and none give 0.
int VQPfUIOrderAppPageManageGrowth::_RowCount() const {
    return int((_growthLevels.size() + kCardsPerRow - 1) / kCardsPerRow);
}

void VQPfUIOrderAppPageManageGrowth::InitializeWith(VQTabMenuItemType /*type*/) {
    _VerifyAwake();
    eng::RecyclingListView* list = _listViewGrowth.Get();
    if (_growthLevels.empty() || !list) return;
    OrderAppListBinding::Initialize(*list, _RowCount(), this, &VQPfUIOrderAppPageManageGrowth::_ProvideRow);
    _listViewInitialized = true;
    _VerifyAwake();
    _TryToMovePaneForTutorialArrow();
}

eng::GameObject* VQPfUIOrderAppPageManageGrowth::_ProvideRow(eng::RecyclingListView& view, int index) {
    if (index < 0 || size_t(index) >= _growthLevels.size()) return nullptr;
    eng::GameObject* obj = view.NewRow(_scrollViewPrefabItemName);
    auto* row = obj ? obj->GetComponent<VQPfUIOrderAppPageManageGrowthItemList>() : nullptr;
    if (!row) return nullptr;
    auto* listRow = obj->GetComponent<eng::ListRow>();
    // Rows are reused, so the tap handler is attached once per row object, while FillRow below
    // runs on each request to put in the sections for this index.
    if (listRow && !listRow->IsInitialised()) {
        eng::Ref<VQPfUIOrderAppPageManageGrowth> self(this);
        row->OnButtonPurchaseSection = [self](VQPfUIOrderAppPageManageGrowthItem* card) {
            if (auto* page = self.Get()) page->_OnButtonPurchaseSection(card);
        };
        listRow->SetInitialised();
    }
    row->FillRow(index, _growthLevels);
    return obj;
}

void VQPfUIOrderAppPageManageGrowth::_MyOnEnable() {
    if (_listViewInitialized && _listViewGrowth) _listViewGrowth->RefreshShownRows();
}

void VQPfUIOrderAppPageManageGrowth::OnShowPage() {
    VQPfUIOrderAppPageBase::OnShowPage();
    _MyOnEnable();
}

void VQPfUIOrderAppPageManageGrowth::_RefreshListView() {
    eng::RecyclingListView* list = _listViewGrowth.Get();
    if (!_listViewInitialized || !list) return;
    list->SetRowCount(_RowCount(), true);
    list->RefreshShownRows();
}

void VQPfUIOrderAppPageManageGrowth::_OnButtonPurchaseSection(VQPfUIOrderAppPageManageGrowthItem* card) {
    // A card still at level 0 has been given no section, so its tap is ignored.
    if (!Managers::HasInstance() || !card || card->SectionLevel() <= 0 || !OrderAppLookup::City()) return;
    // Every section is owned: only redraw.
    if (eng::RecyclingListView* list = _listViewGrowth.Get()) list->RefreshShownRows();
}

}  // namespace cafe
