// The action menu: a column of 400 x 112 buttons at the right above the bottom edge, on its own
// overlay canvas, folding flat towards the bottom. Idle buttons wait under a hidden parking spot.
#include "content/ui/hud/HudDesigner.h"
#include "content/ui/hud/HudTemplates.h"
#include "content/ui/style/UIStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace cafe::content {

VQPfUIInteractableActions* BuildActionMenu(eng::Transform* parent) {
    using S = UIStyle;
    eng::BuildScope scope;  // designer values first, then creation callbacks
    eng::Canvas* canvas = HudCanvas("VQPfUIInteractableActions", parent, 12);
    eng::RectTransform* pivot =
        eng::UIFactory::CreateRect("Pivot", canvas->transform(), {1, 0}, {1, 0}, {-40, 40}, {400, 600});
    pivot->SetPivot({1, 0});
    eng::RectTransform* pool =
        eng::UIFactory::CreateRect("Pool", pivot, {0.5f, 0}, {0.5f, 0}, {0, 0}, {400, 112});
    pool->gameObject()->SetActive(false);
    eng::RectTransform* menu = eng::UIFactory::CreateRect("Menu", pivot, {0, 0}, {1, 0}, {0, 0}, {0, 600});
    menu->SetPivot({0.5f, 0});
    auto* column = menu->gameObject()->AddComponent<eng::VerticalLayoutGroup>();
    column->SetSpacing(12);
    column->SetChildAlignment(eng::TextAnchor::LowerCenter);
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    VQPfUISimpleContinuousButton* prefab =
        S::ContinuousButton("ActionButton", pivot, S::Face::Primary, "Action", {0, 56}, {400, 112});
    auto* actions = canvas->gameObject()->AddComponent<VQPfUIInteractableActions>();
    eng::Designer<HudDesignerTag>::Actions(*actions, pivot, pool, menu, prefab);
    return actions;
}

}  // namespace cafe::content
