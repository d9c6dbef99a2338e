// The inform message (36002): white text on a dark rounded pill that pops up a fifth of the
// screen height below the top and rises away, on its own canvas above every screen.
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/style/UIStyle.h"
#include "content/ui/widgets/WidgetTemplates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/core/helpers/Define.h"
#include "game/core/fx/VQPfUIEffectInformMessage.h"

template <>
struct eng::Designer<struct InformMessageTag> {
    static void Set(cafe::VQPfUIEffectInformMessage& m, eng::RectTransform* from, eng::RectTransform* frame,
                    eng::Text* text) {
        m._posFrom = from;
        m._imageFrame = frame;
        m._text = text;
    }
};

namespace cafe::content {

void RegisterInformMessageTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIEffectInformMessage, [](eng::Transform* parent) {
        eng::BuildScope scope;  // designer values first, then creation callbacks
        eng::Canvas* canvas = eng::UIFactory::CreateCanvas("VQPfUIEffectInformMessage", parent, 900);
        const float top = -0.2f * Define::CVUIHeight;
        eng::RectTransform* from =
            eng::UIFactory::CreateRect("PosFrom", canvas->transform(), {0.5f, 1}, {0.5f, 1}, {0, top}, {0, 0});
        eng::Image* pill = eng::UIFactory::CreateImage("Frame", canvas->transform(), {0, top}, {600, 96});
        pill->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
        pill->rectTransform()->SetAnchoredPosition({0, top});
        pill->SetSprite(UIStyle::Sprite("Sprites/UI/Toast"));
        pill->SetType(eng::Image::Type::Sliced);
        pill->SetRaycastTarget(false);
        eng::Text* text = UIStyle::Label("Text", pill->transform(), "", VQPfUIEffectInformMessage::DefaultFontSize,
                                         {0, 0}, {0, 0}, UIStyle::kWhite, true);
        text->rectTransform()->SetAnchors({0, 0}, {1, 1});
        text->rectTransform()->SetSizeDelta({0, 0});
        auto* item = canvas->gameObject()->AddComponent<VQPfUIEffectInformMessage>();
        eng::Designer<InformMessageTag>::Set(*item, from, pill->rectTransform(), text);
        return item;
    });
}

}  // namespace cafe::content
