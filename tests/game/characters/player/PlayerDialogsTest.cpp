/*
 * Checks the dialogs the player opens for staff, tip boxes and recipe prices. Pooled fakes are
 * registered under the real dialogs' pool types; when the player shows one, the fake counts the
 * showing and keeps the exit callback. The test then calls that callback to play the user's answer
 * and checks what the player does with it: camera, input, staff work, money and task counts.
 * Nothing closes by itself, so the state while a dialog is open can be examined between the two
 * calls.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PlayerActionsKit.h"
#include "PlayerDialogDoubles.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/FreeLookCamera.h"
#include "game/characters/camera/ControllerCameraManager.h"
#include "game/characters/links/IVQPfNPCStaffPlayerView.h"
#include "game/characters/links/IVQPfUIQueryBaristaWorkstation.h"
#include "game/characters/links/IVQPfUIQueryCollectTipBox.h"
#include "game/characters/links/IVQPfUIQueryHireStaff.h"
#include "game/characters/links/IVQPfUIQueryRecipePrice.h"

// Lets the tests call the player's tap handlers directly, with no pointer input or ray casting.
// AimStaff sets just the current target, so a test can make the aimed and the tapped staff differ.
// SetConnected ties a tip box to the desk whose tip record it uses.
template <>
struct eng::Designer<struct PlayerDialogsTag> {
    using P = cafe::VQPfCharacterPlayer;
    static void TapStaff(P& p, cafe::IVQPfNPCStaffBase* s) { p._OnTapStaff(s); }
    static void AimStaff(P& p, cafe::IVQPfNPCStaffBase* s) { p._currentTargetStaff = s; }
    static void TapTipBox(P& p, cafe::VQPfInteractableObjectBase* o) { p._OnHandleTapObjectTipBox(o); }
    static void PriceForStock(P& p, cafe::VQInteractableType::VQRecipeType r) {
        p._TryToShowUIQueryRecipePriceForStock(r);
    }
    static void SetConnected(cafe::VQPfTipBox& b, cafe::VQInteractableType::VQType desk) {
        b._connectedCashierDesk = desk;
    }
};

namespace cafe::test {
namespace {

using Dlg = eng::Designer<PlayerDialogsTag>;
using Staff = DescriptorElement::VQStaffType;

// Stands in for the hire dialog. The two callbacks are members returned by reference, so whatever
// the player attaches to them stays with this object.
class FakeHire : public PooledDialog, public IVQPfUIQueryHireStaff {
public:
    eng::Callback<VQStaffType>& OnStaffHiredPermanantly() override { return hired; }
    eng::Callback<VQStaffType, bool>& OnStaffHiredByAD() override { return hiredByAD; }
    void ShowDialogBox(VQStaffType, bool, bool, std::function<void(bool, bool)> onExit) override {
        ++shown;
        // Stored and not called, which leaves the dialog open until the test answers it.
        exit = std::move(onExit);
    }
    // The qualified call is needed: an unqualified DestroySelf would call this override again
    // without end. The base version counts the call and returns the object to the pool.
    void DestroySelf(float d, float e) override { PooledDialog::DestroySelf(d, e); }
    eng::Callback<VQStaffType> hired;
    eng::Callback<VQStaffType, bool> hiredByAD;
    std::function<void(bool, bool)> exit;
};

// Same pattern as the hire fake, but the answer passed to exit is a workstation type.
class FakeWorkstation : public PooledDialog, public IVQPfUIQueryBaristaWorkstation {
public:
    void ShowDialogBox(DescriptorElement::VQStaffType, bool, bool,
                       std::function<void(VQInteractableType::VQType)> onExit) override {
        ++shown;
        exit = std::move(onExit);
    }
    void DestroySelf(float d, float e) override { PooledDialog::DestroySelf(d, e); }
    std::function<void(VQInteractableType::VQType)> exit;
};

// Also keeps the offered amount and the box, so a test can tell that the player passed the
// recorded tip and the box that was tapped. The second amount is ignored.
class FakeCollectTip : public PooledDialog, public IVQPfUIQueryCollectTipBox {
public:
    void ShowDialogBox(float current, float, VQPfTipBox* box, bool, bool,
                       std::function<void(bool, VQPfTipBox*)> onExit) override {
        ++shown;
        offered = current;
        tipBox = box;
        exit = std::move(onExit);
    }
    void DestroySelf(float d, float e) override { PooledDialog::DestroySelf(d, e); }
    float offered = 0;
    VQPfTipBox* tipBox = nullptr;
    std::function<void(bool, VQPfTipBox*)> exit;
};

// The answer carries a flag, the recipe and a price, which lets a test close the dialog without a
// new price.
class FakeRecipePrice : public PooledDialog, public IVQPfUIQueryRecipePrice {
public:
    void ShowDialogBox(VQRecipeType, bool, bool,
                       std::function<void(bool, VQRecipeType, float)> onExit) override {
        ++shown;
        exit = std::move(onExit);
    }
    void DestroySelf(float d, float e) override { PooledDialog::DestroySelf(d, e); }
    std::function<void(bool, VQRecipeType, float)> exit;
};

// A staff member the player can look at through its own camera. The pause and resume counts show
// whether work stops while a dialog is open and starts again afterwards.
class ViewStaff : public RecordingNPCStaff, public IVQPfNPCStaffPlayerView {
public:
    eng::FreeLookCamera* GetVirtualCameraForPlayer() const override { return camera.Get(); }
    void PauseWork() override { ++pauses; }
    void ResumeWork() override { ++resumes; }
    eng::Ref<eng::FreeLookCamera> camera;
    int pauses = 0;
    int resumes = 0;
};

class PlayerDialogsTest : public PlayerActionsTest {
protected:
    // The player's camera is made active and input is enabled up front, so a dialog's switch to
    // the staff camera, its input lock and the later return to both show up as changes.
    void SetUp() override {
        PlayerActionsTest::SetUp();
        RegisterPoolDouble<FakeHire>(VQObjectPoolItemType::VQPfUIQueryHireStaff);
        RegisterPoolDouble<FakeWorkstation>(VQObjectPoolItemType::VQPfUIQueryBaristaWorkstation);
        RegisterPoolDouble<FakeCollectTip>(VQObjectPoolItemType::VQPfUIQueryCollectTipBox);
        RegisterPoolDouble<FakeRecipePrice>(VQObjectPoolItemType::VQPfUIQueryRecipePrice);
        auto* brainGo = eng::GameObject::Create("Brain");
        brainGo->AddComponent<eng::CameraBrain>();
        cameras = brainGo->AddComponent<ControllerCameraManager>();
        cameras->ActivateNewCamera(player->GetCharacterCamera());
        player->EnableInput(true);
        Frame();
    }
    void TearDown() override {
        using P = VQObjectPoolItemType;
        // This list has to match the types registered in SetUp; a type added there must be added
        // here as well.
        ForgetDialogTemplates({P::VQPfUIQueryHireStaff, P::VQPfUIQueryBaristaWorkstation,
                               P::VQPfUIQueryCollectTipBox, P::VQPfUIQueryRecipePrice});
        PlayerActionsTest::TearDown();
    }
    // The camera sits on a child object of the staff. Passing false leaves the reference unset,
    // which gives a staff member with no view to switch to.
    ViewStaff* MakeStaff(Staff type, bool withCamera = true) {
        auto* go = eng::GameObject::Create("Staff");
        auto* staff = go->AddComponent<ViewStaff>();
        staff->staffType = type;
        if (withCamera)
            staff->camera =
                eng::GameObject::Create("StaffCam", go->transform())->AddComponent<eng::FreeLookCamera>();
        return staff;
    }
    ArchiveCityDataWrapper* Cafe() const { return VQGameManager::CurrentCityData(); }

    ControllerCameraManager* cameras = nullptr;
};

TEST_F(PlayerDialogsTest, OnlyTheAimedJobSeekerWithACameraIsOfferedTheJob) {
    // All three have the same staff type and none is hired, so the results differ just by who is
    // aimed at and who has a camera.
    ViewStaff* aimed = MakeStaff(Staff::StockClerk1);
    ViewStaff* other = MakeStaff(Staff::StockClerk1);
    ViewStaff* blind = MakeStaff(Staff::StockClerk1, false);
    Dlg::AimStaff(*player, aimed);
    // The first tap hits someone other than the aimed staff; the second hits the aimed one, who
    // has no camera. Neither may open a dialog.
    Dlg::TapStaff(*player, other);
    Dlg::AimStaff(*player, blind);
    Dlg::TapStaff(*player, blind);
    EXPECT_TRUE(LiveDialogs<FakeHire>().empty());

    Dlg::AimStaff(*player, aimed);
    Dlg::TapStaff(*player, aimed);
    ASSERT_EQ(LiveDialogs<FakeHire>().size(), 1u);
    EXPECT_EQ(cameras->CurrentActiveCamera(), aimed->camera.Get());
    EXPECT_FALSE(player->InputSimulator()->GetEnabled());
    Dlg::TapStaff(*player, aimed);  // one at a time
    EXPECT_EQ(LiveDialogs<FakeHire>().size(), 1u);

    // Answering the dialog must undo both effects of opening it: the staff camera and the disabled
    // input.
    LiveDialogs<FakeHire>()[0]->exit(true, false);
    EXPECT_EQ(cameras->CurrentActiveCamera(), player->GetCharacterCamera());
    EXPECT_TRUE(player->InputSimulator()->GetEnabled());
}

TEST_F(PlayerDialogsTest, HiredStaffOpenTheWorkstationDialogOnlyForBaristas) {
    ViewStaff* clerk = MakeStaff(Staff::StockClerk1);
    ViewStaff* barista = MakeStaff(Staff::Barista1);
    // Both are hired beforehand, so a tap no longer leads to the hire dialog and the staff type
    // decides what happens.
    Cafe()->Staff().HireStaffPermanantly(Staff::StockClerk1, false);
    Cafe()->Staff().HireStaffPermanantly(Staff::Barista1, false);
    Dlg::AimStaff(*player, clerk);
    Dlg::TapStaff(*player, clerk);
    EXPECT_TRUE(LiveDialogs<FakeHire>().empty());
    EXPECT_TRUE(LiveDialogs<FakeWorkstation>().empty());

    // The clerk is still the aimed target here, so the dialog opening shows that hired baristas do
    // not need to be aimed at.
    Dlg::TapStaff(*player, barista);
    ASSERT_EQ(LiveDialogs<FakeWorkstation>().size(), 1u);
    EXPECT_EQ(barista->pauses, 1);
    EXPECT_EQ(cameras->CurrentActiveCamera(), barista->camera.Get());
    // Closing with None still has to resume the barista, otherwise the pause made on opening would
    // last.
    LiveDialogs<FakeWorkstation>()[0]->exit(VQInteractableType::VQType::None);
    EXPECT_EQ(barista->resumes, 1);
    EXPECT_EQ(cameras->CurrentActiveCamera(), player->GetCharacterCamera());
}

TEST_F(PlayerDialogsTest, ATipBoxPaysOutOnceAndIsEmptiedWithItsRecord) {
    using T = VQInteractableType::VQType;
    VQPfTipBox* box = BuildTestTipBox(nullptr);
    // The tip is stored per desk, not in the box, so the box needs the same desk key that AddTip
    // uses below.
    Dlg::SetConnected(*box, T::CashierDesk_FrontDesk1);
    Dlg::TapTipBox(*player, box);
    EXPECT_TRUE(LiveDialogs<FakeCollectTip>().empty());  // empty: nothing to collect

    Cafe()->TipBox().AddTip(T::CashierDesk_FrontDesk1, 4.5f, false);
    Archive()->Items().SetMoney(10.f);
    Dlg::TapTipBox(*player, box);
    ASSERT_EQ(LiveDialogs<FakeCollectTip>().size(), 1u);
    FakeCollectTip* dialog = LiveDialogs<FakeCollectTip>()[0];
    EXPECT_FLOAT_EQ(dialog->offered, 4.5f);
    EXPECT_EQ(dialog->tipBox, box);
    // Accepting moves the tip to the till, 10 + 4.5 = 14.5, and sets the desk's record to zero.
    // Both must happen together or the same tip could be paid twice.
    dialog->exit(true, box);
    EXPECT_FLOAT_EQ(Archive()->Items().Money(), 14.5f);
    EXPECT_FLOAT_EQ(Cafe()->TipBox().GetTip(T::CashierDesk_FrontDesk1), 0.f);
    // The size check comes first because the next line indexes the effect list; it also shows that
    // the payout was announced once.
    ASSERT_EQ(director->moneyEffects.size(), 1u);
    EXPECT_FLOAT_EQ(director->moneyEffects[0], 4.5f);
    // With the record at zero, this tap is like the first one on an empty box, and the till stays
    // at 14.5.
    Dlg::TapTipBox(*player, box);
    EXPECT_FLOAT_EQ(Archive()->Items().Money(), 14.5f);
}

TEST_F(PlayerDialogsTest, ThePriceAskedAfterShelvingCountsTheTaskEvenUnchanged) {
    Dlg::PriceForStock(*player, VQInteractableType::VQRecipeType::CoffeeEspresso);
    ASSERT_EQ(LiveDialogs<FakeRecipePrice>().size(), 1u);
    EXPECT_TRUE(player->IsQueryRecipePriceShowing());
    EXPECT_FALSE(player->InputSimulator()->GetEnabled());
    // Answers with false and a price of 0, meaning no change. The player must still clear its
    // showing flag, give input back and count the price task once, so the task does not depend on
    // a new price being set.
    LiveDialogs<FakeRecipePrice>()[0]->exit(false, VQInteractableType::VQRecipeType::CoffeeEspresso, 0.f);
    EXPECT_FALSE(player->IsQueryRecipePriceShowing());
    EXPECT_TRUE(player->InputSimulator()->GetEnabled());
    EXPECT_EQ(director->Count(VQTaskType::VQTask::Task_SetPriceOfMenu), 1);
}

}  // namespace
}  // namespace cafe::test
