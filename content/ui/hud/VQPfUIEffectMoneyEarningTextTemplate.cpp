// The floating gain text (38101): a bold outlined amount on its own canvas above the HUD.
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/hud/HudDesigner.h"
#include "content/ui/hud/HudTemplates.h"
#include "content/ui/style/UIStyle.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"

namespace cafe::content {

// Each instance the lambda builds gets its own canvas at order 850, above the HUD canvases at 10
// and 12 and below the scene fade at 1000.
void RegisterEarningTextTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIEffectMoneyEarningText, [](eng::Transform* parent) {
        eng::BuildScope scope;  // designer values first, then creation callbacks
        eng::Canvas* canvas = eng::UIFactory::CreateCanvas("VQPfUIEffectMoneyEarningText", parent, 850);
        eng::RectTransform* pivot = eng::UIFactory::CreateRect("Pivot", canvas->transform(), {0.5f, 0.5f},
                                                               {0.5f, 0.5f}, {0, 0}, {300, 56});
        // The label fills the same 300 x 56 box as its pivot and hangs under it, so moving or
        // scaling the pivot carries the text along. It starts empty, as the amount is not known
        // here.
        eng::Text* text = UIStyle::Label("Text", pivot, "", UIStyle::kTextBody, {0, 0}, {300, 56},
                                         UIStyle::kWhite, true, eng::TextAnchor::MiddleCenter, true);
        auto* item = canvas->gameObject()->AddComponent<VQPfUIEffectMoneyEarningText>();
        // This has to happen while the scope is still open, so that the item already holds its
        // pivot and text when its creation callbacks run.
        eng::Designer<HudDesignerTag>::EarningText(*item, pivot, text);
        return item;
    });
}

}  // namespace cafe::content
