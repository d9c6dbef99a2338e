/*
 * Switches one tab between its three looks and moves it where the bar says. Awake hooks the button
 * and pins the tab to its parent's top-left corner; layout calls before that have no effect. Lock
 * and active state are kept as two separate flags, and _RefreshLook derives what is visible from
 * both.
 */
#include "game/ui/tabs/VQPfUITabMenuItem.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UITweens.h"
#include "game/ui/widgets/WidgetShow.h"

namespace cafe {

void VQPfUITabMenuItem::Awake() {
    // The steps of Awake depend on what is assigned: without a type, pivot or button the tab takes
    // no presses, and without all three look parents it is not movable by the bar.
    if (_tabMenuItemType == VQTabMenuItemType::None || !_pivot || !_button) return;
    eng::Ref<VQPfUITabMenuItem> self(this);
    _button->OnButtonClicked = [self](VQPfUISimpleButton*) {
        if (VQPfUITabMenuItem* tab = self.Get()) tab->OnTabMenuButtonClicked(tab);
    };
    if (!_parentNotActivated || !_parentActivated || !_parentLocked) return;
    if (eng::RectTransform* rt = eng::RectTransform::Of(transform())) {
        _movePivot = rt;
        // Anchors and pivot sit at the top-left because the bar computes positions from that
        // corner, with y negative going down. With point anchors the size delta is also the tab's
        // actual size.
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetPivot({0, 1});
    }
    if (_imageIcon && _textItemName) {
        _RefreshLook();
        ShowBadge(false);
        ShowUpgrdeText(false);
    }
}

void VQPfUITabMenuItem::OnDestroy() {
    // Stops a move still in progress, which would otherwise go on working on a transform that is
    // being destroyed.
    if (eng::RectTransform* rt = _movePivot.Get()) eng::Tweens::Kill(rt);
}

void VQPfUITabMenuItem::SetActiveMenuItem(bool active) {
    // Skipping an unchanged state is fine at the start too, since Awake draws the first look
    // itself.
    if (active == _isActiveItem) return;
    _isActiveItem = active;
    _RefreshLook();
}

void VQPfUITabMenuItem::LockItem(bool lock) {
    if (lock == _isLocked) return;
    _isLocked = lock;
    _RefreshLook();
}

void VQPfUITabMenuItem::_RefreshLook() {
    eng::Image* icon = _imageIcon.Get();
    eng::Text* name = _textItemName.Get();
    // The lock wins over the active state but does not erase it: a tab that was active when locked
    // shows the active look again once unlocked.
    if (_isLocked) {
        if (icon) icon->SetEnabled(false);
        WidgetShow::Set(_parentLocked.Get(), true);
        WidgetShow::Set(_parentNotActivated.Get(), false);
        WidgetShow::Set(_parentActivated.Get(), false);
        if (name) name->SetColor(_textColorNotActive);
        return;
    }
    // Locking hid the icon, so its visibility is set again here from the remembered _showIcon.
    if (icon) icon->SetEnabled(_showIcon);
    WidgetShow::Set(_parentLocked.Get(), false);
    WidgetShow::Set(_parentNotActivated.Get(), !_isActiveItem);
    WidgetShow::Set(_parentActivated.Get(), _isActiveItem);
    if (name) name->SetColor(_isActiveItem ? _textColorActive : _textColorNotActive);
}

void VQPfUITabMenuItem::ShowBadge(bool show) {
    if (VQPfUIBadge* b = _badge.Get()) b->ShowBadge(show);
}

void VQPfUITabMenuItem::SetBadgeCount(int count) {
    if (VQPfUIBadge* b = _badge.Get()) b->SetBadgeCount(count);
}

void VQPfUITabMenuItem::ShowUpgrdeText(bool show) {
    WidgetShow::Set(_rootUpgradeText.Get(), show);
}

void VQPfUITabMenuItem::SetItemIcon(eng::Sprite* sprite) {
    if (eng::Image* icon = _imageIcon.Get()) icon->SetSprite(sprite);
}

void VQPfUITabMenuItem::SetItemName(const std::string& name) {
    if (eng::Text* t = _textItemName.Get()) t->SetText(name);
}

void VQPfUITabMenuItem::ShowItemName(bool show) {
    if (eng::Text* t = _textItemName.Get()) t->SetEnabled(show);
}

void VQPfUITabMenuItem::ShowItemIcon(bool show) {
    _showIcon = show;
    if (eng::Image* icon = _imageIcon.Get()) icon->SetEnabled(show);
}

void VQPfUITabMenuItem::ShowMenuItem(bool show) {
    if (gameObject()->activeSelf() != show) gameObject()->SetActive(show);
}

eng::Transform* VQPfUITabMenuItem::GetCenterPoint() const {
    // Without an assigned centre the tab's own transform serves, whose position is the top-left
    // corner once Awake has set the pivot.
    if (eng::Transform* c = _center.Get()) return c;
    return transform();
}

// The size comes from the button, not from the rectangle that the bar resizes; with no button it
// is zero.
eng::Vector2 VQPfUITabMenuItem::GetItemSize() const {
    const VQPfUISimpleButton* b = _button.Get();
    return b ? b->GetButtonSize() : eng::Vector2{0, 0};
}

void VQPfUITabMenuItem::DoLayoutMenuItem(eng::Vector3 moveTo, eng::Vector2 sizeTo, float duration) {
    eng::RectTransform* rt = _movePivot.Get();
    if (!rt) return;
    // A running animation would keep overwriting the new position and size, so it is stopped
    // first, also when the tab is about to jump. A new animation then starts from wherever the tab
    // stands.
    eng::Tweens::Kill(rt);
    if (duration <= 0) {
        rt->SetAnchoredPosition({moveTo.x, moveTo.y});
        rt->SetSizeDelta(sizeTo);
        return;
    }
    eng::UITweens::AnchorPos(rt, {moveTo.x, moveTo.y}, duration);
    eng::UITweens::SizeDelta(rt, sizeTo, duration);
}

}  // namespace cafe
