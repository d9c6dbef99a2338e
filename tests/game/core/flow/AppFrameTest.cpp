/*
 * Runs small pieces of the game's frame and UI code inside the engine's test fixture and checks
 * what they leave behind: image materials, a stored quality level, pointer state, a bar's fill and
 * the menu shown for a mode. SetUp resets the game state and moves the archive root to a temporary
 * folder, and the tests that need a hub build it afterwards. Pointer events are only injected, and
 * a bar only given its target, so those tests step the engine with Frame() before they look at the
 * outcome.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "game/core/flow/ControllerInput.h"
#include "game/core/flow/ControllerSplashLoading.h"
#include "game/core/flow/ControllerUIBase.h"
#include "game/core/flow/GameState.h"
#include "game/core/hub/MainThreadDispatcher.h"
#include "game/core/hub/Managers.h"
#include "game/core/util/VQPfUIProgressBarEx.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "TestHub.h"

// The tag gives this file a specialisation of its own. Other test files can then wire other
// classes without two different definitions of the same type in one program.
template <>
struct eng::Designer<struct AppFrameTag> {
    static void Fill(cafe::VQPfUIProgressBarEx& bar, eng::Image* fill) { bar._imageFill = fill; }
};

namespace cafe {
namespace {

class AppFrameTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameState::ResetAll();
        // Tests call BuildHub after this, so the root is in place before a hub exists.
        ArchivePaths::SetRoot(dir.Path().string());
    }
    static Managers* BuildHub() { return test::BuildTestHub(); }
    static void Pointer(eng::PointerPhase phase, eng::Vector2 p) {
        eng::PointerEvent e;
        e.phase = phase;
        e.position = p;
        eng::Input::InjectPointer(e);
    }
    // A fixture member keeps the folder object alive through the test body and TearDown; a local
    // in SetUp would end before the hub is built.
    test::TempDir dir;
};

TEST_F(AppFrameTest, ImageHelpersReachInactiveDescendantsAndIgnoreANullParent) {
    Managers* hub = BuildHub();
    eng::Material* grey = eng::Material::Create(nullptr, "ImageGrayScale");
    hub->Materials()->ImageGrayScale = grey;
    auto* root = eng::GameObject::Create("Root");
    auto* own = root->AddComponent<eng::Image>();
    auto* hidden = eng::GameObject::Create("Hidden", root->transform());
    // Deep's own flag stays on, but its parent is off, so a search limited to active objects would
    // miss its image.
    hidden->SetActive(false);
    auto* deep = eng::GameObject::Create("Deep", hidden->transform())->AddComponent<eng::Image>();

    hub->SetAllImagesToGrayScale(root->transform(), false);
    EXPECT_EQ(own->material(), grey);  // the parent's image too, whatever includeParent says
    EXPECT_EQ(deep->material(), grey);
    hub->SetAllImagesToDefault(root->transform(), true);
    EXPECT_EQ(own->material(), hub->DefaultImageMaterial());
    EXPECT_EQ(deep->material(), hub->DefaultImageMaterial());
    hub->SetAllImagesToGrayScale(nullptr, true);  // nothing, no crash
}

TEST_F(AppFrameTest, QualityLevelDefaultIsStoredUnlessThePlayerChoseOne) {
    Managers* hub = BuildHub();
    ArchiveOption& option = hub->Archive()->Option();
    // Without the player's override the argument decides: true gives level 1 and false gives level
    // 0, and the level reaches the engine as well as the archive.
    option.SetQualityLevelOverriden(false);
    ControllerSplashLoading::_SetQualityLevel(true);
    EXPECT_EQ(option.QualityLevelIndex(), 1);
    EXPECT_EQ(eng::Application::qualityLevel(), 1);
    ControllerSplashLoading::_SetQualityLevel(false);
    EXPECT_EQ(eng::Application::qualityLevel(), 0);

    // With the override set, false would otherwise mean level 0. The stored 2 has to survive and
    // be applied to the engine.
    option.SetQualityLevelOverriden(true);
    option.SetQualityLevelIndex(2);
    ControllerSplashLoading::_SetQualityLevel(false);
    EXPECT_EQ(option.QualityLevelIndex(), 2);
    EXPECT_EQ(eng::Application::qualityLevel(), 2);
}

TEST_F(AppFrameTest, PointerRecorderFollowsThePressOnlyWhilePlaying) {
    auto* rec = eng::GameObject::Create("Input")->AddComponent<ControllerInput>();
    Pointer(eng::PointerPhase::Down, {10, 20});
    Frame();
    EXPECT_FALSE(rec->touchDowned);  // not playing yet
    // Releases the ignored press before play starts, so the next Down is a new press and not one
    // still held.
    Pointer(eng::PointerPhase::Up, {10, 20});
    Frame();

    GameState::SetGameState(GameState::State::Playing);
    Pointer(eng::PointerPhase::Down, {10, 20});
    Frame();
    EXPECT_TRUE(rec->touchDowned);
    EXPECT_EQ(rec->TouchDownPosition(), (eng::Vector2{10, 20}));
    Pointer(eng::PointerPhase::Move, {30, 40});
    Frame();
    EXPECT_EQ(rec->Last(), (eng::Vector2{30, 40}));
    // The move to {30, 40} changes Last alone; the press position stays where the pointer went
    // down.
    EXPECT_EQ(rec->TouchDownPosition(), (eng::Vector2{10, 20}));
    Pointer(eng::PointerPhase::Up, {30, 40});
    Frame();
    EXPECT_FALSE(rec->touchDowned);
}

TEST_F(AppFrameTest, ProgressBarJumpsOrMovesTowardItsClampedValue) {
    auto* go = eng::GameObject::Create("Bar");
    auto* fill = eng::GameObject::Create("Fill", go->transform())->AddComponent<eng::Image>();
    auto* bar = go->AddComponent<VQPfUIProgressBarEx>();
    eng::Designer<AppFrameTag>::Fill(*bar, fill);
    // With false the fill is written at once, no frame needed, and 2 is clamped to a full bar of
    // 1.
    bar->SetValue(2.f, false);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.f);
    bar->SetValue(0.f, false);
    // With true the value is only a target. The fill still reads 0 right after the call, and one
    // frame takes it part of the way to 0.5.
    bar->SetValue(0.5f, true);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.f);
    Frame();
    const float first = fill->fillAmount();
    EXPECT_GT(first, 0.f);
    EXPECT_LT(first, 0.5f);
    // Enough frames to arrive. The check is for 0.5 itself, so the movement must stop on its
    // target and not overshoot it.
    Frames(120);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f);
}

// A switcher that has a menu for mode 1 only.
class OneMenuSwitcher : public ControllerUIBase {
public:
    eng::Ref<eng::GameObject> menu;

protected:
    eng::GameObject* _ObjectOfMode(int mode) const override { return mode == 1 ? menu.Get() : nullptr; }
};

TEST_F(AppFrameTest, GenericModeSwitcherTreatsNegativeModesAsNone) {
    auto* bare = eng::GameObject::Create("Bare")->AddComponent<ControllerUIBase>();
    // The plain base offers no object for mode 3, so the mode reads -1 and a push gives back null.
    bare->SetUIMode(3);
    EXPECT_EQ(bare->GetCurrentUIMode(), -1);
    EXPECT_EQ(bare->PushUIMode(3), nullptr);

    auto* sw = eng::GameObject::Create("Switcher")->AddComponent<OneMenuSwitcher>();
    auto* menu = eng::GameObject::Create("Menu");
    menu->SetActive(false);
    sw->menu = menu;
    sw->SetUIMode(1);
    EXPECT_TRUE(menu->activeSelf());
    sw->SetUIMode(-5);  // hides, keeps the mode
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_EQ(sw->GetCurrentUIMode(), 1);
    // The mode is still 1 although its menu is hidden, and that does not block a push of the same
    // mode. The pop then leaves the menu hidden.
    EXPECT_EQ(sw->PushUIMode(1), menu);
    sw->PopupUIMode();
    EXPECT_FALSE(menu->activeSelf());
}

}  // namespace
}  // namespace cafe
