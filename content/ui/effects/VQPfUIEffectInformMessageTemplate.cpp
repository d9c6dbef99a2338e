// The toast (36002): white text on a dark rounded pill near the top of the screen, on its own
// canvas above every screen.
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/style/UIStyle.h"
#include "content/ui/widgets/WidgetTemplates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/core/util/VQPfUIEffectInformMessage.h"

template <>
struct eng::Designer<struct InformMessageTag> {
    static void Set(cafe::VQPfUIEffectInformMessage& m, eng::RectTransform* pivot, eng::Text* text) {
        m._pivot = pivot;
        m._textMessage = text;
    }
};

namespace cafe::content {

void RegisterInformMessageTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIEffectInformMessage, [](eng::Transform* parent) {
        eng::Canvas* canvas = eng::UIFactory::CreateCanvas("VQPfUIEffectInformMessage", parent, 900);
        eng::Image* pill = eng::UIFactory::CreateImage("Pill", canvas->transform(), {0, 430}, {600, 96});
        pill->SetSprite(UIStyle::Sprite("Sprites/UI/Toast"));
        pill->SetType(eng::Image::Type::Sliced);
        pill->SetRaycastTarget(false);
        eng::Text* text = UIStyle::Label("Text", pill->transform(), "", UIStyle::kTextBody, {0, 0}, {0, 0},
                                         UIStyle::kWhite, true);
        text->rectTransform()->SetAnchors({0, 0}, {1, 1});
        text->rectTransform()->SetSizeDelta({0, 0});
        auto* item = canvas->gameObject()->AddComponent<VQPfUIEffectInformMessage>();
        eng::Designer<InformMessageTag>::Set(*item, pill->rectTransform(), text);
        return item;
    });
}

}  // namespace cafe::content
