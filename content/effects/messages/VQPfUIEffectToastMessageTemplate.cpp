// Template 36001: a big bold text with a dark outline, centred on its own canvas, that drifts up
// and fades.
#include "content/effects/EffectsContent.h"
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/style/UIStyle.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/effects/messages/VQPfUIEffectToastMessage.h"

// Hands the built text to the effect component; called last, once both exist.
template <>
struct eng::Designer<struct ToastTemplateTag> {
    static void Set(cafe::VQPfUIEffectToastMessage& t, eng::Text* text) { t._text = text; }
};

namespace cafe::content {

void RegisterToastMessageTemplate() {
    // The builder returns the component rather than its game object, unlike the builders given
    // straight to eng::Templates::Register.
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIEffectToastMessage, [](eng::Transform* parent) {
        eng::BuildScope scope;
        eng::Canvas* canvas = eng::UIFactory::CreateCanvas("VQPfUIEffectToastMessage", parent, 880);
        // The text starts empty, so there is nothing to read until an instance is given its
        // message. The font size is the effect class's own constant, so a change there reaches the
        // template too.
        eng::Text* text = UIStyle::Label("Text", canvas->transform(), "", VQPfUIEffectToastMessage::DefaultFontSize,
                                         {0, 0}, {1600, 180}, UIStyle::kWhite, true, eng::TextAnchor::MiddleCenter,
                                         true);
        text->SetRaycastTarget(false);
        auto* item = canvas->gameObject()->AddComponent<VQPfUIEffectToastMessage>();
        eng::Designer<ToastTemplateTag>::Set(*item, text);
        return item;
    });
}

}  // namespace cafe::content
