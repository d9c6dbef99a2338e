/*
 * Declares a tab that holds its own look but not its place: the bar gives it an index, a press
 * handler, a position and a size. State setters redraw through _RefreshLook, whereas badge,
 * upgrade marker and name are switched independently of it.
 */
#pragma once
// One tab of a tab bar: three alternative looks (not active, active, locked), an icon, a name,
// a badge and an upgrade marker; the bar moves and sizes it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/ui/widgets/VQPfUIBadge.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQPfUITabMenuItem : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    using VQTabMenuItemType = VQLocaleHandler::VQTabMenuItemType;

    // The tab's place in the bar's list, written during registration; -1 means not registered.
    int ItemIndex = -1;
    // Taken by the bar to learn of presses. It fires for a locked tab as well, since the bar
    // decides what a lock means.
    eng::Callback<VQPfUITabMenuItem*> OnTabMenuButtonClicked;

    VQTabMenuItemType TabMenuItemType() const { return _tabMenuItemType; }
    void SetActiveMenuItem(bool active);
    bool IsActiveItem() const { return _isActiveItem; }
    void LockItem(bool lock);
    bool IsLocked() const { return _isLocked; }
    void ShowBadge(bool show);
    void SetBadgeCount(int count);
    void ShowUpgrdeText(bool show);
    void SetItemIcon(eng::Sprite* sprite);
    void SetItemName(const std::string& name);
    void ShowItemName(bool show);
    void ShowItemIcon(bool show);
    void ShowMenuItem(bool show);
    // A position in world space, unlike the anchored position that DoLayoutMenuItem takes.
    eng::Vector3 GetCenterPosition() const { return GetCenterPoint()->position(); }
    eng::Transform* GetCenterPoint() const;
    eng::Vector2 GetItemSize() const;
    void DoLayoutMenuItem(eng::Vector3 moveTo, eng::Vector2 sizeTo, float duration);
    // Null until Awake has found the tab's RectTransform.
    eng::RectTransform* MovePivot() const { return _movePivot.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void _RefreshLook();

    VQTabMenuItemType _tabMenuItemType = VQTabMenuItemType::None;
    eng::Ref<eng::Transform> _pivot;
    eng::Ref<eng::Transform> _center;
    eng::Ref<VQPfUISimpleButton> _button;
    // One of these three is shown at a time; Awake needs all of them before it makes the tab
    // movable.
    eng::Ref<eng::Transform> _parentNotActivated, _parentActivated, _parentLocked;
    eng::Ref<eng::Image> _imageIcon;
    eng::Ref<eng::Text> _textItemName;
    // Both colours start as white, so the name looks the same active or not until they are set
    // apart.
    eng::Color _textColorActive = eng::Color::White();
    eng::Color _textColorNotActive = eng::Color::White();
    eng::Ref<VQPfUIBadge> _badge;
    eng::Ref<eng::Transform> _rootUpgradeText;
    // The tab's own RectTransform, not the one behind _pivot.
    eng::Ref<eng::RectTransform> _movePivot;
    bool _isActiveItem = false;
    bool _isLocked = false;
    // Remembers the wish for an icon while a lock hides it.
    bool _showIcon = true;
};

}  // namespace cafe
