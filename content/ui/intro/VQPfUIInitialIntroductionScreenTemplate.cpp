// The welcome card (41102): a full-screen warm backdrop with the game's logo, a greeting and
// "Tap anywhere to start".
#include "content/director/tutorial/TutorialContentKit.h"
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/dialogs/DialogKit.h"
#include "content/ui/intro/IntroTemplates.h"
#include "content/ui/style/UIStyle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/intro/VQPfUIInitialIntroductionScreen.h"

// Gives the template a way to set the screen's field directly. The tag is declared right in the
// argument list and needs no body, as it only tells this specialisation apart from the others.
template <>
struct eng::Designer<struct IntroScreenTag> {
    static void Set(cafe::VQPfUIInitialIntroductionScreen& s, eng::Transform* scale) {
        s._scaleObject = scale;
    }
};

namespace cafe::content {

void RegisterInitialIntroductionScreenTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIInitialIntroductionScreen, [](eng::Transform* parent) {
        using S = UIStyle;
        eng::BuildScope scope;
        eng::Canvas* canvas =
            eng::UIFactory::CreateCanvas("VQPfUIInitialIntroductionScreen", parent, kIntroCanvasOrder);
        // The blocker is recoloured to full opacity, so nothing of the cafe shows through behind
        // the card.
        eng::Image* back = S::Blocker(canvas->transform());
        back->SetColor({0.98f, 0.87f, 0.70f, 1});
        // Logo, texts and tap line are all children of this card, and the card is what the screen
        // gets as its scale object. Scaling it therefore moves the whole content together while
        // the backdrop stays put.
        eng::Image* card = S::Panel("ScaleObject", canvas->transform(), {0, 20}, {1280, 860});
        eng::Transform* p = card->transform();
        S::Icon("Logo", p, "Sprites/Splash/GameLogo", {0, 210}, {760, 300});
        // The wording is looked up while the card is built; the English text is the fallback for a
        // missing key.
        S::Label("Title", p, LocalizedOr("TextIntroWelcomeTitle", "Welcome to your cafe!"), S::kTextTitle,
                 {0, 10}, {1160, 80}, S::kInk, true);
        DialogKit::Body(p,
                        LocalizedOr("TextIntroWelcomeDesc",
                                    "Brew coffee, serve your customers at the counter and grow "
                                    "the cafe day by day."),
                        {0, -110}, {1040, 120});
        S::Label("TapToStart", p, LocalizedOr("TextTapAnywhereToStart", "Tap anywhere to start"),
                 S::kTextButton, {0, -330}, {1000, 64}, S::kAccent, true);
        auto* screen = canvas->gameObject()->AddComponent<VQPfUIInitialIntroductionScreen>();
        eng::Designer<IntroScreenTag>::Set(*screen, p);
        return screen;
    });
}

}  // namespace cafe::content
