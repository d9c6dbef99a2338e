/*
 * Runs the carrying work of bussers and stock clerks against tables, shelves, boxes and trash cans
 * built by the test helpers. A test places the furniture, tells the staff member which table and
 * chair or which plate to use, then calls a pick-up, place, drop or trash step. Results are
 * checked on the scene objects and in the archive records, and for money and placed stock also in
 * the files on disk. Thrown objects leave the hands at once but fade over later frames, so those
 * tests advance time before looking again.
 */
#include <gtest/gtest.h>

#include "characters/StaffRig.h"
#include "engine/core/Transform.h"
#include "game/data/archive/cafe/ArchiveCityDataStocks.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/world/desks/VQPfCustomerTrayTrash.h"
#include "game/world/managers/VQGameManager.h"

namespace cafe {
namespace {

using ST = DescriptorElement::VQStaffType;
using T = VQInteractableType::VQType;

class BusserClerkTest : public test::ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        test::RegisterTestTrayTrash();
    }
    // Reads the live items record. Tests compare it before and after a step, so the starting
    // balance does not matter.
    float Money() const { return services->Archive()->Items().Money(); }
};

TEST_F(BusserClerkTest, ABusserTakesTrashOnlyFromAFreeChairWithEmptyHands) {
    struct Case {
        const char* name;
        bool customerSeated, alreadyCarrying, recorded;
        float tip;
        bool taken;
        float earned;
    };
    // The second row passes the same 2.5 tip but leaves out the record entry: the trash is still
    // taken, yet nothing is earned, so the payment follows the record. The last two rows have a
    // recorded tip and are refused, so they must earn nothing.
    const Case cases[] = {
        {"tip on record", false, false, true, 2.5f, true, 2.5f},
        {"no record entry", false, false, false, 2.5f, true, 0.f},
        {"customer on the chair", true, false, true, 2.5f, false, 0.f},
        {"hands full", false, true, true, 2.5f, false, 0.f},
    };
    // Nothing in the loop removes earlier tables, so each table gets its own id. The last case
    // uses two: 3104 for its own table and 3105 for the one that fills the busser's hands.
    uint64_t id = 3101;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VQPfTableBase* table = test::AddTestTable(*Registry(), {4, 0, 4}, id++);
        test::CustomerRig customer;
        if (c.customerSeated) {
            customer = test::BuildTestCustomer();
            int chair = -1;
            ASSERT_TRUE(table->TryOccupyTableForCustomer(customer.customer, chair));
        }
        test::LeaveTestTrash(*table, *Cafe(), c.tip, c.recorded);
        auto* busser = test::BuildTestStaff<VQPfNPCStaffBusser>(ST::Busser1, {0, 0, 0});
        if (c.alreadyCarrying) {
            VQPfTableBase* other = test::AddTestTable(*Registry(), {8, 0, 4}, id++);
            test::LeaveTestTrash(*other, *Cafe(), 0.f);
            busser->SetCurrentTable(other);
            busser->SetCurrentChairIndex(0);
            ASSERT_TRUE(busser->TrayTrash_PickUp());
        }
        busser->SetCurrentTable(table);
        busser->SetCurrentChairIndex(0);
        // Read after the preparatory pick-up, so the difference covers just the call under test.
        const float before = Money();
        EXPECT_EQ(busser->TrayTrash_PickUp(), c.taken);
        EXPECT_NEAR(Money() - before, c.earned, 1e-4f);
        EXPECT_EQ(table->HasTrayTrash(0), !c.taken);
        if (c.taken) {
            VQPfCustomerTrayTrash* trash = busser->CurrentTrayTrash();
            ASSERT_NE(trash, nullptr);
            EXPECT_EQ(trash->transform()->parent(), busser->ParentTrayTrash());
            EXPECT_EQ(trash->CashTip(), 0.f) << "the carried trash shows no cash";
            EXPECT_EQ(Cafe()->TrashInTable().TrashDataOfChair(table->ID(), 0), nullptr);
        }
    }
}

TEST_F(BusserClerkTest, ATipIsSavedWithTheMoney) {
    VQPfTableBase* table = test::AddTestTable(*Registry(), {4, 0, 4});
    test::LeaveTestTrash(*table, *Cafe(), 2.5f);
    auto* busser = test::BuildTestStaff<VQPfNPCStaffBusser>(ST::Busser1, {0, 0, 0});
    busser->SetCurrentTable(table);
    busser->SetCurrentChairIndex(0);
    const float before = Money();
    ASSERT_TRUE(busser->TrayTrash_PickUp());
    // A separate archive object reads the file, and the test itself requests no save, so the
    // pick-up must have written the new balance.
    ArchiveItems reloaded;
    ASSERT_TRUE(reloaded.Load(services->Archive()->Items().FilePath()));
    EXPECT_NEAR(reloaded.Money(), before + 2.5f, 1e-4f) << "the items record on disk holds the tip";
}

TEST_F(BusserClerkTest, CarriedTrashFadesIntoTheCanAndIsForgotten) {
    VQPfTableBase* table = test::AddTestTable(*Registry(), {4, 0, 4});
    test::LeaveTestTrash(*table, *Cafe(), 0.f);
    VQPfTrashCanBase* can = test::AddTestTrashCan({6, 0, 0});
    auto* busser = test::BuildTestStaff<VQPfNPCStaffBusser>(ST::Busser1, {0, 0, 0});
    EXPECT_FALSE(busser->TrayTrash_Trash(can)) << "nothing carried";
    busser->SetCurrentTable(table);
    busser->SetCurrentChairIndex(0);
    ASSERT_TRUE(busser->TrayTrash_PickUp());
    // Taken before the throw because the busser forgets the trash then; the reference also tells
    // later whether the object still exists.
    eng::Ref<VQPfCustomerTrayTrash> trash(busser->CurrentTrayTrash());
    EXPECT_FALSE(busser->TrayTrash_Trash(nullptr));
    ASSERT_TRUE(busser->TrayTrash_Trash(can));
    EXPECT_EQ(busser->CurrentTrayTrash(), nullptr);
    ASSERT_TRUE(trash);
    EXPECT_EQ(trash->transform()->parent(), can->GetIndicatorPoint());
    // 40 frames of 1/60 s make about 0.67 s, so the fade has to finish within that time.
    Frames(40, 1.0 / 60);
    // Either outcome counts: the object was destroyed, or it went back to its pool.
    EXPECT_TRUE(!trash || trash->IsObjectPooled()) << "gone once the fade ends";
}

TEST_F(BusserClerkTest, AClerkKeepsTheHeldByStaffMarkFromPickUpToDrop) {
    VQPfContainerBox* box = test::AddTestBeanBox(*Registry(), *Cafe(), 3, {2, 0, 2});
    ASSERT_NE(box, nullptr);
    auto* clerk = test::BuildTestStaff<VQPfNPCStaffStockClerk>(ST::StockClerk1, {0, 0, 0});
    EXPECT_FALSE(clerk->ContainerBox_Drop()) << "nothing held";
    // Reserved first, so that the check after the pick-up sees the flag really change.
    box->SetIsBoxReserved(true);
    ASSERT_TRUE(clerk->ContainerBox_Pickup(box));
    EXPECT_EQ(clerk->CurrentHoldingBox(), box);
    EXPECT_TRUE(world->ContainerBox_IsHeldByStaff(box->ID()));
    EXPECT_FALSE(box->IsBoxReserved()) << "the pick-up clears the reservation";
    EXPECT_EQ(box->transform()->parent(), clerk->ParentBox());
    EXPECT_FALSE(clerk->ContainerBox_Pickup(box)) << "a held box cannot be picked up again";
    ASSERT_TRUE(clerk->ContainerBox_Drop());
    EXPECT_FALSE(world->ContainerBox_IsHeldByStaff(box->ID()));
    EXPECT_EQ(clerk->CurrentHoldingBox(), nullptr);
    EXPECT_EQ(box->transform()->parent(), Registry()->RootInteractableObject());
    EXPECT_TRUE(box->CanPickUp());
}

TEST_F(BusserClerkTest, PlacingMovesOneItemWithBothRecordsAndRefusesAnotherStockOrAFullPlate) {
    struct Case {
        const char* name;
        T plateStock;
        int plateCount;
        bool placed;
    };
    // The plate may be empty or hold the box's own stock with room left. Twelve beans count as
    // full, so the last row is refused although the stock matches.
    const Case cases[] = {{"empty shelf", T::None, 0, true},
                          {"beans already", T::FoodIngredient_CoffeeBean, 2, true},
                          {"milk on the plate", T::FoodIngredient_Milk, 1, false},
                          {"a plate full of beans", T::FoodIngredient_CoffeeBean, 12, false}};
    uint64_t boxID = 2001, shelfID = 3001;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VQPfContainerBox* box = test::AddTestBeanBox(*Registry(), *Cafe(), 3, {2, 0, 2}, boxID);
        VQPfPlateBase* plate =
            test::AddTestShelf(*Registry(), *Cafe(), *Pool(), {4, 0, 2}, c.plateStock, c.plateCount, shelfID);
        auto* clerk = test::BuildTestStaff<VQPfNPCStaffStockClerk>(ST::StockClerk1, {0, 0, 0});
        ASSERT_TRUE(clerk->ContainerBox_Pickup(box));
        clerk->SetCurrentPlateToPlace(plate);
        EXPECT_EQ(clerk->ContainerBox_PlaceStock(), c.placed);
        // A placed item leaves the box and reaches the plate: with two beans on the shelf the box
        // goes from 3 to 2 and the plate from 2 to 3. With milk there, the counts stay 3 and 1.
        const int moved = c.placed ? 1 : 0;
        EXPECT_EQ(box->ContainerSpace()->GetCurrentOccupyCount(), 3 - moved);
        EXPECT_EQ(plate->GetContainingStockCount(), c.plateCount + moved);
        EXPECT_EQ(Cafe()->StockContainerBox().GetChildCount(boxID), 3 - moved);
        const VQDataTypeInteractableInfo* shelf = Cafe()->StockEtc().StockOf(shelfID);
        ASSERT_NE(shelf, nullptr);
        EXPECT_EQ(shelf->GetPlateStockItemCount(0), c.plateCount + moved);
        // The files say the same, so a reload neither loses the item nor brings it back in the box.
        ArchiveCityDataStocks boxes, shelves;
        ASSERT_TRUE(boxes.Load(Cafe()->StockContainerBox().FilePath()));
        ASSERT_TRUE(shelves.Load(Cafe()->StockEtc().FilePath()));
        EXPECT_EQ(boxes.GetChildCount(boxID), 3 - moved);
        ASSERT_NE(shelves.StockOf(shelfID), nullptr);
        EXPECT_EQ(shelves.StockOf(shelfID)->GetPlateStockItemCount(0), c.plateCount + moved);
        ++boxID;
        ++shelfID;
    }
}

TEST_F(BusserClerkTest, AThrownBoxLeavesTheRecordBeforeItsFadeEnds) {
    VQPfContainerBox* box = test::AddTestBeanBox(*Registry(), *Cafe(), 0, {2, 0, 2});
    ASSERT_NE(box, nullptr);
    VQPfTrashCanBase* can = test::AddTestTrashCan({6, 0, 0});
    auto* clerk = test::BuildTestStaff<VQPfNPCStaffStockClerk>(ST::StockClerk1, {0, 0, 0});
    ASSERT_TRUE(clerk->ContainerBox_Pickup(box));
    // Copied up front, since the box may be pooled or gone after the throw while its id is still
    // needed for the lookups.
    const uint64_t id = box->ID();
    eng::Ref<VQPfContainerBox> ref(box);
    ASSERT_TRUE(clerk->ContainerBox_Trash(can));
    EXPECT_TRUE(ref) << "still fading";
    // The record entry and the held mark go at the throw itself, so a save made during the fade no
    // longer contains the box.
    EXPECT_FALSE(Cafe()->StockContainerBox().HasStockItem(id));
    EXPECT_FALSE(world->ContainerBox_IsHeldByStaff(id));
    EXPECT_EQ(clerk->CurrentHoldingBox(), nullptr);
    Frames(40, 1.0 / 60);
    EXPECT_TRUE(!ref || ref->IsObjectPooled());
}

TEST_F(BusserClerkTest, ABoxWithoutRecordIsNotThrownAway) {
    VQPfContainerBox* box = test::AddTestBeanBox(*Registry(), *Cafe(), 0, {2, 0, 2});
    VQPfTrashCanBase* can = test::AddTestTrashCan({6, 0, 0});
    auto* clerk = test::BuildTestStaff<VQPfNPCStaffStockClerk>(ST::StockClerk1, {0, 0, 0});
    ASSERT_TRUE(clerk->ContainerBox_Pickup(box));
    // Removing the entry while the clerk holds the box separates record and scene; the throw must
    // then fail without taking the box out of the clerk's hands.
    Cafe()->StockContainerBox().RemoveStockItem(box->ID(), true);
    EXPECT_FALSE(clerk->ContainerBox_Trash(can));
    EXPECT_EQ(clerk->CurrentHoldingBox(), box) << "still carried";
}

}  // namespace
}  // namespace cafe
