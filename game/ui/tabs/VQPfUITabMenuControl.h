/*
 * Declares a bar whose tabs can be addressed by list index or by type, both leading to the same
 * VQPfUITabMenuItem. The configured list sets the order on screen, and a map built from it serves
 * the lookups by type. The bar owns the selection and the geometry, while each tab draws its own
 * look.
 */
#pragma once
// A tab bar: lays its tabs out in a row or a column, enlarges the active one, animates the change
// and answers a press on a locked tab with a coming-soon bubble.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/ui/RectTransform.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/fx/VQPfUIEffectChatDialog.h"
#include "game/ui/tabs/VQPfUITabMenuItem.h"

namespace cafe {

class VQPfUITabMenuControl : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    using VQTabMenuItemType = VQLocaleHandler::VQTabMenuItemType;
    enum class VQLayoutStyle : int32_t { Horizontal = 0, Vertical = 1 };
    // The type given here is the key by which the bar finds the tab; it is held apart from the
    // type that the tab itself carries.
    struct _VQTabMenuItemPair {
        VQTabMenuItemType TabMenuItemType = VQTabMenuItemType::None;
        eng::Ref<VQPfUITabMenuItem> MenuItem;
    };
    static constexpr float kBubbleRise = 64;

    eng::Callback<VQPfUITabMenuItem*> OnTabMenuClicked;

    void SetActiveMenuItem(int index, bool withChangeEffect);
    void SetActiveMenuItem(VQTabMenuItemType type, bool withChangeEffect);
    int GetActiveMenuItemIndex();
    VQPfUITabMenuItem* GetTabMenuItem(VQTabMenuItemType type);
    VQPfUITabMenuItem* GetTabMenuItem(int index);
    eng::Vector3 GetTabMenuItemPosition(VQTabMenuItemType type);
    eng::Vector2 GetTabMenuItemSize(VQTabMenuItemType type);
    void LockTabMenuItem(int index, bool lock);
    void LockTabMenuItem(VQTabMenuItemType type, bool lock);
    void ShowTabMenuItemBadge(int index, bool show);
    void ShowTabMenuItemBadge(VQTabMenuItemType type, bool show);
    void ShowTabMenuItemUpgradeText(int index, bool show);
    void ShowTabMenuItemUpgradeText(VQTabMenuItemType type, bool show);
    // False until the whole list has been accepted and the bar's RectTransform found.
    bool IsRegistered() const { return _awakeVerified; }
    VQPfUIEffectChatDialog* ComingSoonBubble() const { return _dlgChatCommingSoon.Get(); }
    // Lays the tabs out now (the first frame does this too).
    void Layout(bool withEffect);

protected:
    void Awake() override;
    void Start() override;

private:
    bool _Verify();
    int _IndexOf(VQTabMenuItemType type) const;
    void _OnTabPressed(VQPfUITabMenuItem* tab);

    // The order here is the order on screen and gives each tab its ItemIndex.
    std::vector<_VQTabMenuItemPair> _menuItems;
    VQLayoutStyle _layoutStyle = VQLayoutStyle::Horizontal;
    bool _fixedSize = false;
    // Used when _fixedSize is set: the width of a normal tab in a row, or its height in a column.
    // The active tab is still multiplied, so 128 becomes 153.6 in a row at 1.2.
    float _fixedLength = 128;
    bool _showMenuItemName = true, _showMenuItemIcon = true;
    float _gap = 0;
    float _leftSpace = 0, _rightSpace = 0, _topSpace = 0, _bottomSpace = 0;
    // Factors for width and height of the active tab; 1 leaves that side unchanged.
    eng::Vector2 _activeItemSizeMultiplier{1.2f, 1};
    float _itemTransitionDuration = 0.2f;
    std::map<VQTabMenuItemType, _VQTabMenuItemPair> _menuItemsCache;
    eng::Ref<eng::RectTransform> _menuControlTransform;
    // -1 until a first activation; while it is -1 the tabs share the space equally.
    int _activeItemIndex = -1;
    eng::Ref<VQPfUIEffectChatDialog> _dlgChatCommingSoon;
    bool _awakeVerified = false;
};

}  // namespace cafe
