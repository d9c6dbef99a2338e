/*
 * Declares a card that is filled through SetItemType and can be reused for another section. The
 * section level is its only input; everything drawn is looked up again from it on each refresh. A
 * tap leaves through OnButtonPurchaseSection, so the card itself changes no records.
 */
#pragma once
// One cafe section card: its name, a look of its own when it brings a new cashier desk, its
// unlock conditions and price, and the owned state (every section counts as owned).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/VQPfUIHandClick.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQPfUIOrderAppPageManageGrowthItem : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    // Receives the card itself, so the handler can read SectionLevel from it.
    eng::Callback<VQPfUIOrderAppPageManageGrowthItem*> OnButtonPurchaseSection;

    void SetItemType(int sectionLevel);
    void RefreshUI() { _UpdateUI(); }
    // Switches only the pivot's object, so the card component's own object keeps its active state.
    void ShowItem(bool show);
    eng::Vector3 GetCenterPosition() const;
    int SectionLevel() const { return _sectionLevel; }
    bool IsBound() const { return _alive; }
    VQPfUISimpleButton* BuyButton() const { return _btnBuy.Get(); }
    VQPfUIHandClick* HintHand() const { return _handClick.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void _UpdateUI();
    void _TryToShowArrowTutorial();
    void _RemoveHand();
    void _OnButtonBuy();

    eng::Ref<eng::Transform> _pivot;
    eng::Ref<eng::RectTransform> _posCenter;
    eng::Ref<eng::Transform> _rootNormalSection;
    eng::Ref<eng::Transform> _rootSpecialSection;
    eng::Ref<eng::Transform> _rootSpecialEffect;
    eng::Ref<eng::Text> _textSpecialEffect;
    eng::Ref<eng::Image> _imageNewServiceIcon;
    // Each text in this list gets the same name, and likewise for the conditions below.
    std::vector<eng::Ref<eng::Text>> _textSectionNames;
    std::vector<eng::Ref<eng::Text>> _textUnlockConditions;
    eng::Ref<eng::Text> _textUnlockPrice;
    eng::Ref<eng::Transform> _rootLocked;
    eng::Ref<eng::Transform> _rootOwned;
    eng::Ref<eng::Transform> _rootNotOwned;
    eng::Ref<VQPfUISimpleButton> _btnBuy;
    eng::Ref<VQPfUISimpleButton> _btnForLocked;
    // 0 means no section assigned yet, and nothing is drawn for it.
    int _sectionLevel = 0;
    eng::Ref<eng::Transform> _parentArrowTutorial;
    eng::Ref<VQPfUIHandClick> _handClick;
    // Set once by Awake when the required references are present.
    bool _alive = false;
};

}  // namespace cafe
