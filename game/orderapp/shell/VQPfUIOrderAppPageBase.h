#pragma once
// Base of every order-app page and of the app itself: a panel that slides in and out, may own a
// tab strip with sub pages of which one is shown, relays its city-change events to its parent,
// points at the tab the current guided task needs, and holds the spending steps and the
// energy-shortage guide every page uses.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/data/static/VQStaticTaskInfoData.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/data/vocabulary/VQCityChangeParam.h"
#include "game/director/links/IVQPfUIOrderAppPageBase.h"
#include "game/ui/tabs/VQPfUIMyGameTabMenuHandler.h"
#include "game/ui/tabs/VQPfUITabMenuControl.h"
#include "game/ui/widgets/VQPfUIHandClick.h"

namespace cafe {

class VQPfUITabMenuItem;

class VQPfUIOrderAppPageBase : public VQObjectPoolItemBase, public IVQPfUIOrderAppPageBase {
    ENG_DESIGNER_ACCESS;

public:
    using VQTabMenuItemType = VQPfUITabMenuControl::VQTabMenuItemType;
    using VQCityChangeEventType = DescriptorElement::VQCityChangeEventType;
    using Param = VQCityChangeParam;
    using CityChanged =
        eng::Callback<VQPfUIOrderAppPageBase*, VQCityChangeEventType, const Param&, const Param&, const Param&>;

    static constexpr float kInformDuration = 1.0f;

    // Bound by the parent page: asks it to close the app, and carries a city-change event up.
    eng::Callback<VQPfUIOrderAppPageBase*> EventForceAppClose;
    CityChanged EventCityChanged;

    VQTabMenuItemType TabPageType() const override { return _tabpageType; }
    bool IsPageVisibleInHierarchy() const override;
    VQPfUIMyGameTabMenuHandler* TabMainMenu() const { return _tabMainMenu.Get(); }
    VQPfUIOrderAppPageBase* CurrentTabPage() const { return _currentTabPage.Get(); }
    VQPfUIOrderAppPageBase* SubPageOf(VQTabMenuItemType type) const;
    const std::vector<eng::Ref<VQPfUIOrderAppPageBase>>& TabPages() const { return _tabPages; }
    bool IsVerified() const { return _awakeVerified; }
    bool IsPageShown() const;
    VQTabMenuItemType TutorialTargetTab() const { return _uiTutorialTargetTab; }
    VQPfUIHandClick* TabHintHand() const { return _handClick.Get(); }

    // Highlights the tab on the strip, then switches to the sub page of that type with the move
    // duration; the sub page now shown, or null when no sub page has that type.
    VQPfUIOrderAppPageBase* SetActiveTabMenu(VQTabMenuItemType type);
    void SetActiveTabMenu(VQTabMenuItemType mainTab, VQTabMenuItemType subTab);
    void RefreshTabMenuBadge();
    // Without a shown sub page, shows the default one (else the first) at once.
    void ShowDefaultTabPageIfNone();
    void RefreshPage(VQTabMenuItemType type);

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    void DestroySelf(float delay, float durationEffect) override;

    virtual void OnShowPage();
    virtual void OnHidePage() {}
    virtual void NotifyOnOrderAppClosing();
    virtual void InitializeWith(VQTabMenuItemType type);
    virtual void Cleanup() {}
    virtual void ShowPage(float duration);
    virtual void HidePage(float duration);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyOnEnable() {}
    virtual void _MyOnDisable() {}
    virtual void _MyOnDestroy() {}
    virtual void _VerifyAwake();
    virtual void _TryToMovePaneForTutorialArrow() {}
    virtual VQTabMenuItemType _TutorialArrow_GetTabToShow(const VQStaticTaskInfoData& /*task*/) {
        return VQTabMenuItemType::None;
    }
    virtual int _TutorialArrow_GetDirection() { return 0; }
    virtual void _ClearArrowTutorial();
    virtual void _OnEventForceAppClose(VQPfUIOrderAppPageBase* /*page*/) {}
    virtual void _OnEventCityChanged(VQPfUIOrderAppPageBase* /*page*/, VQCityChangeEventType /*type*/,
                                     const Param& /*param1*/, const Param& /*param2*/, const Param& /*param3*/) {}
    virtual void _KillTween();
    virtual void _OnRefreshUI() {}
    virtual void _OnActiveTabMenu(VQTabMenuItemType type);

    // Raises the page's own city-change event when its parent bound it.
    void _RaiseCityChanged(VQCityChangeEventType type, const Param& param1 = {}, const Param& param2 = {},
                           const Param& param3 = {});
    // Re-raises a sub page's event unchanged, for the router pages.
    void _RelayCityChanged(VQPfUIOrderAppPageBase* page, VQCityChangeEventType type, const Param& param1,
                           const Param& param2, const Param& param3);

    // The current task row, or null: no hubs, no cafe records, or every task cleared.
    static const VQStaticTaskInfoData* _GetCurrentWorkingTask();

    // Spending steps. A shortage shows its message and answers false; nothing else changes.
    static bool _HasEnoughMoney(float price);
    // Energy shortage: the inform message, or with a reason key the energy guide.
    bool _HasEnoughEnergy(int price, const std::string& guideReasonKey = {});
    // Takes the price off the balance, saves and broadcasts the new balance.
    static void _ChargeMoney(float price);
    static void _ChargeEnergy(int price);
    // The page's change events for a spend (negative) or a grant (positive).
    void _RaiseMoneyEarning(float change);
    void _RaiseEnergyEarning(int change);
    // The upgrade sound and the gold burst at a UI position.
    void _ShowUpgradeFeedback(eng::Vector3 uiPosition);
    // The energy guide; confirming it asks the app to switch to the bank.
    void _ShowGuideNotEnoughEnergy(const std::string& reasonKey);

    VQTabMenuItemType _tabpageType = VQTabMenuItemType::None;
    eng::Ref<eng::RectTransform> _pivotShow;
    eng::Ref<eng::RectTransform> _pivotMove;
    eng::Vector3 _pivotMoveOrigianlLocalPos{0};
    eng::Vector3 _hideLocalPos{0};
    float _durationMove = 0;
    eng::Ref<VQPfUIMyGameTabMenuHandler> _tabMainMenu;
    std::vector<eng::Ref<VQPfUIOrderAppPageBase>> _tabPages;
    VQTabMenuItemType _defaultTabMenu = VQTabMenuItemType::None;
    std::map<VQTabMenuItemType, eng::Ref<VQPfUIOrderAppPageBase>> _tabPagesCache;
    eng::Ref<VQPfUIOrderAppPageBase> _currentTabPage;
    bool _awakeVerified = false;
    eng::Ref<VQPfUIHandClick> _handClick;
    VQTabMenuItemType _uiTutorialTargetTab = VQTabMenuItemType::None;
    eng::TweenHandle _tweenMove;

private:
    VQPfUIOrderAppPageBase* _SwitchTabPage(VQTabMenuItemType type, float duration);
    void _OnTabMainMenuClicked(VQPfUITabMenuItem* tab);
    eng::Routine _ShowTabHintNextFrame();
    void _TryToShowTabHint();
};

}  // namespace cafe
