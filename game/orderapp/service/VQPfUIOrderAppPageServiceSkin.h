#pragma once
// A skins page (cafe, floor or staff skins, by its skin kind): the skins of its kind as cards,
// leaving out special-event skins until owned, their event completed or their event run out.
#include <string>
#include <vector>

#include "engine/ui/RecyclingListView.h"
#include "game/orderapp/service/VQPfUIOrderAppPageServiceSkinItem.h"
#include "game/orderapp/shell/VQPfUIOrderAppPageBase.h"

namespace cafe {

class VQPfUIOrderAppPageServiceSkin : public VQPfUIOrderAppPageBase {
    ENG_DESIGNER_ACCESS;

public:
    using VQSkinKind = DescriptorElement::VQSkinKind;
    using VQSkinType = DescriptorElement::VQSkinType;
    using Card = VQPfUIOrderAppPageServiceSkinItem;

    void OnShowPage() override;
    void InitializeWith(VQTabMenuItemType type) override;

    VQSkinKind SkinKind() const { return _skinKind; }
    const std::vector<VQSkinType>& AllSkinTypes() const { return _allSkinTypes; }
    eng::RecyclingListView* ListView() const { return _listView.Get(); }
    // The skins of a kind the page lists, in list order.
    static std::vector<VQSkinType> _PrepareAllSkinTypes(VQSkinKind kind);

    void _OnButtonBuyByMoney(Card* card, VQPfUISimpleButton* button);
    void _OnButtonBuyByRV(Card* card, VQPfUISimpleButton* button);
    void _OnButtonApplySkin(Card* card, VQPfUISimpleButton* button);
    void _ProcessRVWatchingForSkinType(Card* card, VQSkinType skin);

protected:
    void _MyOnEnable() override { _RefreshListView(); }
    void _VerifyAwake() override;

private:
    void _RefreshListView();
    void _RefreshShownCards();
    eng::GameObject* _ProvideCard(eng::RecyclingListView& view, int index);
    void _AcquireSkin(VQSkinType skin);
    void _HandleNotEnoughEnergy();

    VQSkinKind _skinKind = VQSkinKind::Cafe;
    eng::Ref<eng::RecyclingListView> _listView;
    std::string _scrollViewPrefabItemName;
    bool _changeIconSizeDynamically = false;
    eng::Vector2 _dynamicIconSize{256, 256};
    bool _listViewInitialized = false;
    std::vector<VQSkinType> _allSkinTypes;
};

}  // namespace cafe
