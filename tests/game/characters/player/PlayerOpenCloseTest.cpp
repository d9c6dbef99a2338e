/*
 * Checks the cafe's day cycle as the player drives it: the sign opens and closes the cafe, closing
 * brings up a dialog, its button brings up the daily report, and leaving the report starts the
 * next day. The player's handlers are called directly, and pooled fakes stand in for the dialogs,
 * so a test can count the live ones and run the exit callback itself. The camera and the controls
 * are checked as well, since closing can happen while a hire dialog is up or a desk is being run.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PlayerActionsKit.h"
#include "PlayerDialogDoubles.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/FreeLookCamera.h"
#include "game/characters/camera/ControllerCameraManager.h"
#include "game/characters/links/IVQPfUIDailyReport.h"
#include "game/characters/links/IVQPfUIQueryCloseCafe.h"
#include "game/core/flow/GameState.h"
#include "game/data/vocabulary/VQTutorialID.h"
#include "game/world/shelves/VQPfSignBoardOpen.h"

// Reaches the player's underscore handlers and fields without aim, bar or touch. The tag type is
// declared right here, which keeps this specialisation apart from those of other tests.
template <>
struct eng::Designer<struct PlayerOpenCloseTag> {
    using P = cafe::VQPfCharacterPlayer;
    static void TapSign(P& p, cafe::VQPfInteractableObjectBase* o) { p._OnHandleTapObjectSignBoardOpen(o); }
    static void Closing(P& p) { p._OnCafeClosing(); }
    static void PressClose(P& p) { p._OnButtonCloseCafe(); }
    static bool Start(P& p, cafe::VQPfCashierDeskBase* d) {
        return p._HandleInteractableActionStartCashierDeskCheckout(d);
    }
    static void HireDialog(P& p, cafe::VQObjectPoolItemBase* d) { p._dlgQueryHireStaff = d; }
    // Asks whether the dialog is alive and not just whether the field was set, so a destroyed
    // dialog counts as gone.
    static bool HasCloseDialog(const P& p) { return p._uiCloseCafe.IsAlive(); }
    static bool HasReport(const P& p) { return p._uiDailyReport.IsAlive(); }
    static void SetCamera(cafe::VQPfStaffOccupyFacilityBase& f, eng::FreeLookCamera* c) {
        f._cmFreeLookForPlayer = c;
    }
};

namespace cafe::test {
namespace {

using Sign = eng::Designer<PlayerOpenCloseTag>;
using TID = VQTutorialID::TutorialID;

class FakeCloseCafe : public PooledDialog, public IVQPfUIQueryCloseCafe {
public:
    eng::Callback<>& OnButtonCloseCafe() override { return button; }
    // Only counts the call and leaves the callback it is given alone, so the tests press the
    // button through the player's own handler.
    void ShowDialogBox(bool, bool, std::function<void(IVQPfUIQueryCloseCafe*)>) override { ++shown; }
    void DestroySelf(float d, float e) override { PooledDialog::DestroySelf(d, e); }
    eng::Callback<> button;
};

class FakeDailyReport : public PooledDialog, public IVQPfUIDailyReport {
public:
    void ShowDialogBox(bool, bool, eng::Component*, std::function<void()> onExit) override {
        ++shown;
        // Keeps the player's exit callback. Nothing happens until a test calls it, which is how
        // leaving the report is played.
        exit = std::move(onExit);
    }
    void DestroySelf(float d, float e) override { PooledDialog::DestroySelf(d, e); }
    std::function<void()> exit;
};

class PlayerOpenCloseTest : public PlayerActionsTest {
protected:
    void SetUp() override {
        PlayerActionsTest::SetUp();
        // The fakes are registered under the pool types the player asks for, so its normal
        // spawning code creates them.
        RegisterPoolDouble<FakeCloseCafe>(VQObjectPoolItemType::VQPfUIQueryCloseCafe);
        RegisterPoolDouble<FakeDailyReport>(VQObjectPoolItemType::VQPfUIDailyReport);
        RegisterTestTray(3);
        auto* go = eng::GameObject::Create("OpenSign");
        go->AddComponent<eng::BoxCollider>();
        sign = go->AddComponent<VQPfSignBoardOpen>();
        auto* brainGo = eng::GameObject::Create("Brain");
        brainGo->AddComponent<eng::CameraBrain>();
        cameras = brainGo->AddComponent<ControllerCameraManager>();
        Frame();
    }
    void TearDown() override {
        // The fakes are taken out of the templates before the base cleans up, so that later tests
        // do not get them from the pool.
        ForgetDialogTemplates(
            {VQObjectPoolItemType::VQPfUIQueryCloseCafe, VQObjectPoolItemType::VQPfUIDailyReport});
        PlayerActionsTest::TearDown();
    }
    bool IsOpen() const { return VQGameManager::CurrentCityData()->GlobalData().IsCafeOpened(); }
    int Hint(TID id) const { return Archive()->Tutorial().GetTutorialShowCountForTutorialID(int(id)); }

    VQPfSignBoardOpen* sign = nullptr;
    ControllerCameraManager* cameras = nullptr;
};

TEST_F(PlayerOpenCloseTest, TheSignOpensAndClosesAndEveryOpeningCountsTheTask) {
    ASSERT_FALSE(IsOpen());
    Sign::TapSign(*player, sign);
    EXPECT_TRUE(IsOpen());
    Sign::TapSign(*player, sign);
    EXPECT_FALSE(IsOpen());
    Sign::TapSign(*player, sign);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Hint(TID::TaskOpenCafe), 1);
    // Open, close, open: two openings count the task twice, while the hint has been shown once.
    EXPECT_EQ(director->Count(VQTaskType::VQTask::Task_OpenCafe), 2);
    // Anything but the sign is ignored.
    auto* other = MakeTrayItem(IT::VQType::None);
    Sign::TapSign(*player, other);
    EXPECT_TRUE(IsOpen());
}

TEST_F(PlayerOpenCloseTest, ClosingShowsOneDialogAndTwoPressesShowOneReport) {
    Sign::TapSign(*player, sign);
    Sign::Closing(*player);
    EXPECT_FALSE(IsOpen());
    ASSERT_TRUE(Sign::HasCloseDialog(*player));
    EXPECT_EQ(LiveDialogs<FakeCloseCafe>().size(), 1u);
    Sign::PressClose(*player);
    // The second press finds the report already up and must neither add another nor show the same
    // one again.
    Sign::PressClose(*player);
    ASSERT_EQ(LiveDialogs<FakeDailyReport>().size(), 1u);
    EXPECT_EQ(LiveDialogs<FakeDailyReport>()[0]->shown, 1);
    // A second closing call replaces rather than stacks the dialogs.
    Sign::Closing(*player);
    // Closing again clears the report too, so the flow starts over from a single dialog.
    EXPECT_EQ(LiveDialogs<FakeCloseCafe>().size(), 1u);
    EXPECT_EQ(LiveDialogs<FakeDailyReport>().size(), 0u);
}

TEST_F(PlayerOpenCloseTest, LeavingTheReportMovesToTheNextDayAndReloads) {
    // The cafe was never opened in this test; closing still brings up the dialog.
    Sign::Closing(*player);
    Sign::PressClose(*player);
    ASSERT_EQ(LiveDialogs<FakeDailyReport>().size(), 1u);
    FakeDailyReport* report = LiveDialogs<FakeDailyReport>()[0];
    const int day = Clock()->GetCurrentDay();
    // The field is static and may hold a scene from earlier, so it is cleared to make sure that a
    // name found later was set by this exit.
    GameState::NextSceneToLoad.clear();
    report->exit();
    EXPECT_EQ(Clock()->GetCurrentDay(), day + 1);
    EXPECT_FALSE(GameState::NextSceneToLoad.empty());
    EXPECT_FALSE(Sign::HasReport(*player));
    EXPECT_FALSE(Sign::HasCloseDialog(*player));
}

TEST_F(PlayerOpenCloseTest, ClosingGivesTheViewBackAndKeepsControlsOffAtADesk) {
    // A hire dialog up at closing: the view returns to the player's own camera.
    auto* staffCam = eng::GameObject::Create("StaffCam")->AddComponent<eng::VirtualCamera>();
    cameras->ActivateNewCamera(staffCam);
    auto* dialog = eng::GameObject::Create("Hire")->AddComponent<PooledDialog>();
    Sign::HireDialog(*player, dialog);
    // Controls are switched off first, so finding them on afterwards shows that closing did it.
    player->EnableInput(false);
    Sign::Closing(*player);
    EXPECT_EQ(cameras->CurrentActiveCamera(), player->GetCharacterCamera());
    EXPECT_TRUE(player->InputSimulator()->GetEnabled());

    // Running a desk at closing: controls stay off and the desk's view stays.
    DeskRig rig = BuildTestDesk();
    auto* deskCam = eng::GameObject::Create("DeskCam")->AddComponent<eng::FreeLookCamera>();
    // The desk needs its camera before the player starts there, because starting is what switches
    // the view to it.
    Sign::SetCamera(*rig.desk, deskCam);
    ASSERT_TRUE(Sign::Start(*player, rig.desk));
    EXPECT_FALSE(player->InputSimulator()->GetEnabled());
    // Another hire dialog sets up the same situation as above, so the occupied desk is what makes
    // the outcome differ.
    Sign::HireDialog(*player, eng::GameObject::Create("Hire2")->AddComponent<PooledDialog>());
    Sign::Closing(*player);
    EXPECT_FALSE(player->InputSimulator()->GetEnabled());
    EXPECT_EQ(cameras->CurrentActiveCamera(), deskCam);
    EXPECT_TRUE(player->IsOccupyingCashierDesk());
}

}  // namespace
}  // namespace cafe::test
