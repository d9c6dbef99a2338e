// The speed-up button: a round gauge button with the speed written under it, and a panel that
// folds out above it with the x1 and x2 choices.
#include "content/template/TemplateContent.h"
#include "content/ui/style/UIStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIFactory.h"
#include "game/template/widgets/VQPfUIButtonSpeedUp.h"

template <>
struct eng::Designer<struct SpeedUpButtonTag> {
    // Title and value, x1 and x2, and the two sprites are pairs of one type, so swapped arguments
    // would still compile; the builder makes x2 first but passes x1 first.
    static void Set(cafe::VQPfUIButtonSpeedUp& w, eng::Transform* pivot, cafe::VQPfUISimpleButton* self,
                    eng::Text* title, eng::Text* value, eng::Transform* panel, cafe::VQPfUISimpleButton* x1,
                    cafe::VQPfUISimpleButton* x2, eng::Sprite* sprite1, eng::Sprite* sprite2) {
        w._pivot = pivot;
        w._btnSelf = self;
        w._textTitle = title;
        w._textValue1 = value;
        w._rootSpeedButton = panel;
        w._btnSpeedUpX1 = x1;
        w._btnSpeedUpX2 = x2;
        w._spriteSpeed1X = sprite1;
        w._spriteSpeed2X = sprite2;
    }
};

namespace cafe::content {

void RegisterSpeedUpButtonTemplate() {
    eng::Templates::Register(std::string(kTemplateSpeedUpButton), [](eng::Transform* parent) {
        using S = UIStyle;
        eng::BuildScope scope;
        auto* root = eng::UIFactory::CreateRect("VQPfUIButtonSpeedUp", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                                {240, 320});
        auto* pivot = eng::UIFactory::CreateRect("Pivot", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        // The path doubles as a prefix: adding 1X or 2X names the sprites of the two choices,
        // which the widget also receives.
        const std::string gauge = "Sprites/UI/Template/SpeedGauge";
        auto* self = S::Button("ButtonSelf", pivot, S::Face::Round, "", {0, 20}, {136, 136}, gauge);
        eng::Text* title = S::Label("TextTitle", pivot, "Speed", S::kTextSmall, {0, -80}, {220, 40}, S::kWhite,
                                    true, eng::TextAnchor::MiddleCenter, true);
        // The captions stack below the button, whose lower edge is at 20 - 68 = -48: the title
        // spans -60 to -100, the value -100 to -144.
        eng::Text* value = S::Label("TextValue1", pivot, "x1", S::kTextBody, {0, -122}, {220, 44}, S::kAccent, true,
                                    eng::TextAnchor::MiddleCenter, true);
        // The panel grows upwards from the top of the button.
        eng::Image* panel = S::Panel("RootSpeedButton", pivot, {0, 88}, {240, 268});
        // The button is centred at 20 and 136 high, so its top is at 88. A pivot on the panel's
        // lower edge, with the position set again afterwards, pins that edge there and lets the
        // panel reach up to 356.
        panel->rectTransform()->SetPivot({0.5f, 0});
        panel->rectTransform()->SetAnchoredPosition({0, 88});
        // In the 268 high panel the buttons are centred 62 above and below the middle; at 112 high
        // they leave 12 between them and 16 at the top and bottom.
        auto* x2 = S::Button("ButtonSpeedUpX2", panel->transform(), S::Face::Secondary, "x2", {0, 62}, {208, 112},
                             gauge + "2X");
        auto* x1 = S::Button("ButtonSpeedUpX1", panel->transform(), S::Face::Primary, "x1", {0, -62}, {208, 112},
                             gauge + "1X");
        auto* widget = root->gameObject()->AddComponent<VQPfUIButtonSpeedUp>();
        eng::Designer<SpeedUpButtonTag>::Set(*widget, pivot, self, title, value, panel->transform(), x1, x2,
                                             S::Sprite(gauge + "1X"), S::Sprite(gauge + "2X"));
        return root->gameObject();
    });
}

}  // namespace cafe::content
