/*
 * Checks the tappable widgets: the simple button, the button that repeats while held, the
 * two-state and three-way switches and the press bounce. Widgets come from the UIStyle builders
 * and sit at the screen centre, so simulated touches go through real hit testing. Most button
 * tests share one log in which effect, sound and callbacks leave a word, so comparing the log
 * checks both what ran and in which order. Timed tests step frames at 60 per second and change the
 * time scale to tell game time from real time.
 */
#include <gtest/gtest.h>

#include "UIKitFixture.h"
#include "content/ui/style/UIStyle.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "game/core/fx/VQFXScaleUpDown.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"
#include "game/ui/widgets/VQPfUISimpleContinuousButton.h"
#include "game/ui/widgets/VQUISimpleToggle.h"
#include "game/ui/widgets/VQUISimpleTrippleToggle.h"

namespace cafe::test {
namespace {

using content::UIStyle;
// Widgets anchored at {0, 0} are hit here, the middle of a 1920 x 1080 screen.
const eng::Vector2 kCentre{960, 540};

// Builds buttons whose callbacks write to the shared log. The enabled and the disabled callback
// leave different words, so the log tells which face took the tap.
class ButtonsAndToggles : public UIKitTest {
protected:
    // A button at the screen centre with a logging effect collected at creation.
    template <class T>
    T* MakeButton() {
        T* b = nullptr;
        {
            // The effect has to be added before this scope closes, because the button gathers its
            // effects as it is created; one added later would not show up in the log.
            eng::BuildScope scope;
            // The two builders return different types, so the unused branch must be dropped at
            // compile time. A T other than VQPfUISimpleButton takes the continuous builder.
            if constexpr (std::is_same_v<T, VQPfUISimpleButton>)
                b = UIStyle::Button("B", root(), UIStyle::Face::Primary, "OK", {0, 0}, {300, 120});
            else
                b = UIStyle::ContinuousButton("B", root(), UIStyle::Face::Primary, "+", {0, 0}, {300, 120});
            b->gameObject()->template AddComponent<LoggingFX>()->log = &log();
        }
        b->OnButtonClicked = [this](T*) { log().push_back("clicked"); };
        b->OnButtonClickedOnDisable = [this](T*) { log().push_back("clicked-on-disable"); };
        return b;
    }
    static bool Active(eng::Component* c) { return c->gameObject()->activeSelf(); }
};

TEST_F(ButtonsAndToggles, FacesFollowSetEnabled) {
    auto* b = MakeButton<VQPfUISimpleButton>();
    EXPECT_TRUE(Active(b->NormalFace()));
    EXPECT_FALSE(Active(b->DisabledFace()));
    EXPECT_FALSE(Active(b->Badge())) << "the badge starts hidden";
    b->SetEnabled(false);
    EXPECT_FALSE(Active(b->NormalFace()));
    EXPECT_TRUE(Active(b->DisabledFace()));
    // Repeating the same state must change nothing: a version that toggled the faces would show
    // the normal one here.
    b->SetEnabled(false);
    EXPECT_TRUE(Active(b->DisabledFace()));
    b->SetEnabled(true);
    EXPECT_TRUE(Active(b->NormalFace()));
    EXPECT_FALSE(Active(b->DisabledFace()));
}

// A disabled button still reacts: it plays effect and sound, but calls its own callback instead of
// the normal one. Turning the default sound off removes only that entry and keeps the order of the
// rest.
TEST_F(ButtonsAndToggles, ATapRunsEffectsThenSoundThenTheFacesOwnCallback) {
    auto* b = MakeButton<VQPfUISimpleButton>();
    Frame();
    Tap(kCentre);
    EXPECT_EQ(log(), (std::vector<std::string>{"fx", "click-sound", "clicked"}));
    log().clear();
    b->SetEnabled(false);
    Tap(kCentre);
    EXPECT_EQ(log(), (std::vector<std::string>{"fx", "click-sound", "clicked-on-disable"}));
    log().clear();
    b->SetPlayDefaultClickSfx(false);
    b->SetEnabled(true);
    Tap(kCentre);
    EXPECT_EQ(log(), (std::vector<std::string>{"fx", "clicked"}));
}

// Only the step from hidden to shown plays effects. Showing a button that is already visible
// leaves the log empty, and so does hiding it, even though both calls ask for the effect.
TEST_F(ButtonsAndToggles, ShowingWithEffectStartsEffectsOnlyOnAChange) {
    auto* b = MakeButton<VQPfUISimpleButton>();
    b->ShowObject(true, true);
    EXPECT_TRUE(log().empty());
    b->ShowObject(false, true);
    EXPECT_FALSE(b->IsVisible());
    EXPECT_TRUE(log().empty());
    b->ShowObject(true, true);
    EXPECT_TRUE(b->IsVisible());
    EXPECT_EQ(log(), (std::vector<std::string>{"fx"}));
    b->ResetButtonClickFX();
    EXPECT_EQ(b->gameObject()->GetComponent<LoggingFX>()->resets, 1);
}

// The source button is destroyed before the tap, so a copy whose faces were still bound to the
// source could not deliver the click.
TEST_F(ButtonsAndToggles, ACloneKeepsItsFaceBindings) {
    auto* original = MakeButton<VQPfUISimpleButton>();
    eng::GameObject* copy = eng::Instantiate(original->gameObject(), root());
    eng::RectTransform::Of(copy->transform())->SetAnchoredPosition({0, -300});
    eng::Object::Destroy(original->gameObject());
    auto* b = copy->GetComponent<VQPfUISimpleButton>();
    int clicks = 0;
    // A click with the wrong sender adds 100, so a total of 1 means one click, sent by the copy
    // itself.
    b->OnButtonClicked = [&](VQPfUISimpleButton* who) { clicks += who == b ? 1 : 100; };
    Frame();
    // The copy sits 300 below the centre and y grows upwards: 540 - 300 = 240.
    Tap({960, 240});
    EXPECT_EQ(clicks, 1);
}

// The expected size is the one MakeButton hands to the builder.
TEST_F(ButtonsAndToggles, GetButtonSizeFallsBackToTheButtonsOwnRectangle) {
    auto* b = MakeButton<VQPfUISimpleButton>();
    EXPECT_EQ(b->GetButtonSize(), (eng::Vector2{300, 120}));
    EXPECT_EQ(b->GetCenterPoint()->position(), b->GetCenterPosition());
}

// While held, the button clicks first after 0.3 s and then every 0.1 s, and the release adds one
// more click. Repeats need both game time and continuous mode; the release click needs neither, so
// the paused and plain rows still expect one.
TEST_F(ButtonsAndToggles, HoldingRepeatsOnGameTimeAndTheReleaseStillClicks) {
    struct Case {
        const char* name;
        float hold;
        float timeScale;
        bool continuous;
        std::vector<float> repeatTimes;  // seconds after the press; the release click follows
    };
    const std::vector<Case> cases = {
        {"short tap", 0.25f, 1, true, {}},
        {"long hold", 0.65f, 1, true, {0.3f, 0.4f, 0.5f, 0.6f}},
        {"paused game", 0.65f, 0, true, {}},
        {"plain mode", 0.65f, 1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* b = MakeButton<VQPfUISimpleContinuousButton>();
        b->SetEnableContinuousClick(c.continuous);
        std::vector<float> clicks;
        // Serves as the clock: the callback captures it by reference and divides by 60, and it
        // stays 0 during the frame of the press.
        int frames = 0;
        b->OnButtonClicked = [&](VQPfUISimpleContinuousButton*) { clicks.push_back(float(frames) / 60.f); };
        Frame();
        eng::Time::SetTimeScale(c.timeScale);
        Touch(eng::PointerPhase::Down, 0, kCentre);
        Frame();
        // Rounds to whole frames: 0.65 s gives 39. The loop runs 38 frames and leaves the counter
        // at 39, so the release click is stamped 39 / 60 = 0.65 s.
        const int holdFrames = int(c.hold * 60.f + 0.5f);
        for (frames = 1; frames < holdFrames; ++frames)
            Frame();
        Touch(eng::PointerPhase::Up, 0, kCentre);
        Frame();
        // Restored ahead of the ASSERT, which may end the test early and would otherwise leave the
        // game paused.
        eng::Time::SetTimeScale(1);
        // The extra one is the release click. The count must be right before the loop indexes into
        // the list.
        ASSERT_EQ(clicks.size(), c.repeatTimes.size() + 1) << ::testing::PrintToString(clicks);
        for (size_t i = 0; i < c.repeatTimes.size(); ++i)
            EXPECT_NEAR(clicks[i], c.repeatTimes[i], 1.5f / 60.f) << "repeat " << i << ::testing::PrintToString(clicks);
        EXPECT_NEAR(clicks.back(), c.hold, 1.5f / 60.f) << "the release click";
        // Each case puts its button in the same place, so the old one has to go before the next is
        // tapped.
        eng::Object::Destroy(b->gameObject());
        Frame();
    }
}

// The switch starts on, and the callback runs after the flip: the first tap already reports false.
TEST_F(ButtonsAndToggles, TheTwoStateSwitchFlipsAndRedraws) {
    VQUISimpleToggle* t = UIStyle::Toggle("T", root(), {0, 0});
    std::vector<bool> seen;
    t->OnToggleClick = [&](VQUISimpleToggle* who) { seen.push_back(who->ToggleOn()); };
    Frame();
    auto part = [&](const char* name) { return t->transform()->Find(name)->gameObject()->activeSelf(); };
    EXPECT_TRUE(part("FrameOn") && part("HandleOn"));
    EXPECT_FALSE(part("FrameOff") || part("HandleOff"));
    Tap(kCentre);
    EXPECT_EQ(seen, (std::vector<bool>{false}));
    EXPECT_FALSE(part("FrameOn") || part("HandleOn"));
    EXPECT_TRUE(part("FrameOff") && part("HandleOff"));
    // If switching the object off and on added a second listener, the next tap would flip twice
    // and leave three entries instead of two.
    t->gameObject()->SetActive(false);
    t->gameObject()->SetActive(true);  // listeners are re-added, not doubled
    Tap(kCentre);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(ButtonsAndToggles, TheThreeWaySwitchCyclesAndHidesAllOutOfRange) {
    VQUISimpleTrippleToggle* t = UIStyle::TripleToggle("T", root(), {0, 0});
    int clicks = 0;
    t->OnToggleClick = [&] { ++clicks; };
    Frame();
    // Spells the three handles as digits, 1 for active, so "001" means that only the third is
    // shown.
    auto shown = [&] {
        std::string s;
        for (const char* n : {"Handle1", "Handle2", "Handle3"})
            s += t->transform()->Find(n)->gameObject()->activeSelf() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(shown(), "001");  // starts at 2
    // An out-of-range number is accepted and hides all the handles. The next tap leads back to 0,
    // which is why the expected list starts with "100".
    t->SetToggleNumber(5);
    EXPECT_EQ(shown(), "000");
    const char* expected[] = {"100", "010", "001", "100"};
    for (int i = 0; i < 4; ++i) {
        Tap(kCentre);
        EXPECT_EQ(t->ToggleNumber(), i % 3);
        EXPECT_EQ(shown(), expected[i]);
    }
    EXPECT_EQ(clicks, 4);
}

// The bounce runs with the time scale at 0, so it must count real time. StartFX returns the length
// of both legs, twice Duration.
TEST_F(ButtonsAndToggles, ThePressBounceGoesUpAndBackOnUnscaledTime) {
    auto* b = UIStyle::Button("B", root(), UIStyle::Face::Primary, "OK", {0, 0}, {300, 120});
    auto* fx = b->gameObject()->GetComponent<VQFXScaleUpDown>();
    ASSERT_NE(fx, nullptr);
    eng::Time::SetTimeScale(0);
    const float duration = fx->StartFX();
    EXPECT_FLOAT_EQ(duration, fx->Duration() * 2);
    // The conversion to int drops a part of a frame, so one frame is added here to pass the top
    // and two more below to be back at exactly 1.
    Frames(int(fx->Duration() * 60) + 1);
    EXPECT_GT(b->transform()->localScale().x, 1.04f);
    Frames(int(fx->Duration() * 60) + 2);
    EXPECT_FLOAT_EQ(b->transform()->localScale().x, 1.f);
    eng::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace cafe::test
