/*
 * Drives a tree of pages: each verifies itself once, binds callbacks on its sub pages, shows one
 * of them at a time and slides pages in and out. City-change events climb the other way: a page
 * raises one, its parent's _OnEventCityChanged receives it, and a parent that routes passes it on
 * with _RelayCityChanged. Verification must come before the first slide because it records the
 * rest position, so InitializeWith, ShowPage and HidePage each begin with it. The same base looks
 * up the guided task to place a hand on a tab, and checks and charges money and energy for its
 * pages.
 */
#include "game/orderapp/shell/VQPfUIOrderAppPageBase.h"

#include "engine/core/GameObject.h"
#include "engine/events/EventBus.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/hub/AudioManager.h"
#include "game/core/fx/VQPfUIEffectUIParticleAutoDestroy.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataTaskInfo.h"
#include "game/orderapp/shell/OrderAppLookup.h"
#include "game/ui/dialogs/VQPfUIGuideNotEnoughEnergy.h"
#include "game/ui/tabs/VQPfUIMyGameTabMenuHandler.h"
#include "game/ui/tabs/VQPfUITabMenuItem.h"
#include "game/ui/widgets/VQPfUIHandClick.h"
#include "game/world/managers/VQGameManager.h"

namespace cafe {

bool VQPfUIOrderAppPageBase::IsPageVisibleInHierarchy() const {
    return eng::IsAlive(this) && gameObject() && gameObject()->activeInHierarchy() && IsPageShown();
}

// Looks only at the page's own pivot, so a page inside a hidden parent still counts as shown, as
// does one still sliding out; IsPageVisibleInHierarchy adds the parents.
bool VQPfUIOrderAppPageBase::IsPageShown() const {
    const eng::RectTransform* show = _pivotShow.Get();
    return show && show->gameObject()->activeSelf();
}

VQPfUIOrderAppPageBase* VQPfUIOrderAppPageBase::SubPageOf(VQTabMenuItemType type) const {
    auto it = _tabPagesCache.find(type);
    return it == _tabPagesCache.end() ? nullptr : it->second.Get();
}

// --- lifecycle -------------------------------------------------------------------------------

void VQPfUIOrderAppPageBase::Awake() {
    _VerifyAwake();
    _MyAwake();
}

// Sub pages are initialized before the default one is shown, and _MyStart runs last, so an
// override can already use CurrentTabPage.
void VQPfUIOrderAppPageBase::Start() {
    for (const auto& [type, page] : _tabPagesCache) {
        if (VQPfUIOrderAppPageBase* p = page.Get()) p->InitializeWith(p->TabPageType());
    }
    ShowDefaultTabPageIfNone();
    _MyStart();
}

// The first page in the list is used only when no default type is set. A page already chosen, for
// example through SetActiveTabMenu before Start, is kept.
void VQPfUIOrderAppPageBase::ShowDefaultTabPageIfNone() {
    if (_currentTabPage) return;
    if (_defaultTabMenu != VQTabMenuItemType::None) {
        _SwitchTabPage(_defaultTabMenu, 0);
    } else if (!_tabPages.empty() && _tabPages.front()) {
        _SwitchTabPage(_tabPages.front()->TabPageType(), 0);
    }
}

void VQPfUIOrderAppPageBase::OnEnable() {
    RefreshTabMenuBadge();
    StartRoutine(_ShowTabHintNextFrame());
    _MyOnEnable();
    _TryToMovePaneForTutorialArrow();
}

// Drops the hand because the next OnEnable looks the task up afresh.
void VQPfUIOrderAppPageBase::OnDisable() {
    _ClearArrowTutorial();
    _MyOnDisable();
}

void VQPfUIOrderAppPageBase::OnDestroy() {
    _KillTween();
    _MyOnDestroy();
}

void VQPfUIOrderAppPageBase::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    eng::Object::Destroy(gameObject());
}

// --- verification ----------------------------------------------------------------------------

void VQPfUIOrderAppPageBase::_VerifyAwake() {
    if (_awakeVerified || _tabpageType == VQTabMenuItemType::None || !_pivotShow || !_pivotMove) return;
    // Must be read before the HidePage at the end shifts the pivot; every later slide is measured
    // from this position.
    _pivotMoveOrigianlLocalPos = _pivotMove->localPosition();
    if (VQPfUIMyGameTabMenuHandler* strip = _tabMainMenu.Get()) {
        eng::Ref<VQPfUIOrderAppPageBase> self(this);
        // Holds a Ref instead of the raw pointer, so a click that arrives when the page is gone
        // does nothing.
        strip->OnTabMenuButtonClicked = [self](VQPfUITabMenuItem* tab) {
            if (VQPfUIOrderAppPageBase* p = self.Get()) p->_OnTabMainMenuClicked(tab);
        };
    }
    eng::Ref<VQPfUIOrderAppPageBase> self(this);
    for (const auto& ref : _tabPages) {
        VQPfUIOrderAppPageBase* page = ref.Get();
        // An empty slot or an untyped page ends the attempt with _awakeVerified still false, so
        // the next call that verifies starts over.
        if (!page || page->TabPageType() == VQTabMenuItemType::None) return;
        auto cached = _tabPagesCache.find(page->TabPageType());
        if (cached != _tabPagesCache.end()) {
            // A later verification finds its earlier pages cached and goes on past them.
            if (cached->second.Get() == page) continue;
            // Two different pages claim the same type. The cache holds one page per type, so the
            // first keeps its place and verification stops here.
            return;
        }
        // Hidden before its callbacks are bound below, so nothing its OnHidePage raises during
        // this first binding reaches this page through them.
        page->HidePage(0);
        _tabPagesCache[page->TabPageType()] = ref;
        page->EventForceAppClose = [self](VQPfUIOrderAppPageBase* p) {
            if (VQPfUIOrderAppPageBase* me = self.Get()) me->_OnEventForceAppClose(p);
        };
        // The base _OnEventCityChanged is empty, so an event ends at this page unless the subclass
        // handles or relays it.
        page->EventCityChanged = [self](VQPfUIOrderAppPageBase* p, VQCityChangeEventType type, const Param& a,
                                        const Param& b, const Param& c) {
            if (VQPfUIOrderAppPageBase* me = self.Get()) me->_OnEventCityChanged(p, type, a, b, c);
        };
    }
    // Set before hiding, because HidePage calls _VerifyAwake again; with the flag still false the
    // two would call each other without end.
    _awakeVerified = true;
    HidePage(0);
}

void VQPfUIOrderAppPageBase::InitializeWith(VQTabMenuItemType /*type*/) {
    _VerifyAwake();
    _TryToMovePaneForTutorialArrow();
}

// --- tabs ------------------------------------------------------------------------------------

VQPfUIOrderAppPageBase* VQPfUIOrderAppPageBase::SetActiveTabMenu(VQTabMenuItemType type) {
    if (VQPfUIMyGameTabMenuHandler* strip = _tabMainMenu.Get()) strip->SetActiveTabMenuItem(type, true);
    return _SwitchTabPage(type, _durationMove);
}

void VQPfUIOrderAppPageBase::SetActiveTabMenu(VQTabMenuItemType mainTab, VQTabMenuItemType subTab) {
    VQPfUIOrderAppPageBase* page = SetActiveTabMenu(mainTab);
    if (page && subTab != VQTabMenuItemType::None) page->SetActiveTabMenu(subTab);
}

// Returns null and leaves the current page alone when no cached sub page has the type; asking for
// the current page returns it without replaying the slide.
VQPfUIOrderAppPageBase* VQPfUIOrderAppPageBase::_SwitchTabPage(VQTabMenuItemType type, float duration) {
    VQPfUIOrderAppPageBase* next = SubPageOf(type);
    if (!next) return nullptr;
    VQPfUIOrderAppPageBase* current = _currentTabPage.Get();
    if (current == next) return next;
    if (VQPfUIMyGameTabMenuHandler* strip = _tabMainMenu.Get()) strip->SetActiveTabMenuItem(type, true);
    if (current) current->HidePage(duration);
    // OnShowPage runs inside this call, so a handler of its event still finds the previous page in
    // CurrentTabPage.
    next->ShowPage(duration);
    _currentTabPage = next;
    _OnActiveTabMenu(type);
    return next;
}

void VQPfUIOrderAppPageBase::_OnTabMainMenuClicked(VQPfUITabMenuItem* tab) {
    if (!tab) return;
    _SwitchTabPage(tab->TabMenuItemType(), _durationMove);
}

// The hand has done its job once the tab it points at is opened, whether by click or by code.
void VQPfUIOrderAppPageBase::_OnActiveTabMenu(VQTabMenuItemType type) {
    if (_uiTutorialTargetTab != VQTabMenuItemType::None && _uiTutorialTargetTab == type) _ClearArrowTutorial();
}

void VQPfUIOrderAppPageBase::RefreshTabMenuBadge() {
    if (VQPfUIMyGameTabMenuHandler* strip = _tabMainMenu.Get()) strip->RefreshBadge();
}

// Reaches this page and its direct sub pages only, and refreshes them whether or not they are
// shown.
void VQPfUIOrderAppPageBase::RefreshPage(VQTabMenuItemType type) {
    if (type == _tabpageType) _OnRefreshUI();
    for (const auto& [t, page] : _tabPagesCache) {
        if (t == type && page) page->_OnRefreshUI();
    }
}

// Recurses through the cached sub pages. An override on a page with sub pages has to call this
// base version, or those below it are not told.
void VQPfUIOrderAppPageBase::NotifyOnOrderAppClosing() {
    for (const auto& [t, page] : _tabPagesCache) {
        if (page) page->NotifyOnOrderAppClosing();
    }
}

// --- show and hide ---------------------------------------------------------------------------

void VQPfUIOrderAppPageBase::ShowPage(float duration) {
    _VerifyAwake();
    eng::RectTransform* show = _pivotShow.Get();
    eng::RectTransform* move = _pivotMove.Get();
    if (!show || !move || show->gameObject()->activeSelf()) return;
    _KillTween();
    show->gameObject()->SetActive(true);
    // Called after activation, so IsPageShown is already true for whoever handles the show event.
    OnShowPage();
    if (duration <= 0) {
        move->SetLocalPosition(_pivotMoveOrigianlLocalPos);
        return;
    }
    // Enters from the side opposite to where HidePage leaves: with rest x 0 and _hideLocalPos x
    // 100, it slides in from -100 to 0 and later out from 0 to 100.
    _tweenMove = eng::Tweens::LocalMove(move, _pivotMoveOrigianlLocalPos, duration)
                     .From(_pivotMoveOrigianlLocalPos - _hideLocalPos)
                     .SetEase(eng::kDefaultEase);
}

void VQPfUIOrderAppPageBase::HidePage(float duration) {
    _VerifyAwake();
    eng::RectTransform* show = _pivotShow.Get();
    eng::RectTransform* move = _pivotMove.Get();
    if (!show || !show->gameObject()->activeSelf()) return;
    // Stops a slide still under way so that two tweens don't move the same pivot.
    _KillTween();
    OnHidePage();
    const eng::Vector3 hidden = _pivotMoveOrigianlLocalPos + _hideLocalPos;
    // Without a move pivot there is nothing to slide, so the page is switched off at once whatever
    // the duration.
    if (duration <= 0 || !move) {
        if (move) move->SetLocalPosition(hidden);
        show->gameObject()->SetActive(false);
        return;
    }
    // The page stays active until the slide ends so that it can be seen leaving. The Ref covers a
    // pivot destroyed in the meantime.
    eng::Ref<eng::RectTransform> showRef(show);
    _tweenMove = eng::Tweens::LocalMove(move, hidden, duration).SetEase(eng::kDefaultEase).OnComplete([showRef] {
        if (eng::RectTransform* s = showRef.Get()) s->gameObject()->SetActive(false);
    });
}

// An override that skips this base version leaves the page's appearance unannounced.
void VQPfUIOrderAppPageBase::OnShowPage() {
    _RaiseCityChanged(VQCityChangeEventType::OrderApp_OnShowPage);
}

void VQPfUIOrderAppPageBase::_KillTween() {
    _tweenMove.Kill();
}

// --- events ----------------------------------------------------------------------------------

void VQPfUIOrderAppPageBase::_RaiseCityChanged(VQCityChangeEventType type, const Param& param1,
                                               const Param& param2, const Param& param3) {
    if (EventCityChanged) EventCityChanged(this, type, param1, param2, param3);
}

// Passes the page the event came from, not this one, so the receiver at the top still knows its
// origin.
void VQPfUIOrderAppPageBase::_RelayCityChanged(VQPfUIOrderAppPageBase* page, VQCityChangeEventType type,
                                               const Param& param1, const Param& param2, const Param& param3) {
    if (EventCityChanged) EventCityChanged(page, type, param1, param2, param3);
}

// --- task hint -------------------------------------------------------------------------------

const VQStaticTaskInfoData* VQPfUIOrderAppPageBase::_GetCurrentWorkingTask() {
    return OrderAppLookup::CurrentTask();
}

// Waits a frame so that the hint is judged by the active tab as it stands after OnEnable has
// finished.
eng::Routine VQPfUIOrderAppPageBase::_ShowTabHintNextFrame() {
    co_await eng::NextFrame{};
    _TryToShowTabHint();
}

void VQPfUIOrderAppPageBase::_TryToShowTabHint() {
    const VQStaticTaskInfoData* task = _GetCurrentWorkingTask();
    if (!task || !task->ShowIndicator) return;
    // The base version answers None, so only pages that override it ever show a hand.
    const VQTabMenuItemType tab = _TutorialArrow_GetTabToShow(*task);
    if (tab == VQTabMenuItemType::None) return;
    VQPfUIMyGameTabMenuHandler* strip = _tabMainMenu.Get();
    if (!strip) return;
    if (VQPfUITabMenuItem* active = strip->GetTabMenuItemAt(strip->GetActiveTabMenuItemIndex())) {
        // The player is already on the needed tab, so no hand is required.
        if (active->TabMenuItemType() == tab) return;
    }
    VQPfUITabMenuItem* item = strip->GetTabMenuItemOf(tab);
    if (!item) return;
    // Removes an earlier hand first. The target is assigned afterwards because clearing resets it
    // to None.
    _ClearArrowTutorial();
    _uiTutorialTargetTab = tab;
    eng::Transform* point = item->GetCenterPoint();
    auto* hand = OrderAppLookup::Popup<VQPfUIHandClick>(VQObjectPoolItemType::VQPfUIHandClick, point);
    if (!hand) return;
    hand->transform()->SetLocalRotation(eng::Math::Identity());
    hand->StartHandClick(point);
    _handClick = hand;
}

void VQPfUIOrderAppPageBase::_ClearArrowTutorial() {
    if (VQPfUIHandClick* hand = _handClick.Get()) hand->DestroySelf(0, 0);
    _handClick = nullptr;
    _uiTutorialTargetTab = VQTabMenuItemType::None;
}

// --- spending --------------------------------------------------------------------------------

bool VQPfUIOrderAppPageBase::_HasEnoughMoney(float price) {
    const ArchiveItems* items = OrderAppLookup::Items();
    if (!items) return false;
    const float money = items->Money();
    // The second test also accepts a balance that AfxGlobal counts as equal to the price, since
    // float sums may not match exactly.
    if (money >= price || AfxGlobal::IsTwoPriceSame(money, price)) return true;
    OrderAppLookup::Inform("TextNotEnoughMoney", kInformDuration);
    return false;
}

bool VQPfUIOrderAppPageBase::_HasEnoughEnergy(int price, const std::string& guideReasonKey) {
    const ArchiveItems* items = OrderAppLookup::Items();
    if (!items) return false;
    if (items->Energy() >= price) return true;
    if (guideReasonKey.empty()) {
        OrderAppLookup::Inform("TextNotEnoughEnergy", kInformDuration);
    } else {
        _ShowGuideNotEnoughEnergy(guideReasonKey);
    }
    return false;
}

// Doesn't check the balance; callers go through _HasEnoughMoney first. A price of 30 becomes
// AddMoney(-30).
void VQPfUIOrderAppPageBase::_ChargeMoney(float price) {
    if (!OrderAppLookup::Items()) return;
    VQGameManager::AddMoney(-price);
}

// Like _ChargeMoney it relies on an earlier check, here _HasEnoughEnergy. With 50 energy and a
// price of 8 it stores 42, saves, then broadcasts.
void VQPfUIOrderAppPageBase::_ChargeEnergy(int price) {
    ArchiveItems* items = OrderAppLookup::Items();
    if (!items) return;
    items->SetEnergy(items->Energy() - price);
    items->Save();
    // Reads the energy back from the records, so listeners get the stored value.
    eng::EventBus::Broadcast("EVENT_ENERGY_CHANGED", items->Energy());
}

void VQPfUIOrderAppPageBase::_RaiseMoneyEarning(float change) {
    _RaiseCityChanged(VQCityChangeEventType::OrderApp_MoneyEarning, Param::Float(change));
}

void VQPfUIOrderAppPageBase::_RaiseEnergyEarning(int change) {
    _RaiseCityChanged(VQCityChangeEventType::OrderApp_EnergyEarning, Param::Int(change));
}

// Sound and burst are independent: without the hub or its audio manager the burst still plays.
void VQPfUIOrderAppPageBase::_ShowUpgradeFeedback(eng::Vector3 uiPosition) {
    if (Managers::HasInstance()) {
        if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxUpgraded();
    }
    auto* burst = OrderAppLookup::Popup<VQPfUIEffectUIParticleAutoDestroy>(VQObjectPoolItemType::VQPfUIEffectUpgraded,
                                                                           nullptr);
    if (!burst) return;
    burst->SetPositionInCVUI(uiPosition);
    burst->StartEffect();
}

void VQPfUIOrderAppPageBase::_ShowGuideNotEnoughEnergy(const std::string& reasonKey) {
    auto* guide = OrderAppLookup::Popup<VQPfUIGuideNotEnoughEnergy>(
        VQObjectPoolItemType::VQPfUIGuideNotEnoughEnergy, nullptr);
    if (!guide) return;
    guide->SetReasonText(OrderAppLookup::Term(reasonKey));
    eng::Ref<VQPfUIOrderAppPageBase> self(this);
    // The answer comes through a callback, so the page is looked up again through its Ref.
    // Agreeing only raises the event; the switch to the bank is left to the page that handles it
    // further up.
    guide->ShowDialogBox(false, true, [self](bool goToBank) {
        VQPfUIOrderAppPageBase* page = self.Get();
        if (!page || !goToBank) return;
        page->_RaiseCityChanged(VQCityChangeEventType::OrderApp_MoveMainTab,
                                Param::Enum(VQTabMenuItemType::Bank));
    });
}

}  // namespace cafe
