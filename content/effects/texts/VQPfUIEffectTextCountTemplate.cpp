// Template 38004: a bold outlined "+N" in gold that pops up, bobs and fades, on its own canvas.
#include "content/effects/EffectsContent.h"
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/style/UIStyle.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/effects/texts/VQPfUIEffectTextCount.h"

// Passes the pivot and the text to the effect as two references, so it can move or scale the one
// and write to the other.
template <>
struct eng::Designer<struct TextCountTemplateTag> {
    static void Set(cafe::VQPfUIEffectTextCount& t, eng::RectTransform* pivot, eng::Text* text) {
        t._pivot = pivot;
        t._text = text;
    }
};

namespace cafe::content {

void RegisterTextCountTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIEffectTextCount, [](eng::Transform* parent) {
        eng::BuildScope scope;
        eng::Canvas* canvas = eng::UIFactory::CreateCanvas("VQPfUIEffectTextCount", parent, 860);
        // The pivot has the label's own 320 by 120 size and the text sits at its centre, so
        // scaling the pivot scales the text around its middle.
        eng::RectTransform* pivot = eng::UIFactory::CreateRect("Pivot", canvas->transform(), {0.5f, 0.5f},
                                                               {0.5f, 0.5f}, {0, 0}, {320, 120});
        // Size and colour are fixed here, not taken from the effect class. The text starts empty
        // and has to be filled in by whoever shows it.
        eng::Text* text = UIStyle::Label("Text", pivot, "", 84, {0, 0}, {320, 120}, eng::Color{1.f, 0.84f, 0.3f, 1},
                                         true, eng::TextAnchor::MiddleCenter, true);
        text->SetRaycastTarget(false);
        auto* item = canvas->gameObject()->AddComponent<VQPfUIEffectTextCount>();
        // Comes last because both references point at objects made above; the component is then
        // what the pool registration gets back.
        eng::Designer<TextCountTemplateTag>::Set(*item, pivot, text);
        return item;
    });
}

}  // namespace cafe::content
