#pragma once
// The cafe sections page (tab Manage_AreaGrowth): every section of the table, three to a row.
// Every section counts as owned, so nothing is bought here.
#include <string>
#include <vector>

#include "engine/ui/RecyclingListView.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageGrowthItem.h"
#include "game/orderapp/shell/VQPfUIOrderAppPageBase.h"

namespace cafe {

class VQPfUIOrderAppPageManageGrowth : public VQPfUIOrderAppPageBase {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr int kCardsPerRow = 3;

    void InitializeWith(VQTabMenuItemType type) override;
    void OnShowPage() override;
    const std::vector<int>& GrowthLevels() const { return _growthLevels; }
    eng::RecyclingListView* ListView() const { return _listViewGrowth.Get(); }

    void _OnButtonPurchaseSection(VQPfUIOrderAppPageManageGrowthItem* card);
    void _RefreshListView();

protected:
    void _VerifyAwake() override;
    void _MyOnEnable() override;

private:
    int _RowCount() const;
    eng::GameObject* _ProvideRow(eng::RecyclingListView& view, int index);

    eng::Ref<eng::RecyclingListView> _listViewGrowth;
    std::string _scrollViewPrefabItemName;
    std::vector<int> _growthLevels;
    bool _listViewInitialized = false;
};

}  // namespace cafe
