#pragma once
// The services page: three fixed cards selling, for energy, the empty-box clean-up and the two
// expansion packs.
#include <string>
#include <vector>

#include "game/orderapp/service/VQPfUIOrderAppPageServiceServiceItemBase.h"
#include "game/orderapp/shell/VQPfUIOrderAppPageBase.h"

namespace cafe {

class VQPfUIOrderAppPageServiceService : public VQPfUIOrderAppPageBase {
    ENG_DESIGNER_ACCESS;

public:
    using VQOrderAppServiceType = DescriptorElement::VQOrderAppServiceType;
    using Card = VQPfUIOrderAppPageServiceServiceItemBase;

    void OnShowPage() override;
    void InitializeWith(VQTabMenuItemType type) override;

    Card* CleanupEmptyBoxCard() const { return _cleanupEmptyBox.Get(); }
    Card* StaffPackCard() const { return _staffPack.Get(); }
    Card* GrowthPackCard() const { return _drivethruPack.Get(); }
    static std::vector<VQOrderAppServiceType> _PrepareAllOrderAppServiceTypes();

    void _OnButtonOrderAppService(Card* card);

protected:
    void _MyAwake() override;
    void _MyOnEnable() override { _RefreshItems(); }
    void _VerifyAwake() override;

private:
    void _RefreshItems();
    void _HandleOrderAppServiceCleanupEmptyBox(Card* card);
    void _HandleOrderAppServiceExpansionPack(Card* card);
    void _HandleNotEnoughEnergy();

    eng::Ref<Card> _cleanupEmptyBox;
    eng::Ref<Card> _staffPack;
    // The growth pack's card; the name stays for the saved templates.
    eng::Ref<Card> _drivethruPack;
    bool _listViewInitialized = false;
};

}  // namespace cafe
