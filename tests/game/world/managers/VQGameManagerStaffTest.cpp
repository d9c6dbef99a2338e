/*
 * Checks the staff roster of a test world: creating characters, finding them by type or by
 * job-seeking group, choosing a trash can and ending temporary hires. The roster knows the
 * characters in the map, while the saved staff record knows who is hired and for how long, so a
 * test may set one and read the other. The temporary-hire test also moves the saved day and the
 * running clock together to step through the hired hours.
 */
#include <gtest/gtest.h>

#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/world/trash/VQPfTrashCanIndoor.h"
#include "world/WorldFixture.h"

namespace cafe::test {
namespace {

using S = DescriptorElement::VQStaffType;
using Status = IVQPfNPCStaffBase::VQStaffStatus;

class StaffRosterTest : public WorldTest {
protected:
    VQGameManagerStaff* Roster() const { return world->Staff(); }
    eng::Transform* Point(const char* name, eng::Vector3 at = {}) {
        auto* t = eng::GameObject::Create(name)->transform();
        t->SetPosition(at);
        return t;
    }
    VQPfTrashCanBase* Can(eng::Vector3 at) {
        auto* go = eng::GameObject::Create("TrashCan");
        go->transform()->SetPosition(at);
        // Every can gets the same component type, so whether it counts as outdoor or indoor
        // depends only on the Register call it is passed to.
        return go->AddComponent<VQPfTrashCanIndoor>();
    }
};

TEST_F(StaffRosterTest, OneCharacterPerTypeStandingAtItsSpawnPoint) {
    eng::Transform* spawn = Point("Spawn", {3, 0, 4});
    eng::Transform* ready = Point("Ready");
    Cafe()->Staff().HireStaffPermanantly(S::StockClerk1, false);
    IVQPfNPCStaffBase* clerk = Roster()->CreateStaffAt(S::StockClerk1, spawn, ready);
    ASSERT_NE(clerk, nullptr);
    EXPECT_EQ(Roster()->FindStaff(S::StockClerk1), clerk);
    EXPECT_EQ(clerk->StaffStatus(), Status::Common_MoveToReadyPoint);
    auto* recording = dynamic_cast<RecordingNPCStaff*>(clerk);
    ASSERT_NE(recording, nullptr);
    EXPECT_NEAR(eng::Math::Distance(recording->transform()->position(), spawn->position()), 0, 1e-5);
    EXPECT_EQ(recording->ready.Get(), ready);

    // The type is already in the map, so the second call returns null and the first character
    // stays registered.
    EXPECT_EQ(Roster()->CreateStaffAt(S::StockClerk1, spawn, ready), nullptr);
    EXPECT_EQ(Roster()->FindStaff(S::StockClerk1), clerk);
}

TEST_F(StaffRosterTest, OnlyABaristaMayComeWithoutAReadyPoint) {
    eng::Transform* spawn = Point("Spawn");
    // This test records no hire for its characters, so what decides here is the pair of points and
    // the staff type.
    IVQPfNPCStaffBase* barista = Roster()->CreateStaffAt(S::Barista1, spawn, nullptr);
    ASSERT_NE(barista, nullptr);
    // With no ready point to walk to, the barista begins in Common_Ready instead of
    // Common_MoveToReadyPoint.
    EXPECT_EQ(barista->StaffStatus(), Status::Common_Ready);
    EXPECT_EQ(Roster()->CreateStaffAt(S::StockClerk2, spawn, nullptr), nullptr);
    EXPECT_EQ(Roster()->CreateStaffAt(S::Busser1, spawn, nullptr), nullptr);
    EXPECT_EQ(Roster()->CreateStaffAt(S::Busser1, nullptr, spawn), nullptr);
}

TEST_F(StaffRosterTest, JobSeekersAreFoundPerGroup) {
    eng::Transform* spawn = Point("Spawn");
    IVQPfNPCStaffBase* busser = Roster()->CreateStaffAt(S::Busser2, spawn, spawn);
    ASSERT_NE(busser, nullptr);
    // Being in the map is not enough: the group query turns true only after the status is set to
    // JobSeeking.
    EXPECT_FALSE(Roster()->IsJobSeekerBusserInMap());
    busser->SetHiringStatus(IVQPfNPCStaffBase::VQHiringStatus::JobSeeking);
    EXPECT_TRUE(Roster()->IsJobSeekerBusserInMap());
    EXPECT_FALSE(Roster()->IsJobSeekerBaristaInMap());
    EXPECT_FALSE(Roster()->IsJobSeekerStockClerkInMap());
    Roster()->RemoveStaff(busser);
    EXPECT_EQ(Roster()->FindStaff(S::Busser2), nullptr);
    EXPECT_FALSE(Roster()->IsJobSeekerBusserInMap());
}

TEST_F(StaffRosterTest, TheNearestCanWinsAndTiesGoOutdoors) {
    VQPfTrashCanBase* outdoor = Can({2, 0, 0});
    VQPfTrashCanBase* indoor = Can({-2, 0, 0});
    VQPfTrashCanBase* far = Can({5, 0, 0});
    // The list holds a null entry, which the search has to pass over.
    Roster()->RegisterOutdoorTrashCan({far, outdoor, nullptr});
    Roster()->RegisterIndoorTrashCan(indoor);
    // The first flag admits outdoor cans and the second indoor ones. From the origin, outdoor and
    // indoor are both 2 away and far is 5, so the tie rule picks outdoor. From x = 4, far is 1
    // away and outdoor 2.
    EXPECT_EQ(Roster()->FindNearestTrashCan({0, 0, 0}, true, true), outdoor);
    EXPECT_EQ(Roster()->FindNearestTrashCan({0, 0, 0}, false, true), indoor);
    EXPECT_EQ(Roster()->FindNearestTrashCan({4, 0, 0}, true, false), far);
    EXPECT_EQ(Roster()->FindNearestTrashCan({0, 0, 0}, false, false), nullptr);
    Roster()->Cleanup();
    EXPECT_EQ(Roster()->FindNearestTrashCan({0, 0, 0}, true, true), nullptr);
}

// 12 working hours hired at 20:00: one hour that evening, eleven from the next day's 08:00 opening,
// so the hire ends at 19:00 the next day.
TEST_F(StaffRosterTest, ATemporaryHireEndsAfterItsWorkingHoursOnTheRunningClock) {
    auto& clockRecord = Cafe()->DayAndNight();
    clockRecord.SetCurrentDay(3, false);
    world->StartGame();
    Frame();
    // 72000 seconds is 20 * 3600, or 20:00, and the 43200 seconds hired below are 12 * 3600.
    Clock()->ResetElapsedSecondsWith(72000);
    // The clock's record catches up within a second.
    Frames(70);
    Cafe()->Staff().HireStaffTemporariy(S::Busser1, 43200, false, false);
    // A second hire whose character never came: its record stays after the end.
    Cafe()->Staff().HireStaffTemporariy(S::Busser2, 43200, false, false);
    ASSERT_EQ(Cafe()->Staff().GetHiredStartDay(S::Busser1), 3);
    // The hire starts slightly after 20:00, and its end shifts by the same amount. With late =
    // 100, 3500 seconds are used that evening and 39700 remain from 08:00 (28800), which ends the
    // hire at 68500, that is 68400 + late.
    const float late = Cafe()->Staff().GetHiredStartSeconds(S::Busser1) - 72000;
    ASSERT_GE(late, 0.f);
    // This bound shows that 70 frames move the clock by less than 200 seconds, the margin the
    // third case below needs to stay short of the end.
    ASSERT_LT(late, 200.f);
    IVQPfNPCStaffBase* busser = Roster()->CreateStaffAt(S::Busser1, Point("Spawn"), Point("Ready"));
    ASSERT_NE(busser, nullptr);

    struct Case {
        int day;
        float seconds;
        bool hired;
    };
    // Each step runs 70 frames on from the time set, so the last but one ends short of 19:00.
    const Case cases[] = {
        {3, 75000, true}, {4, 30000, true}, {4, 68400 + late - 200, true}, {4, 68400 + late, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + " " + std::to_string(c.seconds));
        clockRecord.SetCurrentDay(c.day, false);
        Clock()->ResetElapsedSecondsWith(c.seconds);
        // The roster looks once a second.
        Frames(70);
        EXPECT_EQ(Cafe()->Staff().IsStaffHired(S::Busser1), c.hired);
        // The character's status has to change in the same step in which the saved record stops
        // counting it as hired, and in no earlier one.
        EXPECT_EQ(busser->HiringStatus() == IVQPfNPCStaffBase::VQHiringStatus::HiredTerminated, !c.hired);
        EXPECT_EQ(Cafe()->Staff().GetTemporarilyStaffHiredDuration(S::Busser2), 43200.f);
    }
    EXPECT_EQ(Cafe()->Staff().GetTemporarilyStaffHiredDuration(S::Busser1), 0.f);
}

}  // namespace
}  // namespace cafe::test
