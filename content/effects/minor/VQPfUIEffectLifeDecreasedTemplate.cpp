// Template 38006: a bold outlined red number that rises a little over a world point and fades.
#include "content/effects/EffectsContent.h"
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/style/UIStyle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/effects/minor/VQPfUIEffectLifeDecreased.h"

// Passes the pivot and the text to the effect, which sits on the canvas object above them.
template <>
struct eng::Designer<struct LifeDecreasedTemplateTag> {
    static void Set(cafe::VQPfUIEffectLifeDecreased& e, eng::RectTransform* pivot, eng::Text* text) {
        e._pivot = pivot;
        e._text = text;
    }
};

namespace cafe::content {

void RegisterLifeDecreasedTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIEffectLifeDecreased, [](eng::Transform* parent) {
        eng::BuildScope scope;
        eng::Canvas* canvas = eng::UIFactory::CreateCanvas("VQPfUIEffectLifeDecreased", parent, 860);
        const eng::Vector2 mid{0.5f, 0.5f};
        // A zero-sized pivot between canvas and text lets the number be moved as a whole without
        // moving the canvas or touching the text's own rect.
        eng::RectTransform* pivot = eng::UIFactory::CreateRect("Pivot", canvas->transform(), mid, mid, {0, 0}, {0, 0});
        // Empty until an instance is given its number. The size is the effect class's own default,
        // so a change there reaches the template as well.
        eng::Text* text = UIStyle::Label("Text", pivot, "", VQPfUIEffectLifeDecreased::DEFAULT_FONT_SIZE, {0, 0},
                                         {240, 72}, UIStyle::kBad, true, eng::TextAnchor::MiddleCenter, true);
        // With rich text on, tags inside the string are read as formatting and not shown as
        // characters.
        text->SetSupportRichText(true);
        text->SetRaycastTarget(false);
        auto* effect = canvas->gameObject()->AddComponent<VQPfUIEffectLifeDecreased>();
        eng::Designer<LifeDecreasedTemplateTag>::Set(*effect, pivot, text);
        return effect;
    });
}

}  // namespace cafe::content
