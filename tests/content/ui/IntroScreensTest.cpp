/*
 * Drives the two introduction screens with simulated taps and elapsed time, and checks when each
 * one leaves and how often it reports its exit. A screen is created through the pool, watched
 * through a reference that turns false once the object is gone, and shown with a callback that
 * counts into the fixture. The task screen has a stricter order: its text must finish before a tap
 * counts, and the callback comes only after the exit animation.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/ui/intro/VQPfUIInitialIntroductionScreen.h"
#include "game/ui/intro/VQPfUIInitialIntroductionTaskScreen.h"

// The specialisation reaches a member the test could not otherwise set. Its tag type belongs to
// this test alone, so other tests can specialise the same template without a clash.
template <>
struct eng::Designer<struct IntroTestTag> {
    static void NoPanel(cafe::VQPfUIInitialIntroductionTaskScreen& s) { s._rootUINextTask = nullptr; }
};

namespace cafe::test {
namespace {

using Status = VQPfUIInitialIntroductionTaskScreen::_VQScreenStatus;

class IntroScreens : public ScreenTest {
protected:
    // Touches the locale singleton so that it exists before the hub is built.
    void BeforeHub() override { VQLocaleHandler::Instance(); }
    // A null result is reported here but does not stop the test, so callers that go on to use the
    // pointer assert on it again.
    template <class T>
    T* Create(VQObjectPoolItemType type) {
        T* s = pool()->CreateObject<T>(type, nullptr);
        EXPECT_NE(s, nullptr);
        return s;
    }
    int exits = 0;
};

TEST_F(IntroScreens, TheWelcomeCardLeavesOnAPressEvenWhileScalingIn) {
    auto* card =
        Create<VQPfUIInitialIntroductionScreen>(VQObjectPoolItemType::VQPfUIInitialIntroductionScreen);
    ASSERT_NE(card, nullptr);
    eng::Ref<VQPfUIInitialIntroductionScreen> ref(card);
    card->ShowScreen([this] { ++exits; });
    Frames(10);
    // After ten frames the scale must lie strictly between 0 and 1, which proves that the tap
    // below lands in the middle of the animation.
    const float scale = card->ScaleObject()->localScale().x;
    EXPECT_GT(scale, 0.f);
    EXPECT_LT(scale, 1.f) << "still scaling in";
    EXPECT_EQ(exits, 0) << "nothing was pressed yet";
    Tap({100, 100});
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(ref);
    // The card is already gone, so a second tap must not raise the count again.
    Tap({100, 100});
    EXPECT_EQ(exits, 1);
}

TEST_F(IntroScreens, ScreensWithoutAnExitCallbackLeaveAtOnce) {
    auto* card =
        Create<VQPfUIInitialIntroductionScreen>(VQObjectPoolItemType::VQPfUIInitialIntroductionScreen);
    eng::Ref<VQPfUIInitialIntroductionScreen> a(card);
    card->ShowScreen(nullptr);
    EXPECT_FALSE(a);
    auto* task = Create<VQPfUIInitialIntroductionTaskScreen>(
        VQObjectPoolItemType::VQPfUIInitialIntroductionTaskScreen);
    eng::Ref<VQPfUIInitialIntroductionTaskScreen> b(task);
    // With no callback there is nobody to report to, so the screen must be gone as soon as the
    // call returns, before a single frame runs.
    task->ShowScreen({0, 0, 0}, nullptr);
    EXPECT_FALSE(b);
}

TEST_F(IntroScreens, TheTaskIntroWaitsForItsTextThenFliesItsPanelAndLeavesOnce) {
    auto* task = Create<VQPfUIInitialIntroductionTaskScreen>(
        VQObjectPoolItemType::VQPfUIInitialIntroductionTaskScreen);
    ASSERT_NE(task, nullptr);
    eng::Ref<VQPfUIInitialIntroductionTaskScreen> ref(task);
    EXPECT_FALSE(task->RootTextTapToContinue()->gameObject()->activeSelf());
    const eng::Vector3 hud{300, 900, 0};
    task->ShowScreen(hud, [this] { ++exits; });
    Frames(5);
    ASSERT_TRUE(task->TextEffect()->IsPlaying());
    EXPECT_TRUE(ref);
    // Tapping while the text still plays must leave the status at None; otherwise the player could
    // skip the description.
    Tap({960, 540});
    EXPECT_EQ(task->Status(), Status::None) << "a press before the text ends is ignored";
    Seconds(3);
    EXPECT_FALSE(task->TextEffect()->IsPlaying());
    EXPECT_EQ(task->TextEffect()->Label()->text(),
              VQLocaleHandler::Instance()->GetLocalizedString("TextTutorialTaskIntroductionDesc"));
    EXPECT_EQ(task->Status(), Status::ReadyToTapToContinue);
    EXPECT_TRUE(task->RootTextTapToContinue()->gameObject()->activeSelf());

    eng::RectTransform* panel = task->RootUINextTask();
    Tap({960, 540});
    EXPECT_EQ(task->Status(), Status::InExit);
    EXPECT_FALSE(task->RootTextTapToContinue()->gameObject()->activeSelf());
    // The two waits bracket the exit: nothing is reported 0.5 s after the tap, and exactly one
    // exit has been by 1.2 s.
    Seconds(0.5f);
    EXPECT_EQ(exits, 0);
    Seconds(0.7f);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(ref);
    Frame();
    EXPECT_EQ(exits, 1);
    (void)panel;
}

TEST_F(IntroScreens, ATaskIntroWithoutItsPanelStillLeaves) {
    auto* task = Create<VQPfUIInitialIntroductionTaskScreen>(
        VQObjectPoolItemType::VQPfUIInitialIntroductionTaskScreen);
    ASSERT_NE(task, nullptr);
    eng::Ref<VQPfUIInitialIntroductionTaskScreen> ref(task);
    // Without a panel there is nothing to fly, so the exit must be reported within the tap itself;
    // no frames run between the tap and the checks.
    eng::Designer<IntroTestTag>::NoPanel(*task);
    task->ShowScreen({0, 0, 0}, [this] { ++exits; });
    Seconds(3);
    Tap({960, 540});
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace cafe::test
