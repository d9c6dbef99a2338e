/*
 * Runs bussers and stock clerks on their shipped behaviour graphs from hiring to going home, and
 * checks the hand-overs along the way. The fixture sets out the spawn and ready points and two
 * trash cans, Hire puts a worker on duty, and each test steps time until a state appears and then
 * inspects the world at that moment. The waits are ordered like the work itself: something is
 * picked up, carried, put down, and then the worker idles or leaves. Reservations, chairs and
 * boxes must be free again at the end.
 */
#include <gtest/gtest.h>

#include <functional>

#include "characters/StaffRig.h"
#include "engine/nav/FakeNavigation.h"
#include "game/characters/bt/VQBTRegistry.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/world/desks/VQPfCustomerTrayTrash.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"

template <>
struct eng::Designer<struct StaffGraphTestTag> {
    // Sets the closing flag directly, so a test can bring on closing time at any moment without
    // running the clock through a day.
    static void SetClosing(cafe::VQGameManagerDayAndNight& c, bool closing) {
        c._isCafeClosingTime = closing;
    }
};

namespace cafe {
namespace {

using ST = DescriptorElement::VQStaffType;
using H = IVQPfNPCStaffBase::VQHiringStatus;
using W = IVQPfNPCStaffBase::VQStaffStatus;

// Bussers and clerks running the shipped graphs on fake navigation in a small cafe: a table by
// the window, a near and a far trash can, a bean box on the floor and an empty bean shelf.
class StaffGraphTest : public test::ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        VQBTRegistry::RegisterAll();
        eng::FakeNavigation::Enable();
        test::RegisterTestTrayTrash();
        spawn = test::RigPoint("Spawn", nullptr, {-6, 0, -6});
        ready = test::RigPoint("Ready", nullptr, {-2, 0, 0});
        nearCan = test::AddTestTrashCan({6, 0, 1});
        farCan = test::AddTestTrashCan({-12, 0, 12});
        // The far can is listed first on purpose: a search that merely took the first entry would
        // choose the wrong one. From the table at (4, 0, 4) the near can is about 3.6 units away
        // and the far one about 17.9.
        world->Staff()->RegisterIndoorTrashCan(std::vector<VQPfTrashCanBase*>{farCan, nearCan});
    }
    void TearDown() override {
        eng::FakeNavigation::Disable();
        ObjectsTest::TearDown();
    }
    template <class T>
    T* Hire(ST type, const char* graph) {
        // The points, the speed and the hiring status are all in place before StartWork, so the
        // graph finds a fully hired worker from its first step.
        T* staff = test::BuildTestStaff<T>(type, spawn->position(), graph);
        staff->SetPointInfo(spawn, ready);
        staff->SetActionSpeed(1.f);
        staff->SetHiringStatus(H::HiredPermanantly);
        staff->StartWork();
        return staff;
    }
    // Steps 0.05 s at a time, up to 1200 frames for the default limit. Running out of time is not
    // reported as a failure, so callers have to check the awaited state again afterwards.
    static float RunUntil(const std::function<bool()>& done, float limit = 60.f) {
        float t = 0;
        while (!done() && t < limit) {
            Frame(0.05);
            t += 0.05f;
        }
        return t;
    }
    template <class T>
    static bool Gone(const eng::Ref<T>& s) {
        // A worker counts as gone whether its object was destroyed or returned to the pool. The
        // null test comes first because a destroyed one cannot be asked.
        return !s || s->IsObjectPooled();
    }
    float Money() const { return services->Archive()->Items().Money(); }

    eng::Transform* spawn = nullptr;
    eng::Transform* ready = nullptr;
    VQPfTrashCanBase* nearCan = nullptr;
    VQPfTrashCanBase* farCan = nullptr;
};

TEST_F(StaffGraphTest, ABusserClearsAChairsTrashWithItsTipIntoTheNearestCan) {
    VQPfTableBase* table = test::AddTestTable(*Registry(), {4, 0, 4});
    test::LeaveTestTrash(*table, *Cafe(), 2.5f);
    // Read before the busser is hired, so the difference below is the tip alone.
    const float before = Money();
    auto* busser = Hire<VQPfNPCStaffBusser>(ST::Busser1, "bt/busser.xml");
    RunUntil([&] { return busser->CurrentTrayTrash() != nullptr; });
    // Held through a Ref because the trash may be destroyed once it is in the can. The check
    // further down then fails cleanly instead of reading a dead object.
    eng::Ref<VQPfCustomerTrayTrash> trash(busser->CurrentTrayTrash());
    ASSERT_TRUE(trash) << "it took the trash";
    EXPECT_FALSE(table->HasTrayTrash(0));
    EXPECT_NEAR(Money() - before, 2.5f, 1e-4f);
    EXPECT_FALSE(table->Staff_IsOccupying()) << "the chair is released once the trash is taken";
    RunUntil([&] { return busser->CurrentTrayTrash() == nullptr; });
    ASSERT_TRUE(trash);
    // This has to be read in the very step in which the busser lets go, while the trash still
    // hangs at the can that was chosen.
    EXPECT_EQ(trash->transform()->parent(), nearCan->GetIndicatorPoint());
    RunUntil([&] { return busser->StaffStatus() == W::Common_Ready; });
    EXPECT_LT(eng::Math::Distance(busser->transform()->position(), ready->position()), 0.3f)
        << "nothing left to clear: it waits at the ready point";
}

TEST_F(StaffGraphTest, AClerkShelvesABoxOfTwelveAndThrowsTheEmptyBoxAway) {
    VQPfContainerBox* box = test::AddTestBeanBox(*Registry(), *Cafe(), 12, {2, 0, 3});
    ASSERT_NE(box, nullptr);
    VQPfPlateBase* plate = test::AddTestShelf(*Registry(), *Cafe(), *Pool(), {-3, 0, 4});
    // The id is copied now because the box is thrown away during the test and the pointer may not
    // outlive it.
    const uint64_t id = box->ID();
    auto* clerk = Hire<VQPfNPCStaffStockClerk>(ST::StockClerk1, "bt/stock_clerk.xml");
    RunUntil([&] { return clerk->CurrentHoldingBox() != nullptr; });
    EXPECT_EQ(clerk->CurrentHoldingBox(), box);
    // The fixture has no floor, so only where it stood across the ground counts.
    EXPECT_NEAR(clerk->OriginalBoxPickupPosition().x, 2.f, 1e-3f);
    EXPECT_NEAR(clerk->OriginalBoxPickupPosition().z, 3.f, 1e-3f);
    // Twelve beans at normal speed take about 12.5 s to shelve (1.5 s for the first and 1 s for
    // each of the other eleven), so the default limit of 60 s leaves time for the walking.
    RunUntil([&] { return !Cafe()->StockContainerBox().HasStockItem(id); });
    EXPECT_EQ(plate->GetContainingStockCount(), 12);
    // The plate in the scene and the saved stock are counted separately, since both must have
    // received all twelve.
    EXPECT_EQ(Cafe()->StockEtc().StockOf(3001)->GetPlateStockItemCount(0), 12);
    EXPECT_FALSE(Cafe()->StockContainerBox().HasStockItem(id)) << "the empty box is thrown away";
    EXPECT_EQ(clerk->CurrentHoldingBox(), nullptr);
}

TEST_F(StaffGraphTest, ClosingSendsBussersAndClerksHomeEmptyHandedAndIntoThePool) {
    VQPfContainerBox* box = test::AddTestBeanBox(*Registry(), *Cafe(), 12, {2, 0, 3});
    test::AddTestShelf(*Registry(), *Cafe(), *Pool(), {-3, 0, 4});
    VQPfTableBase* table = test::AddTestTable(*Registry(), {4, 0, 4});
    test::LeaveTestTrash(*table, *Cafe(), 0.f);
    auto* busser = Hire<VQPfNPCStaffBusser>(ST::Busser1, "bt/busser.xml");
    auto* clerk = Hire<VQPfNPCStaffStockClerk>(ST::StockClerk1, "bt/stock_clerk.xml");
    // Closing is held back until the clerk is carrying the box, so that it is interrupted mid-job
    // and has something to put down before leaving.
    RunUntil([&] { return clerk->CurrentHoldingBox() != nullptr; });
    ASSERT_NE(clerk->CurrentHoldingBox(), nullptr);
    // Both workers may vanish while the loop runs, so they are watched through Refs and the raw
    // pointers are not used again.
    eng::Ref<VQPfNPCStaffBusser> b(busser);
    eng::Ref<VQPfNPCStaffStockClerk> c(clerk);
    eng::Designer<StaffGraphTestTag>::SetClosing(*Clock(), true);
    RunUntil([&] { return Gone(b) && Gone(c); });
    EXPECT_TRUE(Gone(b));
    EXPECT_TRUE(Gone(c));
    EXPECT_FALSE(world->ContainerBox_IsHeldByStaff(box->ID())) << "the box was put down first";
    // The box must hang under the common root again. Left under the clerk, it would go into the
    // pool with it.
    EXPECT_EQ(box->transform()->parent(), Registry()->RootInteractableObject());
    EXPECT_FALSE(table->Staff_IsOccupying());
}

TEST_F(StaffGraphTest, AnEndedHireMakesAJobSeekerAtTheSpawnPoint) {
    auto* busser = Hire<VQPfNPCStaffBusser>(ST::Busser1, "bt/busser.xml");
    // The busser first settles at its ready point, so the walk back to the spawn point is a real
    // one and not a start that never moved.
    RunUntil([&] { return busser->StaffStatus() == W::Common_Ready; });
    busser->SetHiringStatus(H::HiredTerminated);
    RunUntil([&] { return busser->HiringStatus() == H::JobSeeking; });
    EXPECT_EQ(busser->HiringStatus(), H::JobSeeking);
    EXPECT_LT(eng::Math::Distance(busser->transform()->position(), spawn->position()), 0.3f);
    // A further quarter of a second lets the graph take up the new hiring status before the work
    // status is checked.
    Frames(5, 0.05);
    EXPECT_EQ(busser->StaffStatus(), W::Common_ReadyToHire);
}

}  // namespace
}  // namespace cafe
