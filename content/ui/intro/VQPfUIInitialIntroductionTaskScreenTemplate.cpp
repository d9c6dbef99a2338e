// The task introduction (41103): a typewriter text on a panel, a copy of the HUD's next-task
// panel that flies to the real one, and "Tap to continue".
#include "content/director/tutorial/TutorialContentKit.h"
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/dialogs/DialogKit.h"
#include "content/ui/intro/IntroTemplates.h"
#include "content/ui/style/UIStyle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/intro/VQPfUIInitialIntroductionTaskScreen.h"

template <>
struct eng::Designer<struct IntroTaskScreenTag> {
    // Links the typewriter effect to the text it reveals. It is separate from Set because the
    // effect is a component of its own, sitting on the text's object rather than on the screen.
    static void Effect(cafe::VQTextEffectShowUp& e, eng::Text* text) { e._text = text; }
    static void Set(cafe::VQPfUIInitialIntroductionTaskScreen& s, eng::RectTransform* scale,
                    eng::RectTransform* nextTask, cafe::VQTextEffectShowUp* effect, eng::RectTransform* tap) {
        s._scaleObject = scale;
        s._rootUINextTask = nextTask;
        s._textEffectDescription = effect;
        s._rootTextTapToContinue = tap;
    }
};

namespace cafe::content {

void RegisterInitialIntroductionTaskScreenTemplate() {
    RegisterUIPoolTemplate(
        VQObjectPoolItemType::VQPfUIInitialIntroductionTaskScreen, [](eng::Transform* parent) {
            using S = UIStyle;
            using D = eng::Designer<IntroTaskScreenTag>;
            eng::BuildScope scope;
            eng::Canvas* canvas = eng::UIFactory::CreateCanvas("VQPfUIInitialIntroductionTaskScreen", parent,
                                                               kIntroCanvasOrder);
            S::Blocker(canvas->transform());
            // The panel covers y from -320 to 200, which leaves the space above it to the
            // next-task copy.
            eng::Image* panel = S::Panel("ScaleObject", canvas->transform(), {0, -60}, {1200, 520});
            // The body starts empty, as the description is only known when the screen is used. Its
            // font size is then replaced by the larger button size.
            eng::Text* text = DialogKit::Body(panel->transform(), "", {0, 20}, {1080, 300});
            text->SetFontSize(S::kTextButton);
            auto* effect = text->gameObject()->AddComponent<VQTextEffectShowUp>();
            D::Effect(*effect, text);
            eng::Text* tap = S::Label("TapToContinue", panel->transform(),
                                      LocalizedOr("TextTapToContinue", "Tap to continue"), S::kTextBody,
                                      {0, -200}, {800, 56}, S::kAccent, true);

            // The copy of the next-task panel starts large above the text and settles on the
            // HUD's own panel.
            eng::Image* nextTask = S::Panel("NextTask", canvas->transform(), {0, 330}, {620, 128});
            // At 1.25 the 620 x 128 panel appears as 775 x 160. Centred at y = 330 it reaches down
            // to 250, 50 units above the text panel.
            nextTask->transform()->SetLocalScale(eng::Vector3{1.25f});
            S::Icon("Icon", nextTask->transform(), "Sprites/UI/Exclamation", {-250, 0}, {88, 88});
            S::Label("Title", nextTask->transform(), LocalizedOr("TextNextTask", "Next task"), S::kTextButton,
                     {50, 0}, {480, 72}, S::kInk, true, eng::TextAnchor::MiddleLeft);

            auto* screen = canvas->gameObject()->AddComponent<VQPfUIInitialIntroductionTaskScreen>();
            // The screen gets the rects of the panel, the copy and the tap line, but the effect
            // component itself for the description.
            D::Set(*screen, panel->rectTransform(), nextTask->rectTransform(), effect, tap->rectTransform());
            return screen;
        });
}

}  // namespace cafe::content
