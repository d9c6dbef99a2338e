// Template of the order-app button explanation (58211): the screen dims, the phone icon pops in
// large with the explanation under it, and "Tap to continue" shows once it has settled. The icon
// rests at 1.6 times the button's size and shrinks to it while flying onto the button.
#include "content/director/tutorial/TutorialContentKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/director/tutorial/VQPfUITutorialMenuButton.h"

struct MenuButtonTemplateTag;

template <>
struct eng::Designer<MenuButtonTemplateTag> {
    static eng::GameObject* Build(eng::Transform* parent) {
        using namespace cafe::content;
        const auto type = cafe::VQObjectPoolItemType::VQPfUITutorialMenuButton;
        eng::Canvas* canvas = CreateHintCanvas(cafe::ObjectPoolItemTypes::NameOf(type), parent, 270);
        // Swallows the taps meant for the overlay.
        eng::UIFactory::CreateBlocker("Dim", canvas->transform(), eng::Color{0.f, 0.f, 0.f, 0.6f});
        eng::Image* icon = CreateSpriteImage("Icon", canvas->transform(), TutorialSprite("TutorialIconPhone", 192, 192),
                                             {0, 110}, {140, 140});
        icon->transform()->SetLocalScale(eng::Vector3{1.6f});
        eng::Text* description = CreateLabel("Description", canvas->transform(),
                                             LocalizedOr("TextTutorialMenuButtonOrderApp",
                                                         "Your phone holds the order app: tap its button whenever "
                                                         "you need supplies, staff or new recipes."),
                                             44, {0, -120}, {1300, 170});
        description->SetColor(eng::Color::White());
        eng::Text* tap =
            CreateLabel("TapToContinue", canvas->transform(),
                        LocalizedOr("TextLootBoxTapToContinue", "Tap to continue"), 36, {0, -280}, {600, 60});
        tap->SetColor(eng::Color{1.f, 0.9f, 0.55f, 1.f});
        tap->gameObject()->SetActive(false);

        auto* overlay = canvas->gameObject()->AddComponent<cafe::VQPfUITutorialMenuButton>();
        overlay->_objectItemType = type;
        overlay->_textDescription = description;
        overlay->_textTapToContinue = tap;
        overlay->_icon = icon;
        overlay->_durationShowUp = 0.5f;
        overlay->_durationMove = 0.5f;
        return canvas->gameObject();
    }
};

namespace cafe::content {

void RegisterVQPfUITutorialMenuButton() {
    RegisterTemplateOnce(VQObjectPoolItemType::VQPfUITutorialMenuButton, &eng::Designer<MenuButtonTemplateTag>::Build);
}

}  // namespace cafe::content
