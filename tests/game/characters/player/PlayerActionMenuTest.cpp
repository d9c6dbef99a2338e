/*
 * Checks which actions the player is offered in a given situation and what a tap on an object
 * brings about. Most tests write the player's private state directly through PlayerActions and
 * then ask for the list or send a tap, so no walking or aiming is needed; the aim test alone lets
 * frames find the target. The tray tests follow one tap through to the balance, the saved file,
 * the event and the task report.
 */
#include <gtest/gtest.h>

#include "PlayerActionsKit.h"

namespace cafe::test {
namespace {

using Entries = IVQPfUIInteractableActions::ActionEntries;

class PlayerActionMenuTest : public PlayerActionsTest {};

// An aimed object of a given type that offers nothing of its own.
TestInteractable* Aimed(IT::VQType type) {
    auto* go = eng::GameObject::Create("Aimed");
    // Kept inactive until the type is stamped, so the object wakes with its final type.
    go->SetActive(false);
    AddInteractableParts(go, {1, 1, 1}, true);
    auto* o = go->AddComponent<TestInteractable>();
    ObjectsTestDesigner::Stamp(*o, VQObjectPoolItemType::None, type, true, false);
    go->SetActive(true);
    return o;
}

TEST_F(PlayerActionMenuTest, ActionListFollowsTheGhostTheDeskAndTheCarriedBox) {
    VQPfContainerBox* box = BeanBox(2, {0, 0, 3}, true);
    VQPfTableBase* table = Table({0, 0, 4}, 1500);
    VQPfFurnitureInstallableArea* fixed =
        FloorArea({IT::VQType::Table_TableAnd2Chair}, IT::VQRotationType::Rotation90);
    TestInteractable* desk = Aimed(IT::VQType::CashierDesk_FrontDesk1);
    TestInteractable* wall = Aimed(IT::VQType::None);
    // The bean is only peeked at, so it serves as the ghost while it still lies in the box.
    VQPfInteractableObjectBase* bean = box->ContainerSpace()->PeekInventoryItem();
    // Desk actions carry the desk's type as their parameter; the box and furniture actions below
    // carry 0.
    const int32_t deskParam = int32_t(IT::VQType::CashierDesk_FrontDesk1);
    struct Case {
        const char* name;
        VQPfInteractableObjectBase* holding;
        VQPfInteractableObjectBase* ghost;
        VQPfFurnitureInstallableArea* area;
        VQPfInteractableObjectBase* target;
        Entries expected;
    };
    // The cases show what takes precedence: a ghost hides the actions of the target, a box in hand
    // hides the desk's checkout, and an area with a fixed rotation removes Rotate. An open box in
    // hand offers BoxClose in place of BoxOpen.
    const Case cases[] = {
        {"open box with its ghost at a wall",
         box,
         bean,
         nullptr,
         wall,
         {{Action::PlaceFurniture_Place, 0}, {Action::PlaceFurniture_Rotate, 0}, {Action::BoxClose, 0}}},
        {"relocated table over a fixed-rotation area",
         nullptr,
         table,
         fixed,
         nullptr,
         {{Action::PlaceFurniture_Place, 0}, {Action::PlaceFurniture_Repack, 0}}},
        {"empty hands at a desk",
         nullptr,
         nullptr,
         nullptr,
         desk,
         {{Action::CashierDesk_StartCheckout, deskParam}}},
        {"a box in hand at a desk",
         box,
         nullptr,
         nullptr,
         desk,
         {{Action::BoxClose, 0}, {Action::CommonDrop, 0}}},
        {"empty hands at a floor box", nullptr, nullptr, nullptr, box, {{Action::CommonPickUp, 0}}},
    };
    // Each case writes all four inputs, nulls included, so nothing is left over from the case
    // before.
    for (const Case& c : cases) {
        PlayerActions::Holding(*player, c.holding);
        PlayerActions::Ghost(*player, c.ghost);
        PlayerActions::Area(*player, c.area);
        PlayerActions::Target(*player, c.target);
        EXPECT_EQ(PlayerActions::Actions(*player), c.expected) << c.name;
    }
}

TEST_F(PlayerActionMenuTest, TapListIsNullAtADeskOverAnAreaAndWithAGhost) {
    DeskRig rig = BuildTestDesk();
    VQPfTableBase* table = Table({0, 0, 4}, 1500);
    VQPfFurnitureInstallableArea* area = FloorArea({IT::VQType::Table_TableAnd2Chair});
    PlayerActions::Target(*player, table);
    // Proves that a tap list exists with only a target set, so each null below comes from the one
    // blocker that was added. Every blocker is cleared before the next is set, which tests them
    // singly.
    ASSERT_TRUE(PlayerActions::Taps(*player).has_value());
    PlayerActions::Desk(*player, rig.desk);
    EXPECT_FALSE(PlayerActions::Taps(*player).has_value());
    PlayerActions::Desk(*player, nullptr);
    PlayerActions::Area(*player, area);
    EXPECT_FALSE(PlayerActions::Taps(*player).has_value());
    PlayerActions::Area(*player, nullptr);
    PlayerActions::Ghost(*player, table);
    EXPECT_FALSE(PlayerActions::Taps(*player).has_value());
}

TEST_F(PlayerActionMenuTest, TapOnAFloorBoxPicksItUpButNotDuringAnAutomaticTurn) {
    VQPfContainerBox* box = BeanBox(1, {0, 0.2f, 2}, false);
    PlayerActions::Target(*player, box);
    // The flag makes the player ignore the first tap. The same tap on the same box works once the
    // flag is off, so nothing else had blocked it.
    PlayerActions::Turning(*player, true);
    PlayerActions::Tap(*player, box);
    EXPECT_EQ(player->CurrentHoldingInteractable(), nullptr);
    PlayerActions::Turning(*player, false);
    PlayerActions::Tap(*player, box);
    EXPECT_EQ(player->CurrentHoldingInteractable(), box);
    EXPECT_EQ(box->transform()->parent(), hand);
    // The bar was rebuilt for the carried box.
    EXPECT_EQ(bar->shown, (Entries{{Action::BoxOpen, 0}, {Action::CommonDrop, 0}}));
}

TEST_F(PlayerActionMenuTest, AimEntersAndLeavesTheObjectUnderTheCrosshair) {
    // Just below eye height and 2 m ahead, the box lies on the camera's line of sight.
    VQPfContainerBox* box = BeanBox(3, {0, kEyeHeight - 0.15f, 2}, false);
    player->EnableInput(true);
    Frames(10);
    ASSERT_EQ(player->CurrentTargetInteractable(), box);
    EXPECT_TRUE(box->IsOutlingShowing());
    EXPECT_EQ(bar->shown, (Entries{{Action::CommonPickUp, 0}}));
    box->transform()->SetPosition({3, 0, 2});
    // Physics has to learn the new position before the next frames, or the aim could still hit the
    // box at its old place.
    eng::Physics::SyncTransforms();
    Frames(10);
    EXPECT_EQ(player->CurrentTargetInteractable(), nullptr);
    EXPECT_FALSE(box->IsOutlingShowing());
    EXPECT_FALSE(bar->visible);
}

class TrayTrashTest : public PlayerActionsTest {
protected:
    void SetUp() override {
        PlayerActionsTest::SetUp();
        // TrashOn pops a tray from the pool and turns it into trash, so both templates have to be
        // registered first.
        RegisterTestTray(4);
        RegisterTestTrayTrash();
    }
    // Seats a tray at the chair, turns it into trash and returns that trash. `record` decides
    // whether the tip gets an entry in the archive. The checks are EXPECT because ASSERT needs a
    // void function, so a failed step does not stop the test and the result may be null.
    VQPfCustomerTrayTrash* TrashOn(VQPfTableBase* table, int chair, float tip, bool record) {
        auto* tray = services->ObjectPool()->PopupObject<VQPfCustomerTray>(
            VQObjectPoolItemType::VQPfCustomerTray, nullptr);
        EXPECT_TRUE(table->PushTrayOn(tray, chair));
        EXPECT_TRUE(table->ChangeTrayToTrash(chair, tip, record));
        return table->PeekTrayTrash(chair);
    }
};

TEST_F(TrayTrashTest, TapPaysTheTipSavesItAndCountsTheCleanTableTask) {
    VQPfTableBase* table = Table({0, 0, 2}, 1500);
    VQPfCustomerTrayTrash* trash = TrashOn(table, 1, 1.5f, true);
    ASSERT_NE(trash, nullptr);
    // Set after the trash is in place, so the tap starts from a known balance: 10 + 1.5 = 11.5.
    Archive()->Items().SetMoney(10.f);
    PlayerActions::Target(*player, trash);
    PlayerActions::Tap(*player, trash);
    EXPECT_FALSE(table->HasTrayTrash(1));
    EXPECT_FLOAT_EQ(Archive()->Items().Money(), 11.5f);
    EXPECT_EQ(Cafe()->TrashInTable().TrashDataOfChair(1500, 1), nullptr);
    // A second archive object read from the file shows that the tap saved the balance and did not
    // only change it in memory.
    ArchiveItems saved;
    ASSERT_TRUE(saved.Load(Archive()->Items().FilePath()));
    EXPECT_FLOAT_EQ(saved.Money(), 11.5f);
    // Each matching event overwrites the flag, so the last one decides. An earlier event with
    // another balance does no harm, but the final one must carry 11.5.
    bool broadcast = false;
    for (const auto& r : eng::EventBus::Recorded())
        if (r.event == "EVENT_MONEY_CHANGED") broadcast = r.f == 11.5f;
    EXPECT_TRUE(broadcast);
    EXPECT_EQ(director->Count(VQTaskType::VQTask::Task_CleanTable), 1);
    // The effect shows the tip, not the new balance, and appears once.
    EXPECT_EQ(director->moneyEffects, std::vector<float>{1.5f});
}

TEST_F(TrayTrashTest, WithoutARecordEntryOnlyTheTrayGoes) {
    VQPfTableBase* table = Table({0, 0, 2}, 1500);
    VQPfCustomerTrayTrash* trash = TrashOn(table, 0, 1.5f, false);
    // The tip of 1.5 passed to TrashOn has no entry, so the balance has to stay at 10 and no task
    // is reported.
    Archive()->Items().SetMoney(10.f);
    PlayerActions::Target(*player, trash);
    PlayerActions::Tap(*player, trash);
    EXPECT_FALSE(table->HasTrayTrash(0));
    EXPECT_FLOAT_EQ(Archive()->Items().Money(), 10.f);
    EXPECT_EQ(director->Count(VQTaskType::VQTask::Task_CleanTable), 0);
}

}  // namespace
}  // namespace cafe::test

namespace cafe::test {
namespace {

TEST_F(PlayerActionMenuTest, AtARunDeskAcceptingTheOrderComesBeforeLeaving) {
    DeskRig rig = BuildTestDesk();
    // The desk must be occupied and hold an order before the player's status can offer to accept
    // one.
    ASSERT_TRUE(rig.desk->Occupy(static_cast<IVQPfCharacterPlayer*>(player)));
    ASSERT_TRUE(rig.desk->PendingOrder_MakeNewOrder(IT::VQRecipeType::CoffeeEspresso, 0));
    PlayerActions::Desk(*player, rig.desk);
    PlayerActions::Target(*player, rig.desk);
    const int32_t desk = int32_t(rig.desk->InteractableType());
    PlayerActions::Status(*player, VQPfCharacterPlayer::VQPlayerStatus::Order_WaitAccptOrder);
    // The parameters differ in kind: accepting carries the recipe, leaving carries the desk's
    // type.
    EXPECT_EQ(PlayerActions::Actions(*player),
              (Entries{{Action::Order_AcceptOrder, int32_t(IT::VQRecipeType::CoffeeEspresso)},
                       {Action::CashierDesk_StopCheckout, desk}}));
    // The order is still pending, yet it is no longer offered: the status decides, not the desk
    // alone.
    PlayerActions::Status(*player, VQPfCharacterPlayer::VQPlayerStatus::Order_WaitCustomer);
    EXPECT_EQ(PlayerActions::Actions(*player), (Entries{{Action::CashierDesk_StopCheckout, desk}}));
}

}  // namespace
}  // namespace cafe::test
