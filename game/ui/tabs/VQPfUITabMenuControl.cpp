/*
 * Registers the configured tabs once, then uses that registration for lookups, presses and layout.
 * _Verify fills a map by type and hooks each tab's press; the lookup, activation and layout calls
 * run it first, so they do not depend on Awake having come before them. A press on an unlocked tab
 * goes to SetActiveMenuItem, which swaps the looks, stores the index and lays the bar out, and
 * after that to OnTabMenuClicked. A press on a locked tab leaves the selection alone and asks the
 * object pool for a bubble.
 */
#include "game/ui/tabs/VQPfUITabMenuControl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/core/hub/Managers.h"

namespace cafe {

void VQPfUITabMenuControl::Awake() {
    _Verify();
}

// After one success it returns true at once, so calling it everywhere is cheap. An empty list, a
// missing tab, the None type or a type listed twice makes it return false with _awakeVerified
// still unset.
bool VQPfUITabMenuControl::_Verify() {
    if (_awakeVerified) return true;
    if (_menuItems.empty()) return false;
    eng::Ref<VQPfUITabMenuControl> self(this);
    for (size_t i = 0; i < _menuItems.size(); ++i) {
        const _VQTabMenuItemPair& pair = _menuItems[i];
        VQPfUITabMenuItem* tab = pair.MenuItem.Get();
        if (pair.TabMenuItemType == VQTabMenuItemType::None || !tab) return false;
        tab->ShowItemName(_showMenuItemName);
        tab->ShowItemIcon(_showMenuItemIcon);
        // The map has one slot per type, so a second entry of the same type could not be addressed
        // by it.
        if (_menuItemsCache.count(pair.TabMenuItemType)) return false;
        // The index is the place in _menuItems, not in the map, which is ordered by type value.
        // _IndexOf relies on it to turn a type into a list position.
        tab->ItemIndex = int(i);
        tab->OnTabMenuButtonClicked = [self](VQPfUITabMenuItem* t) {
            if (VQPfUITabMenuControl* c = self.Get()) c->_OnTabPressed(t);
        };
        _menuItemsCache[pair.TabMenuItemType] = pair;
    }
    _menuControlTransform = eng::RectTransform::Of(transform());
    if (eng::RectTransform* rt = _menuControlTransform.Get()) {
        // Rebuilt now so that the first Layout reads the bar's settled size and not one from
        // before the layout pass.
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
        _awakeVerified = true;
    }
    return _awakeVerified;
}

// If the sprite or locale manager is absent, the tab keeps the icon or name it has. The closing
// layout jumps without animation and also places tabs that ignored an earlier layout because their
// own Awake had not run.
void VQPfUITabMenuControl::Start() {
    SpriteManager* sprites = Managers::HasInstance() ? Managers::Instance()->Sprites() : nullptr;
    for (const _VQTabMenuItemPair& pair : _menuItems) {
        VQPfUITabMenuItem* tab = pair.MenuItem.Get();
        if (!tab) continue;
        if (sprites) tab->SetItemIcon(sprites->IconOfOrderApp(pair.TabMenuItemType));
        if (VQLocaleHandler::HasInstance())
            tab->SetItemName(VQLocaleHandler::Instance()->StringOf(pair.TabMenuItemType));
    }
    Layout(false);
}

int VQPfUITabMenuControl::_IndexOf(VQTabMenuItemType type) const {
    auto it = _menuItemsCache.find(type);
    if (it == _menuItemsCache.end()) return -1;
    const VQPfUITabMenuItem* tab = it->second.MenuItem.Get();
    return tab ? tab->ItemIndex : -1;
}

// An index out of range, or the one already active, does nothing, so passing -1 cannot clear the
// selection. Locks are not checked here: they stop a press, while code can still activate a locked
// tab.
void VQPfUITabMenuControl::SetActiveMenuItem(int index, bool withChangeEffect) {
    _Verify();
    if (index < 0 || index >= int(_menuItems.size()) || index == _activeItemIndex) return;
    if (_activeItemIndex >= 0 && _activeItemIndex < int(_menuItems.size()))
        if (VQPfUITabMenuItem* old = _menuItems[size_t(_activeItemIndex)].MenuItem.Get())
            old->SetActiveMenuItem(false);
    if (VQPfUITabMenuItem* now = _menuItems[size_t(index)].MenuItem.Get()) now->SetActiveMenuItem(true);
    // Stored before Layout, which reads it to decide which tab gets the larger size.
    _activeItemIndex = index;
    Layout(withChangeEffect);
}

void VQPfUITabMenuControl::SetActiveMenuItem(VQTabMenuItemType type, bool withChangeEffect) {
    _Verify();
    const int index = _IndexOf(type);
    if (index >= 0) SetActiveMenuItem(index, withChangeEffect);
}

int VQPfUITabMenuControl::GetActiveMenuItemIndex() {
    _Verify();
    return _activeItemIndex;
}

VQPfUITabMenuItem* VQPfUITabMenuControl::GetTabMenuItem(VQTabMenuItemType type) {
    _Verify();
    auto it = _menuItemsCache.find(type);
    return it == _menuItemsCache.end() ? nullptr : it->second.MenuItem.Get();
}

VQPfUITabMenuItem* VQPfUITabMenuControl::GetTabMenuItem(int index) {
    _Verify();
    if (index < 0 || index >= int(_menuItems.size())) return nullptr;
    VQPfUITabMenuItem* tab = _menuItems[size_t(index)].MenuItem.Get();
    // The entry must also have its type in the map, so a list entry that registration did not
    // reach gives null.
    return tab && _menuItemsCache.count(_menuItems[size_t(index)].TabMenuItemType) ? tab : nullptr;
}

eng::Vector3 VQPfUITabMenuControl::GetTabMenuItemPosition(VQTabMenuItemType type) {
    VQPfUITabMenuItem* tab = GetTabMenuItem(type);
    return tab ? tab->GetCenterPosition() : eng::Vector3{0};
}

eng::Vector2 VQPfUITabMenuControl::GetTabMenuItemSize(VQTabMenuItemType type) {
    VQPfUITabMenuItem* tab = GetTabMenuItem(type);
    return tab ? tab->GetItemSize() : eng::Vector2{0, 0};
}

void VQPfUITabMenuControl::LockTabMenuItem(int index, bool lock) {
    if (VQPfUITabMenuItem* tab = GetTabMenuItem(index)) tab->LockItem(lock);
}
void VQPfUITabMenuControl::LockTabMenuItem(VQTabMenuItemType type, bool lock) {
    if (VQPfUITabMenuItem* tab = GetTabMenuItem(type)) tab->LockItem(lock);
}
void VQPfUITabMenuControl::ShowTabMenuItemBadge(int index, bool show) {
    if (VQPfUITabMenuItem* tab = GetTabMenuItem(index)) tab->ShowBadge(show);
}
void VQPfUITabMenuControl::ShowTabMenuItemBadge(VQTabMenuItemType type, bool show) {
    if (VQPfUITabMenuItem* tab = GetTabMenuItem(type)) tab->ShowBadge(show);
}
void VQPfUITabMenuControl::ShowTabMenuItemUpgradeText(int index, bool show) {
    if (VQPfUITabMenuItem* tab = GetTabMenuItem(index)) tab->ShowUpgrdeText(show);
}
void VQPfUITabMenuControl::ShowTabMenuItemUpgradeText(VQTabMenuItemType type, bool show) {
    if (VQPfUITabMenuItem* tab = GetTabMenuItem(type)) tab->ShowUpgrdeText(show);
}

// With fewer than two registered tabs, or no RectTransform on the bar, the tabs stay as they are.
void VQPfUITabMenuControl::Layout(bool withEffect) {
    _Verify();
    const eng::RectTransform* bar = _menuControlTransform.Get();
    const int n = int(_menuItemsCache.size());
    if (!bar || n < 2) return;
    const eng::Vector2 size = bar->rect().size();
    const float W = size.x, H = size.y;
    const eng::Vector2 m = _activeItemSizeMultiplier;
    const bool hasActive = _activeItemIndex >= 0 && _activeItemIndex < n;
    const bool horizontal = _layoutStyle == VQLayoutStyle::Horizontal;
    const bool vertical = _layoutStyle == VQLayoutStyle::Vertical;
    eng::Vector2 normal{0, 0};
    if (horizontal) {
        // L is the width left once gaps and margins are taken off. The active tab counts as m.x
        // shares and each other tab as one, hence the divisor m.x - 1 + n. With four tabs, L = 420
        // and m.x = 1.2 the divisor is 4.2: three tabs get 100, the active one 120, together 420.
        // In fixed size each normal tab takes _fixedLength whatever the bar's width, so the row
        // need not fill the bar.
        const float L = _fixedSize ? _fixedLength * n : W - _gap * (n - 1) - _leftSpace - _rightSpace;
        normal = {_fixedSize ? _fixedLength : (hasActive ? L / (m.x - 1 + n) : L / n),
                  H - _topSpace - _bottomSpace};
    } else if (vertical) {
        // The same split along the height, using m.y. At its default of 1 the active tab gets no
        // extra height: three tabs in L = 300 are 100 each.
        const float L = _fixedSize ? _fixedLength * n : H - _gap * (n - 1) - _topSpace - _bottomSpace;
        normal = {W - _leftSpace - _rightSpace,
                  _fixedSize ? _fixedLength : (hasActive ? L / (m.y - 1 + n) : L / n)};
    }
    const eng::Vector2 active = hasActive ? eng::Vector2{normal.x * m.x, normal.y * m.y} : normal;
    // A margin moves the first tab in from the bar's top-left corner (y points up).
    float x = _leftSpace, y = -_topSpace;
    for (int i = 0; i < int(_menuItems.size()); ++i) {
        VQPfUITabMenuItem* tab = _menuItems[size_t(i)].MenuItem.Get();
        // Skipped entries leave no hole, since x and y advance after this test.
        if (!tab || !_menuItemsCache.count(_menuItems[size_t(i)].TabMenuItemType)) continue;
        const bool isActive = hasActive && i == _activeItemIndex;
        const eng::Vector2 s = isActive ? active : normal;
        eng::Vector3 at{_leftSpace, -_topSpace, 0};
        if (horizontal) {
            // In a row the active tab rises by the width it gains: a normal width of 100 and m.x =
            // 1.2 lift it by 20. The step below uses its enlarged width, so the next tab does not
            // overlap it.
            at = {x, isActive ? y + normal.x * (m.x - 1) : y, 0};
            x += s.x + _gap;
        } else if (vertical) {
            at = {_leftSpace, y, 0};
            // A column runs downwards, so y falls: with tabs 100 high, a gap of 10 and no margin
            // the tops are at 0, -110 and -220.
            y -= s.y + _gap;
        }
        tab->DoLayoutMenuItem(at, s, withEffect ? _itemTransitionDuration : 0);
    }
}

void VQPfUITabMenuControl::_OnTabPressed(VQPfUITabMenuItem* tab) {
    if (!tab) return;
    if (!tab->IsLocked()) {
        // For the tab already active this changes nothing, yet the press is still relayed.
        // Listeners that ask for the active index get the new one, because it is stored first.
        SetActiveMenuItem(tab->ItemIndex, true);
        OnTabMenuClicked(tab);
        return;
    }
    // The bar tracks one bubble at a time: the earlier one is dismissed without delay before
    // another is requested, even if the pool then supplies none.
    if (VQPfUIEffectChatDialog* old = _dlgChatCommingSoon.Get()) old->DestroySelf(0, 0);
    _dlgChatCommingSoon = nullptr;
    if (!Managers::HasInstance() || !Managers::Instance()->ObjectPool()) return;
    auto* bubble = Managers::Instance()->ObjectPool()->PopupObject<VQPfUIEffectChatDialog>(
        VQObjectPoolItemType::VQPfUIEffectChatDialog, nullptr);
    if (!bubble) return;
    _dlgChatCommingSoon = bubble;
    if (VQLocaleHandler::HasInstance())
        bubble->SetMessage(VQLocaleHandler::Instance()->GetLocalizedString(VQLocaleHandler::TextCOMINGSOON));
    bubble->SetPositionInCVUI(tab->GetCenterPosition() + eng::Vector3{0, kBubbleRise, 0});
    eng::Ref<VQPfUITabMenuControl> self(this);
    eng::Ref<VQPfUIEffectChatDialog> mine(bubble);
    bubble->StartEffect(0, [self, mine] {
        VQPfUITabMenuControl* c = self.Get();
        // An effect may end after a newer bubble has taken the slot; comparing with its own bubble
        // keeps it from clearing the newer reference.
        if (c && c->_dlgChatCommingSoon.Get() == mine.Get()) c->_dlgChatCommingSoon = nullptr;
    });
}

}  // namespace cafe
