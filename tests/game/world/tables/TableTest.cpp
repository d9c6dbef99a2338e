/*
 * Follows a dining table's chairs through their use: a customer sits down, a tray is put on, the
 * tray turns into trash, and a busser claims and clears it. Tables come from BuildTestTable with
 * one flag per chair, and trays come from the object pool. The tests check who may hold a chair at
 * each stage and that the trash is recorded well enough to be rebuilt on another table.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/world/tables/VQPfTableBase.h"
#include "world/DeskRig.h"
#include "world/TableRig.h"

namespace cafe::test {
namespace {

class TableTest : public WorldTest {
protected:
    void SetUp() override {
        // The base sets up the world first; the tray and trash registrations have to follow it and
        // come before Tray() asks the pool for one.
        WorldTest::SetUp();
        RegisterTestTray(4);
        RegisterTestTrayTrash();
    }
    // Each flag describes one chair. A false leaves a gap in the list, which also cuts off the
    // chairs after it.
    VQPfTableBase* Table(std::vector<bool> withFood) { return BuildTestTable(withFood); }
    RecordingNPCCustomer* Customer() {
        return eng::GameObject::Create("Customer")->AddComponent<RecordingNPCCustomer>();
    }
    VQPfCustomerTray* Tray(std::vector<VQType> items) {
        auto* tray = services->ObjectPool()->PopupObject<VQPfCustomerTray>(
            VQObjectPoolItemType::VQPfCustomerTray, nullptr);
        for (VQType t : items)
            tray->PushItem(MakeTrayItem(t), false);
        return tray;
    }
};

TEST_F(TableTest, OnlyAChairWithoutCustomerAndWithoutTrashIsOffered) {
    VQPfTableBase* table = Table({true, true, true, true});
    int a = -1;
    int b = -1;
    ASSERT_TRUE(table->TryOccupyTableForCustomer(Customer(), a));
    ASSERT_TRUE(table->TryOccupyTableForCustomer(Customer(), b));
    // The table chooses a and b itself, so the trash goes on the lowest chair that neither of them
    // got. Of four chairs exactly one is then left to offer.
    int third = -1;
    for (int i = 0; i < 4; ++i) {
        if (i != a && i != b) {
            third = i;
            break;
        }
    }
    ASSERT_TRUE(table->PushTrayOn(Tray({VQType::FoodCake_Cheese}), third));
    ASSERT_TRUE(table->ChangeTrayToTrash(third, 1.5f, true));
    for (int round = 0; round < 5; ++round) {
        int chosen = -1;
        auto* customer = Customer();
        ASSERT_TRUE(table->TryOccupyTableForCustomer(customer, chosen));
        EXPECT_NE(chosen, a);
        EXPECT_NE(chosen, b);
        EXPECT_NE(chosen, third);
        // Gives the last free chair back; without it the second round would find no seat.
        table->UnOccupyCustomer(chosen, customer);
    }
}

TEST_F(TableTest, EachCustomerFreesOnlyTheChairItHolds) {
    VQPfTableBase* table = Table({true});
    auto* left = Customer();
    auto* next = Customer();
    int chair = -1;
    ASSERT_TRUE(table->TryOccupyTableForCustomer(left, chair));
    EXPECT_TRUE(table->IsChairOccupiedBy(chair, left));
    table->UnOccupyCustomer(chair, left);
    int again = -1;
    ASSERT_TRUE(table->TryOccupyTableForCustomer(next, again));
    // With a single chair the next diner must get the same index, which is what makes the stale
    // calls below aim at a chair held by someone else.
    ASSERT_EQ(again, chair);
    // The customer who left earlier cannot free, nor claim, the next diner's chair.
    table->UnOccupyCustomer(chair, left);
    table->UnOccupyCustomer(chair, nullptr);
    EXPECT_TRUE(table->IsChairOccupiedBy(chair, next));
    EXPECT_FALSE(table->IsChairOccupiedBy(chair, left));
    // A seat whose diner is gone is free for anyone to clear.
    eng::Object::Destroy(next->gameObject());
    // Lets the destruction take hold, so that the chair's diner is really gone before the old
    // customer clears the seat.
    Frame();
    table->UnOccupyCustomer(chair, left);
    int third = -1;
    EXPECT_TRUE(table->TryOccupyTableForCustomer(Customer(), third));
}

TEST_F(TableTest, AGapInTheChairListEndsTheAcceptedChairs) {
    VQPfTableBase* table = Table({true, false, true});
    // The count includes the gap and the chair behind it, so it is not the number of usable
    // chairs: of these three only chair 0 accepts a tray.
    EXPECT_EQ(table->GetChairCount(), 3);
    EXPECT_TRUE(table->PushTrayOn(Tray({}), 0));
    EXPECT_FALSE(table->PushTrayOn(Tray({}), 1));
    EXPECT_FALSE(table->PushTrayOn(Tray({}), 2));
    EXPECT_FALSE(table->Staff_CanOccupy(2));
}

TEST_F(TableTest, CupsOnTheTrayChooseTheTrashModelAndAllAreRecorded) {
    VQPfTableBase* table = Table({true, true});
    // Both cup kinds are on the tray. The coffee cup decides the model shown, while the record
    // keeps both types in the order they were pushed.
    VQPfCustomerTray* tray = Tray({VQType::CustomerCupCoffee, VQType::CustomerCupBlender});
    ASSERT_TRUE(table->PushTrayOn(tray, 1));
    ASSERT_TRUE(table->ChangeTrayToTrash(1, 0.5f, true));
    EXPECT_TRUE(tray->IsObjectPooled());
    VQPfCustomerTrayTrash* trash = table->PeekTrayTrash(1);
    ASSERT_NE(trash, nullptr);
    EXPECT_TRUE(trash->transform()->Find("_trashCoffeeCup")->gameObject()->activeSelf());
    EXPECT_FALSE(trash->transform()->Find("_trashGlassCup")->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(trash->CashTip(), 0.5f);
    const ArchiveCityDataTrashData* record = Cafe()->TrashInTable().TrashDataOfChair(77, 1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Trashes, (std::vector<VQType>{VQType::CustomerCupCoffee, VQType::CustomerCupBlender}));
    // The tray has already gone back to the pool, so a second change is refused and the first
    // trash stays in place.
    EXPECT_FALSE(table->ChangeTrayToTrash(1, 0.5f, true));
    EXPECT_EQ(table->PeekTrayTrash(1), trash);

    // Rebuilt from the record onto a fresh table.
    VQPfTableBase* other = Table({true, true});
    ASSERT_TRUE(other->CreateTrashTrayAt(1, record));
    EXPECT_TRUE(other->PeekTrayTrash(1)->transform()->Find("_trashCoffeeCup")->gameObject()->activeSelf());
}

TEST_F(TableTest, BussersClaimTrashAndHoldOneChairEach) {
    VQPfTableBase* table = Table({true, true, true, true});
    ASSERT_TRUE(table->PushTrayOn(Tray({}), 1));
    ASSERT_TRUE(table->ChangeTrayToTrash(1, 0, false));
    ASSERT_TRUE(table->PushTrayOn(Tray({}), 3));
    ASSERT_TRUE(table->ChangeTrayToTrash(3, 0, false));
    EXPECT_EQ(table->GetChairIndexToClean(), 1);
    ASSERT_TRUE(table->ReserveTableToClean(1));
    // Chair 1 still has its trash, but the reservation takes it out of the offer, so a second
    // busser is sent to chair 3.
    EXPECT_EQ(table->GetChairIndexToClean(), 3);

    auto* busser = eng::GameObject::Create("Busser")->AddComponent<RecordingNPCStaff>();
    auto* other = eng::GameObject::Create("Busser2")->AddComponent<RecordingNPCStaff>();
    EXPECT_TRUE(table->Staff_Occupy(busser, 2));
    // Answers true without moving the busser: chair 2 remains taken and chair 3 remains free, as
    // the next two checks show.
    EXPECT_TRUE(table->Staff_Occupy(busser, 3));  // already holds a chair here
    EXPECT_FALSE(table->Staff_CanOccupy(2));
    EXPECT_TRUE(table->Staff_CanOccupy(3));
    EXPECT_FALSE(table->Staff_Occupy(other, 2));
    // Takes no chair index, since a busser holds at most one chair at a table.
    EXPECT_TRUE(table->Staff_Unoccupy(busser));
    EXPECT_FALSE(table->Staff_IsOccupying());

    VQPfCustomerTrayTrash* trash = table->PopupTrayTrash(1);
    ASSERT_NE(trash, nullptr);
    // Trash taken off the table has its collider switched off, and the chair no longer counts as
    // having any.
    EXPECT_FALSE(trash->GetInteractableCollider()->enabled());
    EXPECT_FALSE(table->HasTrayTrash(1));
}

}  // namespace
}  // namespace cafe::test
