// Staff at load and on hiring: ending temporary hires, job-seeker choice and desk swaps.
#include "DirectorTestKit.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/static/VQStaticDataStaffInfo.h"

namespace cafe::test {
namespace {

using ST = DescriptorElement::VQStaffType;

// Sets up staff records and roster entries, then checks three decisions of the director: which
// temporary hires survive loading, which barista type is offered next, and how a desk already in
// use is handed over. Hires are kept in the cafe's archive while the NPCs are listed by the
// world's staff manager. The tests fill the two separately, since a decision can depend on both.
// The recording NPC counts how often it is told to start work.
class DirectorStaffTest : public DirectorTest {
protected:
    // Baristas 1 and 2 come at cafe level 1, barista 3 at level 5.
    void AdjustTables(VQStaticDataAssets& assets) override {
        DirectorTest::AdjustTables(assets);
        auto row = [](ST type, int unlock) {
            VQStaticDataStaffInfo::Row r;
            r.StaffType = type;
            r.UnlockCafeLevel = unlock;
            return r;
        };
        assets.StaffInfo->SetRows({row(ST::Barista1, 1), row(ST::Barista2, 1), row(ST::Barista3, 5)});
    }

    // Adds an NPC to the roster without hiring its type, so roster and archive can disagree as one
    // case below needs. A caller that goes on using the roster has to take the NPC out before
    // destroying it.
    RecordingNPCStaff* PutInRoster(ST type) {
        auto* npc = eng::GameObject::Create("Staff")->AddComponent<RecordingNPCStaff>();
        npc->staffType = type;
        world->Staff()->AddStaff(npc);
        return npc;
    }
};

TEST_F(DirectorStaffTest, TemporaryHiresWithLessThanFiveMinutesOfWorkLeftAreDroppedAtLoad) {
    // Hires start on the clock the cafe resumes with.
    Clock()->ResetElapsedSecondsWith(Cafe()->DayAndNight().GetElapsedSeconds());
    ArchiveCityDataStaff& staff = Cafe()->Staff();
    // One second short of the 300 that make five minutes. The busser with exactly 300 is kept, so
    // the limit itself counts as enough.
    staff.HireStaffTemporariy(ST::StockClerk1, 299, false, true);
    staff.HireStaffTemporariy(ST::Busser1, 300, false, true);
    // A permanent hire has no remaining time to run out, so the check at load leaves it alone.
    staff.HireStaffPermanantly(ST::StockClerk2, true);
    BuildLevel();
    StartLevel();
    EXPECT_FALSE(staff.IsStaffHired(ST::StockClerk1));
    EXPECT_TRUE(staff.IsStaffHiredTemporarily(ST::Busser1));
    EXPECT_TRUE(staff.IsStaffHiredPermanantly(ST::StockClerk2));
}

TEST_F(DirectorStaffTest, AJobSeekerIsTheFirstUnlockedUnhiredTypeWithoutAnNPC) {
    BuildLevel();
    const std::vector<ST> baristas = {ST::Barista1, ST::Barista2, ST::Barista3};
    struct Case {
        const char* name;
        std::vector<ST> hired;
        bool barista1InRoster;
        int cafeLevel;
        std::vector<ST> expected;
    };
    // The types are tried in the order given and at most one comes back. Barista 1 is passed over
    // when hired or already in the scene. Barista 3 unlocks at level 5, so at level 1 nothing is
    // left in the fourth case.
    const Case cases[] = {
        {"nobody hired", {}, false, 1, {ST::Barista1}},
        {"the first hired", {ST::Barista1}, false, 1, {ST::Barista2}},
        {"the first already standing in the cafe", {}, true, 1, {ST::Barista2}},
        {"the rest locked", {ST::Barista1, ST::Barista2}, false, 1, {}},
        {"the rest unlocked", {ST::Barista1, ST::Barista2}, false, 5, {ST::Barista3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArchiveCityDataWrapper* cafe = Cafe();
        // Hires of the previous case are still in the archive, so all three types are removed
        // first. Doing this after the loop below would undo the case's own hires.
        for (ST s : baristas)
            cafe->Staff().RemoveStaff(s, false);
        for (ST s : c.hired)
            cafe->Staff().HireStaffPermanantly(s, false);
        cafe->GlobalData().CafeLevel_SetCurrentLevel(c.cafeLevel, false);
        RecordingNPCStaff* npc = c.barista1InRoster ? PutInRoster(ST::Barista1) : nullptr;
        EXPECT_EQ(director->_FindToJobSeekerToLoad(cafe, baristas), c.expected);
        // The NPC leaves the roster before it is destroyed, so the manager is not left holding it
        // and the next case starts without one.
        if (npc) {
            world->Staff()->RemoveStaff(npc);
            eng::Object::Destroy(npc->gameObject());
        }
    }
}

TEST_F(DirectorStaffTest, AssigningABaristaToATakenDeskMovesTheOtherToAFreeDeskAndRestartsBoth) {
    ArchiveCityDataWrapper* cafe = Cafe();
    using DT = VQInteractableType::VQType;
    // The order decides who stands where: with one desk open barista 2 gets desk 1, then desk 2
    // opens and barista 1, hired last, gets that one.
    cafe->GlobalData().CashierDesk_SetOpened(DT::CashierDesk_FrontDesk1, false);
    cafe->Staff().HireStaffPermanantly(ST::Barista2, false);  // takes the only open desk
    cafe->GlobalData().CashierDesk_SetOpened(DT::CashierDesk_FrontDesk2, false);
    cafe->Staff().HireStaffPermanantly(ST::Barista1, false);
    ASSERT_EQ(cafe->Staff().Barista_GetWorkingCashierDesk(ST::Barista2), DT::CashierDesk_FrontDesk1);
    ASSERT_EQ(cafe->Staff().Barista_GetWorkingCashierDesk(ST::Barista1), DT::CashierDesk_FrontDesk2);
    RecordingNPCStaff* a = PutInRoster(ST::Barista1);
    RecordingNPCStaff* b = PutInRoster(ST::Barista2);
    BuildLevel();
    // The counts are taken after the level is built, so the comparison covers only the starts
    // caused by the assignments below.
    const int aStarts = a->startWorkCalls;
    const int bStarts = b->startWorkCalls;

    // Barista 1 gives up desk 2 by moving, which is the free desk barista 2 is sent to, so the two
    // trade places. Each has to start work once more to take up the new desk.
    EXPECT_TRUE(director->ProcessAssignBaristaWorkstation(ST::Barista1, DT::CashierDesk_FrontDesk1));
    EXPECT_EQ(cafe->Staff().Barista_GetWorkingCashierDesk(ST::Barista1), DT::CashierDesk_FrontDesk1);
    EXPECT_EQ(cafe->Staff().Barista_GetWorkingCashierDesk(ST::Barista2), DT::CashierDesk_FrontDesk2);
    EXPECT_EQ(a->startWorkCalls, aStarts + 1);
    EXPECT_EQ(b->startWorkCalls, bStarts + 1);

    // Already there: accepted without a restart.
    EXPECT_TRUE(director->ProcessAssignBaristaWorkstation(ST::Barista1, DT::CashierDesk_FrontDesk1));
    EXPECT_EQ(a->startWorkCalls, aStarts + 1);
    // Refused: a closed desk, a non-barista, a non-desk.
    EXPECT_FALSE(director->ProcessAssignBaristaWorkstation(ST::Barista1, DT::CashierDesk_DriveThru1));
    EXPECT_FALSE(director->ProcessAssignBaristaWorkstation(ST::Busser1, DT::CashierDesk_FrontDesk2));
    EXPECT_FALSE(director->ProcessAssignBaristaWorkstation(ST::Barista1, DT::FoodIngredient_CoffeeBean));
}

}  // namespace
}  // namespace cafe::test
