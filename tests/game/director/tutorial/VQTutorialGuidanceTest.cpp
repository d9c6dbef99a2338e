/*
 * Takes the tutorial's guiding pieces, the target marker, the dialog and the reverse mask, from
 * start to end of use. The marker is popped from the hub's pool, used, handed back and popped
 * again, which shows what a reuse resets. Dialogs and masks come straight from Kit and end through
 * DestroySelf, StopTutorial, a clean-up or a click, while counters in the callbacks record how
 * often an ending is reported. The mask also writes the global time scale, so its tests read that
 * as part of its state.
 */
#include <gtest/gtest.h>

#include "engine/core/Templates.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "support/TestHub.h"
#include "tests/game/director/tutorial/TutorialTestKit.h"

namespace cafe::test {
namespace {

class VQTutorialGuidanceTest : public TutorialTest {};

TEST_F(VQTutorialGuidanceTest, MarkerFollowsItsTargetAndComesBackFromThePoolVisibleAndFree) {
    const std::string path = ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfTargetIndicator);
    // The pool makes its markers from the template at this path, so the template has to be there
    // before the first pop.
    if (!eng::Templates::Exists(path)) eng::Templates::Register(path, &Kit::Marker);
    Managers* hub = BuildTestHub();
    Frame();
    ObjectPoolManager* pool = hub->ObjectPool();
    auto* marker = pool->PopupObject<VQPfTargetIndicator>(VQObjectPoolItemType::VQPfTargetIndicator, nullptr);
    ASSERT_NE(marker, nullptr);
    auto* box = eng::GameObject::Create("Box");
    box->transform()->SetPosition({2, 0, 3});
    marker->SetTarget(box->transform());
    marker->SetTargetOffset({0, 0.4f, 0});
    Frame();
    // The position is the target's plus the offset: (2, 0, 3) + (0, 0.4, 0) here, and (-1, 1, 0) +
    // (0, 0.4, 0) after the box has moved.
    EXPECT_EQ(marker->transform()->position(), (eng::Vector3{2, 0.4f, 3}));
    box->transform()->SetPosition({-1, 1, 0});
    Frame();
    EXPECT_EQ(marker->transform()->position(), (eng::Vector3{-1, 1.4f, 0}));

    marker->ShowObject(false, false);
    EXPECT_FALSE(marker->IsVisible());
    EXPECT_TRUE(marker->gameObject()->activeSelf());  // only the pivot hides
    // The marker goes back hidden and with its target and offset still set, so that the second pop
    // has something to undo.
    marker->DestroySelf(1.f, 1.f);
    EXPECT_EQ(pool->IdleCount(VQObjectPoolItemType::VQPfTargetIndicator), 1u);

    auto* again = pool->PopupObject<VQPfTargetIndicator>(VQObjectPoolItemType::VQPfTargetIndicator, nullptr);
    // It has to be the same object, or the checks below would say nothing about the reset.
    ASSERT_EQ(again, marker);
    EXPECT_TRUE(again->IsVisible());
    EXPECT_EQ(again->Target(), nullptr);
    EXPECT_EQ(again->TargetOffset(), eng::Vector3(0));
    // The box still stands at (-1, 1, 0), so a marker that kept it as its target would be pulled
    // away from (5, 5, 5) in these frames.
    again->transform()->SetPosition({5, 5, 5});
    Frames(3);
    EXPECT_EQ(again->transform()->position(), (eng::Vector3{5, 5, 5}));
}

TEST_F(VQTutorialGuidanceTest, MarkerWithoutAHubIsDestroyed) {
    // This test builds no hub, so the marker has no pool to return to.
    auto* marker = Kit::Marker(nullptr)->GetComponent<VQPfTargetIndicator>();
    eng::Ref<VQPfTargetIndicator> ref = marker;
    marker->DestroySelf(0.f, 0.f);
    EXPECT_FALSE(ref.IsAlive());
}

TEST_F(VQTutorialGuidanceTest, DialogNeedsAnExitCallbackAndRunsItOnceAtDestroySelf) {
    auto* silent = Kit::Dialog(false);
    eng::Ref<VQPfUITutorialDialogBase> silentRef = silent;
    // Without a callback the dialog refuses to show, yet DestroySelf still removes it.
    EXPECT_FALSE(silent->ShowTutorial(true, nullptr));
    EXPECT_FALSE(silent->IsVisible());
    silent->DestroySelf();
    EXPECT_FALSE(silentRef.IsAlive());

    auto* dialog = Kit::Dialog(false);
    eng::Ref<VQPfUITutorialDialogBase> ref = dialog;
    int exits = 0;
    ASSERT_TRUE(dialog->ShowTutorial(false, [&] {
        ++exits;
        dialog->DestroySelf();  // a callback that closes again is not run twice
    }));
    EXPECT_TRUE(dialog->IsVisible());
    Frames(3);
    EXPECT_EQ(exits, 0);
    dialog->DestroySelf();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(ref.IsAlive());
}

TEST_F(VQTutorialGuidanceTest, DialogPopsInOnRealTimeOrAtOnce) {
    // Scaled time stands still for the whole test, so a pop-in that finishes must be running on
    // real time.
    eng::Time::SetTimeScale(0.f);
    auto* popping = Kit::Dialog(false);
    auto* plain = Kit::Dialog(false);
    ASSERT_TRUE(popping->ShowTutorial(true, [] {}));
    ASSERT_TRUE(plain->ShowTutorial(false, [] {}));
    eng::Transform* pivot = popping->transform()->Find("Pivot");
    EXPECT_EQ(pivot->localScale().x, 0.f);
    EXPECT_EQ(plain->transform()->Find("Pivot")->localScale().x, 1.f);
    RunFor(0.4f);
    EXPECT_GT(pivot->localScale().x, 0.5f);  // out-back is past most of the way by then
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(pivot->localScale().x, 1.f);
    eng::Time::SetTimeScale(1.f);
}

TEST_F(VQTutorialGuidanceTest, ReverseMaskStartsAtOnceAndShrinksItsHoleOnRealTime) {
    auto p = Kit::Mask(true);
    EXPECT_EQ(p.overlay->sprite(), p.circle);
    EXPECT_FALSE(p.mask->IsVisible());
    // 0.7 differs from both 0 and 1, so the checks can tell the freeze apart from no change, and
    // the end of the test shows that a stop sets 1 and not the earlier 0.7.
    eng::Time::SetTimeScale(0.7f);
    p.mask->StartTutorial(3.f);  // the delay is not used
    EXPECT_TRUE(p.mask->IsStarted());
    EXPECT_TRUE(p.mask->IsVisible());
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    EXPECT_FLOAT_EQ(p.hole->localScale().x, 10.f);  // five times its own 2
    EXPECT_FALSE(p.hand->gameObject()->activeSelf());
    // At 0.5 s the hole is still between 10 and 2. By 1.1 s it has its own size again, and the
    // hand shows only then.
    RunFor(0.5f);
    EXPECT_LT(p.hole->localScale().x, 10.f);
    EXPECT_GT(p.hole->localScale().x, 2.f);
    EXPECT_FALSE(p.hand->gameObject()->activeSelf());
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(p.hole->localScale().x, 2.f);
    EXPECT_TRUE(p.hand->gameObject()->activeSelf());

    int stops = 0;
    p.mask->SetOnTutorialStop([&] { ++stops; });
    p.mask->StopTutorial();
    p.mask->StopTutorial();  // not started any more: ignored
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

TEST_F(VQTutorialGuidanceTest, ReverseMaskFlipsTypesAndPlacesItsHole) {
    auto p = Kit::Mask(false);
    p.mask->SetMaskType(VQPfUITutorialReverseMask::VQMaskType::Rectangle);
    EXPECT_EQ(p.overlay->sprite(), p.rectangle);
    // The hand keeps its own 30 degrees about z; a horizontal flip is a half turn about y, a
    // vertical one about x. Two rows in a row set horizontal to true, which shows that the setter
    // stores a state and does not toggle.
    const struct {
        bool horizontal, vertical;
        eng::Vector3 angles;
    } rows[] = {{true, false, {0, 180, 30}}, {true, true, {180, 180, 30}}, {false, true, {180, 0, 30}},
                {false, false, {0, 0, 30}}};
    for (const auto& r : rows) {
        p.mask->SetHandFlipHorizontal(r.horizontal);
        p.mask->SetHandFlipVertical(r.vertical);
        // Compared as rotations: Euler angles read back may name the same turn differently.
        eng::Transform* probe = eng::GameObject::Create("Probe")->transform();
        probe->SetLocalEulerAngles(r.angles);
        // (1, 2, 3) lies off the axes, so a wrong half turn about x, y or z moves it.
        const eng::Vector3 a = p.hand->localRotation() * eng::Vector3{1, 2, 3};
        const eng::Vector3 b = probe->localRotation() * eng::Vector3{1, 2, 3};
        EXPECT_NEAR(glm::length(a - b), 0.f, 1e-3f) << r.horizontal << r.vertical;
    }
    p.mask->SetUnmaskPositionInCVUI({300, 200, 0});
    EXPECT_EQ(p.hole->position(), (eng::Vector3{300, 200, 0}));
    p.mask->SetUnmaskSize(120, 80);
    EXPECT_EQ(p.hole->size(), (eng::Vector2{120, 80}));
    p.mask->SetTutorialDescription("Tap here");
    EXPECT_EQ(p.mask->transform()->Find("Pivot/Text")->GetComponent<eng::Text>()->text(), "Tap here");
}

TEST_F(VQTutorialGuidanceTest, ReverseMaskCleanupDropsCallbacksAndMakesTheNextRunFreezeTime) {
    // This mask leaves time running at its first start. The clean-up sets PauseTime to true, which
    // is why the second start stops the clock.
    auto p = Kit::Mask(false);
    int stops = 0, clicks = 0;
    p.mask->SetOnTutorialStop([&] { ++stops; });
    p.mask->OnTutorialButtonClicked = [&] { ++clicks; };
    p.mask->SetMaskType(VQPfUITutorialReverseMask::VQMaskType::Rectangle);
    p.mask->SetHandFlipHorizontal(true);
    p.mask->StartTutorial(0.f);
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    // The callbacks must be dropped without being called: stops is still 0 here, and the later
    // click leaves clicks at 0.
    p.mask->CleanupObjectPool();
    EXPECT_EQ(stops, 0);
    EXPECT_FALSE(p.mask->IsStarted());
    EXPECT_EQ(p.overlay->sprite(), p.circle);
    EXPECT_FLOAT_EQ(p.hole->localScale().x, 2.f);
    EXPECT_FALSE(p.hand->gameObject()->activeSelf());
    EXPECT_TRUE(p.mask->PauseTime());
    p.mask->StartTutorial(0.f);
    EXPECT_EQ(eng::Time::timeScale(), 0.f);  // as shipped: the reused mask freezes the game
    p.mask->_OnButtonClicked();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(eng::Time::timeScale(), 1.f);  // destroyed: its disable gave the time back
}

TEST_F(VQTutorialGuidanceTest, ReverseMaskHoleClickRunsTheCallbackAndRemovesTheMask) {
    auto p = Kit::Mask(false);
    eng::Ref<VQPfUITutorialReverseMask> ref = p.mask;
    int clicks = 0, stops = 0;
    p.mask->OnTutorialButtonClicked = [&] { ++clicks; };
    p.mask->SetOnTutorialStop([&] { ++stops; });
    p.mask->StartTutorial(0.f);
    p.mask->_OnButtonClicked();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(stops, 1);  // the disable on the way out
}

}  // namespace
}  // namespace cafe::test
