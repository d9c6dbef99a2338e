/*
 * Keeps the service types that index the recycling list, so row i shows entry i. The page owns the
 * purchase, while each card only draws its service and reports the click.
 */
#pragma once
// The cafe services page (tab Manage_ServiceGrowth): one card per cafe service, each opened once
// for money.
#include <string>
#include <vector>

#include "engine/ui/RecyclingListView.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageCafeServiceItem.h"
#include "game/orderapp/shell/VQPfUIOrderAppPageBase.h"

namespace cafe {

class VQPfUIOrderAppPageManageCafeService : public VQPfUIOrderAppPageBase {
    ENG_DESIGNER_ACCESS;

public:
    using VQCafeServiceType = DescriptorElement::VQCafeServiceType;

    void InitializeWith(VQTabMenuItemType type) override;
    void OnShowPage() override;
    eng::RecyclingListView* ListView() const { return _listView.Get(); }
    const std::vector<VQCafeServiceType>& CafeServiceTypes() const { return _cafeServiceTypes; }

    // Takes the service from the card, and leaves without a change when it is already open or the
    // money is short.
    void _OnButtonOpenCafeService(VQPfUIOrderAppPageManageCafeServiceItem* card);

protected:
    void _MyOnEnable() override;

private:
    void _RefreshShownCards();
    eng::GameObject* _ProvideCard(eng::RecyclingListView& view, int index);

    eng::Ref<eng::RecyclingListView> _listView;
    std::string _scrollViewPrefabItemName;
    std::vector<VQCafeServiceType> _cafeServiceTypes;
    // Set after the provider is bound; refreshes before that are skipped.
    bool _isListViewInitialized = false;
};

}  // namespace cafe
