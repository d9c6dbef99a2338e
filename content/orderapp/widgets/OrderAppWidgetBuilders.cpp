/*
 * Builds two small widgets entirely in code. Each builder makes a root rect under the given
 * parent, adds the graphics as children, puts the game component on the root and hands it those
 * parts through OrderAppDesigner. The component is returned rather than the rect, and the builders
 * keep no state between calls.
 */
#include "content/orderapp/widgets/OrderAppWidgetBuilders.h"

#include "content/orderapp/store/StoreBuilders.h"
#include "engine/core/Templates.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace cafe::content {

using S = UIStyle;

VQPfUICashierDeskItem* OrderAppWidgetBuilders::CashierDesk(eng::Transform* parent, eng::Vector2 pos,
                                                           VQInteractableType::VQType deskType) {
    eng::BuildScope scope;
    const eng::Vector2 size{260, 260};
    auto* root = eng::UIFactory::CreateRect("CashierDesk", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    eng::RectTransform* pivot = OrderAppParts::Stretch("Pivot", root);
    VQPfUISimpleButton* button = S::Button("Button", pivot, S::Face::Clear, "", {0, 0}, size);
    // Lies over the clear button, so raycasts must pass through it; the icon and the tick are
    // switched off for the same reason.
    S::Inset("Back", pivot, {0, 0}, size)->SetRaycastTarget(false);
    eng::Image* icon = S::Icon("Icon", pivot, "", {0, 30}, {140, 140});
    icon->SetRaycastTarget(false);
    eng::Text* name = StoreBuilders::FitLabel("Name", pivot, "", S::kTextSmall, {0, -90}, {240, 56}, S::kInk, true,
                                              eng::TextAnchor::MiddleCenter);
    // Spans 48 to 128 on both axes, inside the root's half size of 130. It overlaps the icon's
    // upper right corner and is created later so that it lies on top.
    eng::Image* tick = S::Icon("Tick", pivot, "Sprites/UI/Symbols/Tick", {88, 88}, {80, 80});
    tick->SetRaycastTarget(false);
    auto* center = eng::UIFactory::CreateRect("Center", pivot, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    auto* item = root->gameObject()->AddComponent<VQPfUICashierDeskItem>();
    OrderAppDesigner::DeskItem(*item, pivot, center, deskType, icon, tick, name, button);
    return item;
}

VQPfUIDotImageLevelProgress* OrderAppWidgetBuilders::LevelDots(eng::Transform* parent, eng::Vector2 pos) {
    eng::BuildScope scope;
    auto* root = eng::UIFactory::CreateRect("LevelDots", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {360, 44});
    auto* layout = root->gameObject()->AddComponent<eng::HorizontalLayoutGroup>();
    layout->SetSpacing(10);
    layout->SetChildAlignment(eng::TextAnchor::MiddleCenter);
    // With size control and expansion off, the dots keep their own 36 by 36 size and stay packed
    // around the middle, 10 apart. Eight dots take 8 * 36 + 7 * 10 = 358 of the 360 units; a ninth
    // would run past the rect.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    eng::Image* dot = S::Icon("Dot", root, "Sprites/UI/MaskCircle", {0, 0}, {36, 36});
    auto* item = root->gameObject()->AddComponent<VQPfUIDotImageLevelProgress>();
    OrderAppDesigner::Dots(*item, dot, root);
    return item;
}

}  // namespace cafe::content
