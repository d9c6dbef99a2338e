#pragma once
// A staff list page (baristas, stock clerks or bussers, by its own tab type): one card per staff
// type of its kind, and the hiring, training and work-place steps those cards ask for.
#include <string>
#include <vector>

#include "engine/ui/RecyclingListView.h"
#include "game/orderapp/shell/VQPfUIOrderAppPageBase.h"
#include "game/ui/links/IVQPfUIOrderAppPageStaffItem.h"

namespace cafe {

class ArchiveCityDataWrapper;
class VQPfUIOrderAppPageStaffItem;

class VQPfUIOrderAppPageStaffBase : public VQPfUIOrderAppPageBase {
    ENG_DESIGNER_ACCESS;

public:
    using VQStaffType = DescriptorElement::VQStaffType;
    using VQItemPurchaseMethod = DescriptorElement::VQItemPurchaseMethod;
    // Opening-hour seconds a temporary hire lasts.
    static constexpr float kTemporaryHireDuration = 43200.f;

    void OnShowPage() override;
    void InitializeWith(VQTabMenuItemType type) override;

    // The staff types a list tab shows; none for any other tab.
    static const std::vector<VQStaffType>* _GetAllStaffTypes(VQTabMenuItemType tab);
    const std::vector<VQStaffType>& AllStaffTypes() const { return _allStaffTypes; }
    eng::RecyclingListView* ListView() const { return _listView.Get(); }

    void _OnButtonHirePermanantly(IVQPfUIOrderAppPageStaffItem* card);
    void _OnButtonHireTemoprarily(IVQPfUIOrderAppPageStaffItem* card, VQItemPurchaseMethod method);
    void _OnButtonUpgrade(IVQPfUIOrderAppPageStaffItem* card);
    void _OnButtonChangeWorkPlace(VQPfUIOrderAppPageStaffItem* card);

protected:
    void _MyOnEnable() override { _RefreshStaffInfo(); }
    void _VerifyAwake() override;

private:
    void _RefreshStaffInfo();
    eng::GameObject* _ProvideCard(eng::RecyclingListView& view, int index);
    bool _ProcessHireStaffTemporarily(ArchiveCityDataWrapper* city, VQStaffType staff,
                                      IVQPfUIOrderAppPageStaffItem* card, VQItemPurchaseMethod method);
    void _HandleNotEnoughEnergy();
    void _ShowFeedbackAt(IVQPfUIOrderAppPageStaffItem* card);

    eng::Ref<eng::RecyclingListView> _listView;
    std::string _scrollViewPrefabItemName;
    std::vector<VQStaffType> _allStaffTypes;
    bool _isListViewInitialized = false;
};

}  // namespace cafe
