/*
 * Opens the settings screen from the object pool and drives it through its buttons, toggles and
 * slider. Two things are followed: the pause, seen in the game state and the time scale, and the
 * options, seen in the live record and again in a copy loaded from its file. Callbacks land in one
 * list and sounds in the audio log, so order and number can be compared. Game state and time scale
 * are global, so the fixture sets them before each test and puts them back after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/core/flow/GameState.h"
#include "game/ui/settings/VQPfUISetting.h"

// Reaches members of the two widgets that have no public access used here. The tag type is this
// file's own, which keeps the specialisation apart from those made with other tags.
template <>
struct eng::Designer<struct SettingsTestTag> {
    // A toggle without a label gives an empty string, so a comparison with "LOW" fails instead of
    // crashing.
    static std::string QualityText(cafe::VQUISimpleTrippleToggle& t) {
        return t._textCustom ? t._textCustom->text() : std::string();
    }
    static void NoPause(cafe::VQPfUISetting& s) { s._pauseTime = false; }
};

namespace cafe::test {
namespace {

using D = eng::Designer<SettingsTestTag>;
using State = GameState::State;

class SettingsScreen : public ArchiveScreenTest {
protected:
    // The scale is 0.75 and not 1, so giving back the remembered value can be told from a plain
    // reset to normal speed.
    void SetUp() override {
        ArchiveScreenTest::SetUp();
        GameState::SetGameState(State::Playing);
        eng::Time::SetTimeScale(0.75f);
    }
    void TearDown() override {
        eng::Time::SetTimeScale(1);
        GameState::SetGameState(State::Playing);
        ArchiveScreenTest::TearDown();
    }
    // Shows the screen in main mode with both callbacks set. The log is cleared last, so tests
    // count only the sounds made after opening. A missing screen is reported with EXPECT and a
    // null return, because ASSERT cannot be used in a function that returns a value; callers must
    // check the result.
    VQPfUISetting* Open() {
        auto* s = Pop<VQPfUISetting>(VQObjectPoolItemType::VQPfUISetting);
        EXPECT_NE(s, nullptr);
        if (!s) return nullptr;
        s->SetOnButtonClickHome([this] { calls.push_back("home"); });
        s->SetModeMain();
        s->ShowUI(true, true, [this] { calls.push_back("exit"); });
        audio->log.clear();
        return s;
    }
    template <class Toggle>
    static void Click(Toggle* t) {
        ASSERT_NE(t, nullptr);
        t->gameObject()->template GetComponent<eng::Button>()->InvokeClick();
    }
    ArchiveOption& option() const { return archive()->Option(); }

    std::vector<std::string> calls;
};

// Each case starts at 0.75, sees 0 while the screen is open and must end at 0.25, the value the
// exit callback sets. A restore made after that callback would bring back 0.75 and fail. The call
// lists also fix the order, "home" before "exit", and that "exit" comes once.
TEST_F(SettingsScreen, OpeningPausesAndEveryWayOutRestoresOnce) {
    struct Case {
        const char* name;
        // A pointer to the getter lets one loop body press a different button in each case.
        VQPfUISimpleButton* (VQPfUISetting::*button)() const;
        std::vector<std::string> calls;
        int clicks;
    };
    const std::vector<Case> cases = {
        {"resume", &VQPfUISetting::ButtonResume, {"exit"}, 1},
        {"home", &VQPfUISetting::ButtonHome, {"home", "exit"}, 0},
        {"privacy", &VQPfUISetting::ButtonPrivacy, {"exit"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        eng::Time::SetTimeScale(0.75f);
        VQPfUISetting* s = Open();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(GameState::gameState(), State::Pause);
        EXPECT_EQ(eng::Time::timeScale(), 0.f);
        // The owner changes the clock as the screen closes; no second restore may undo it.
        s->ShowUI(true, false, [this] {
            calls.push_back("exit");
            eng::Time::SetTimeScale(0.25f);
        });
        Press((s->*c.button)());
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(GameState::gameState(), State::Playing);
        EXPECT_EQ(eng::Time::timeScale(), 0.25f);
        EXPECT_EQ(audio->Count("click-sound"), c.clicks);
        EXPECT_TRUE(s->IsObjectPooled());
    }
}

// Returning the screen straight to the pool skips the exit callback but must still undo the pause,
// or the game would stay frozen with no screen to close.
TEST_F(SettingsScreen, AScreenReturnedWithoutAButtonStillGivesTheTimeBack) {
    VQPfUISetting* s = Open();
    ASSERT_NE(s, nullptr);
    s->DestroySelf(0, 0);
    EXPECT_EQ(GameState::gameState(), State::Playing);
    EXPECT_EQ(eng::Time::timeScale(), 0.75f);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SettingsScreen, WithoutThePauseFlagNothingIsFrozen) {
    VQPfUISetting* s = Open();
    ASSERT_NE(s, nullptr);
    s->DestroySelf(0, 0);
    // The flag is changed on the pooled screen because Open shows it at once, which leaves no
    // moment between taking and showing. The test therefore relies on the pool handing the same
    // instance out again.
    D::NoPause(*s);
    s = Open();
    EXPECT_EQ(GameState::gameState(), State::Playing);
    EXPECT_EQ(eng::Time::timeScale(), 0.75f);
    Press(s->ButtonResume());
    EXPECT_EQ(eng::Time::timeScale(), 0.75f);
}

// The time scale is 0 here, so an animation driven by scaled time would stay at scale 0.
// Seconds(0.6f) runs 37 frames, after which the pivot must have reached full size.
TEST_F(SettingsScreen, ThePopInRunsWhileTheGameIsPaused) {
    VQPfUISetting* s = Open();
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR(s->PivotScale()->localScale().x, 0.f, 1e-5f);
    Seconds(0.6f);
    EXPECT_NEAR(s->PivotScale()->localScale().x, 1.f, 1e-5f);
}

TEST_F(SettingsScreen, TheCafeLayoutHidesHomeAndTheTestControls) {
    VQPfUISetting* s = Open();
    ASSERT_NE(s, nullptr);
    Frame();
    EXPECT_TRUE(s->RootMainMode()->gameObject()->activeInHierarchy());
    EXPECT_FALSE(s->RootPlayMode()->gameObject()->activeInHierarchy());
    EXPECT_FALSE(s->ButtonHome()->gameObject()->activeInHierarchy());
    EXPECT_FALSE(s->ButtonTest()->gameObject()->activeInHierarchy());
    EXPECT_FALSE(bool(s->OnButtonTest));
    s->SetModePlay();
    EXPECT_TRUE(s->ButtonHome()->gameObject()->activeInHierarchy());
}

// Three clicks from level 0 go to 1, 2 and back to 0. Each must reach the option record, the
// engine's own quality level and the label together.
TEST_F(SettingsScreen, QualityCyclesThroughTheThreeLevelsAndIsSavedAsThePlayersChoice) {
    option().SetQualityLevelIndex(0);
    // Cleared first, so that finding it true later shows the click set it.
    option().SetQualityLevelOverriden(false);
    eng::Application::SetQualityLevel(0);
    VQPfUISetting* s = Open();
    ASSERT_NE(s, nullptr);
    VQUISimpleTrippleToggle* q = s->TrippleToggleQuality();
    EXPECT_EQ(D::QualityText(*q), "LOW");
    for (auto [level, text] : {std::pair{1, "MEDIUM"}, std::pair{2, "HIGH"}, std::pair{0, "LOW"}}) {
        SCOPED_TRACE(text);
        Click(q);
        EXPECT_EQ(option().QualityLevelIndex(), level);
        EXPECT_TRUE(option().QualityLevelOverriden());
        EXPECT_EQ(eng::Application::qualityLevel(), level);
        EXPECT_EQ(D::QualityText(*q), text);
    }
    EXPECT_EQ(audio->Count("click-sound"), 3);
    ArchiveOption reloaded;
    ASSERT_TRUE(reloaded.Load(option().FilePath()));
    EXPECT_EQ(reloaded.QualityLevelIndex(), 0);
    // The saved level is 0 again after the full cycle, the same as at the start, so this flag is
    // what shows that the clicks reached the file.
    EXPECT_TRUE(reloaded.QualityLevelOverriden());
    // A level past the last one gives an empty text.
    EXPECT_EQ(VQPfUISetting::_QualityLevelToText(3), "");
}

TEST_F(SettingsScreen, SwitchesInvertTheirOptionAndSaveIt) {
    option().SetSfx(true);
    option().SetMusic(true);
    option().SetVibration(true);
    VQPfUISetting* s = Open();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->ToggleSFX()->ToggleOn());

    // The audio double consults the sound option at the moment of the click. Silence on switching
    // off and a sound on switching on therefore mean the option is written before the click sound
    // is asked for.
    Click(s->ToggleSFX());
    EXPECT_FALSE(option().Sfx());
    EXPECT_EQ(audio->Count("click-sound"), 0) << "switching sounds off is silent";
    Click(s->ToggleSFX());
    EXPECT_TRUE(option().Sfx());
    EXPECT_EQ(audio->Count("click-sound"), 1) << "switching them on is heard";

    Click(s->ToggleBGM());
    EXPECT_FALSE(option().Music());
    Click(s->ToggleBGM());
    EXPECT_TRUE(option().Music());
    EXPECT_EQ(audio->Count("music-stop"), 1);
    EXPECT_EQ(audio->Count("music-start"), 1);

    Click(s->ToggleVibration());
    EXPECT_FALSE(option().Vibration());

    s->SliderSensitivity()->SetValue(0.8f);
    EXPECT_FLOAT_EQ(option().Sensitivity(), 0.8f);
    // A second record read from the file shows that the changes were saved, not just held in
    // memory.
    ArchiveOption reloaded;
    ASSERT_TRUE(reloaded.Load(option().FilePath()));
    EXPECT_TRUE(reloaded.Sfx());
    EXPECT_TRUE(reloaded.Music());
    EXPECT_FALSE(reloaded.Vibration());
    EXPECT_FLOAT_EQ(reloaded.Sensitivity(), 0.8f);
}

// The options are set before opening, since the screen is expected to pick them up as it is shown.
// The values differ from one another, so a control wired to the wrong option is likelier to show.
TEST_F(SettingsScreen, OpeningShowsTheSavedOptions) {
    option().SetSfx(false);
    option().SetMusic(true);
    option().SetVibration(false);
    option().SetSensitivity(0.3f);
    option().SetQualityLevelIndex(2);
    VQPfUISetting* s = Open();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->ToggleSFX()->ToggleOn());
    EXPECT_TRUE(s->ToggleBGM()->ToggleOn());
    EXPECT_FALSE(s->ToggleVibration()->ToggleOn());
    EXPECT_FLOAT_EQ(s->SliderSensitivity()->value(), 0.3f);
    EXPECT_EQ(s->TrippleToggleQuality()->ToggleNumber(), 2);
    EXPECT_EQ(D::QualityText(*s->TrippleToggleQuality()), "HIGH");
}

}  // namespace
}  // namespace cafe::test
