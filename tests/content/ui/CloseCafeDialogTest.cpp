/*
 * Checks the close-cafe dialog: its one-time hint, its button and its refusal to open without an
 * exit callback. Open pops the dialog, counts presses in closes and exit calls in exits, and shows
 * it. Whether the hint appears depends on the show count kept in the archive, which the tests read
 * or raise beforehand.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "content/director/tutorial/TutorialContent.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/data/vocabulary/VQTutorialID.h"
#include "game/director/tutorial/VQPfUITutorialTap.h"
#include "game/ui/dialogs/VQPfUIQueryCloseCafe.h"

namespace cafe::test {
namespace {

// The archive counts the hint's shows under this number.
constexpr int kHint = int(VQTutorialID::TutorialID::CloseCafe_CloseButton);

class CloseCafeDialog : public ArchiveScreenTest {
protected:
    void BeforeHub() override {
        ArchiveScreenTest::BeforeHub();
        content::RegisterTutorialContent();
    }
    VQPfUIQueryCloseCafe* Open(bool pause = false) {
        auto* d = Pop<VQPfUIQueryCloseCafe>(VQObjectPoolItemType::VQPfUIQueryCloseCafe);
        EXPECT_NE(d, nullptr);
        if (!d) return nullptr;
        // Set before the show, so no press can go uncounted.
        d->OnButtonCloseCafe() = [this] { ++closes; };
        d->ShowDialogBox(pause, true, [this](IVQPfUIQueryCloseCafe*) { ++exits; });
        return d;
    }
    int closes = 0;
    int exits = 0;
};

TEST_F(CloseCafeDialog, TheFirstShowEverPointsAtTheButtonAboveTheDialog) {
    VQPfUIQueryCloseCafe* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->IsShown());
    VQPfUITutorialTap* tap = d->TutorialTap();
    ASSERT_NE(tap, nullptr);
    // Turns false once the hint is destroyed, when the raw pointer could no longer be used.
    eng::Ref<VQPfUITutorialTap> ref(tap);
    EXPECT_FALSE(tap->IsTargetInWorld());
    auto* canvas = tap->gameObject()->GetComponent<eng::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder(), 299);
    EXPECT_EQ(archive()->Tutorial().GetTutorialShowCountForTutorialID(kHint), 1);

    Seconds(1);
    Tap({200, 200});
    Seconds(0.5f);
    EXPECT_TRUE(ref) << "a stray touch does not end the hint";
    EXPECT_EQ(closes, 0);

    Press(d->ButtonCloseCafe());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(exits, 0) << "the exit callback is never called";
    Frame();
    EXPECT_FALSE(ref) << "the button removes the hint";
    EXPECT_TRUE(d->IsShown()) << "the dialog stays up under the daily report";
}

TEST_F(CloseCafeDialog, LaterShowsGoWithoutTheHintAndNeverFreezeTime) {
    // One recorded show is enough to make the next one a later show.
    archive()->Tutorial().AddTutorialShowCountForTutorialID(kHint, 1);
    // Half speed reveals both a freeze to 0 and a reset to 1.
    eng::Time::SetTimeScale(0.5f);
    VQPfUIQueryCloseCafe* d = Open(true);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->TutorialTap(), nullptr);
    EXPECT_EQ(eng::FindObjectOfType<VQPfUITutorialTap>(), nullptr);
    EXPECT_EQ(eng::Time::timeScale(), 0.5f);
    eng::Time::SetTimeScale(1);
}

// The count stays at 0, so the hint is still due at the first real show.
TEST_F(CloseCafeDialog, WithoutAnExitCallbackItGoesBackUnseen) {
    auto* d = Pop<VQPfUIQueryCloseCafe>(VQObjectPoolItemType::VQPfUIQueryCloseCafe);
    ASSERT_NE(d, nullptr);
    d->ShowDialogBox(false, true, nullptr);
    EXPECT_TRUE(d->IsObjectPooled());
    EXPECT_EQ(eng::FindObjectOfType<VQPfUITutorialTap>(), nullptr);
    EXPECT_EQ(archive()->Tutorial().GetTutorialShowCountForTutorialID(kHint), 0);
}

}  // namespace
}  // namespace cafe::test
