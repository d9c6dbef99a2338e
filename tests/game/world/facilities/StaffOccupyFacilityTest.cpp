/*
 * Checks how a facility tracks a player and a staff member as separate occupants, and how it
 * reports its stand points and player camera. The facility and the staff member write to one
 * shared log, each entry carrying the occupancy at that moment, so both the order of the hooks and
 * their timing against the recorded state can be compared. Occupying runs its hook before the
 * occupant is recorded, and leaving runs its hook before the occupant is cleared. Cleanup drops
 * both occupants with no hook at all, which also makes it the reset between cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/world/facilities/VQPfStaffOccupyFacilityBase.h"
#include "world/RecordingWorldLinks.h"

// Fills the facility's points, snap flag and camera directly, as no scene is loaded to supply
// them. The tag type gives this specialization its own identity, so it does not collide with one
// made under another tag.
template <>
struct eng::Designer<struct FacilityTestTag> {
    static void SetPoints(cafe::VQPfStaffOccupyFacilityBase& f, eng::Transform* working,
                          eng::Transform* ready, bool snap, eng::FreeLookCamera* cam) {
        f._posStaffWorking = working;
        f._posStaffReady = ready;
        f._validatePosStaffAtGround = snap;
        f._cmFreeLookForPlayer = cam;
    }
};

namespace cafe::test {
namespace {

// A facility that writes every hook into a log, with the occupancy it saw at that moment.
class LoggingFacility : public VQPfStaffOccupyFacilityBase {
public:
    void _OnOccupyingByPlayer(IVQPfCharacterPlayer*) override { Note("occupy player"); }
    void _OnOccupyingByStaff(IVQPfNPCStaffBase*) override { Note("occupy staff"); }
    void _OnUnoccupyingByPlayer(IVQPfCharacterPlayer*) override { Note("unoccupy player"); }
    void _OnUnoccupyingByStaff(IVQPfNPCStaffBase*) override { Note("unoccupy staff"); }

    // Appends the hook name and a two-place state, P or - for the player and S or - for the staff
    // member. "occupy player [-S]" thus means the player's hook ran while only the staff member
    // was recorded. The log pointer must be set before the first hook runs, as it is not checked
    // here.
    void Note(const std::string& what) {
        std::string state = std::string(IsOccupiedByPlayer() ? "P" : "-") + (IsOccupiedByStaff() ? "S" : "-");
        log->push_back(what + " [" + state + "]");
    }
    std::vector<std::string>* log = nullptr;
};

// A barista that notes when it is told to give way, and whether the desk still held it then.
class YieldingStaff : public RecordingNPCStaff {
public:
    // The base call comes first and is kept because the tests read yieldCalls, which this override
    // does not count itself.
    void YieldToPlayer() override {
        RecordingNPCStaff::YieldToPlayer();
        std::string state = facility && facility->IsOccupiedByStaff() ? "S" : "-";
        log->push_back("yield [" + state + "]");
    }
    VQPfStaffOccupyFacilityBase* facility = nullptr;
    std::vector<std::string>* log = nullptr;
};

class StaffOccupyFacilityTest : public eng::test::EngineTest {
protected:
    // The log lives in the fixture and both objects are pointed at it before any test body runs.
    // Sharing it is what lets a yield be ordered against the facility's own hooks.
    void SetUp() override {
        EngineTest::SetUp();
        facility = eng::GameObject::Create("Facility")->AddComponent<LoggingFacility>();
        facility->log = &log;
        player = eng::GameObject::Create("Player")->AddComponent<RecordingCharacterPlayer>();
        staff = eng::GameObject::Create("Barista")->AddComponent<YieldingStaff>();
        staff->facility = facility;
        staff->log = &log;
    }

    std::vector<std::string> log;
    LoggingFacility* facility = nullptr;
    RecordingCharacterPlayer* player = nullptr;
    YieldingStaff* staff = nullptr;
};

// Each case starts from a cleaned facility, runs a few calls and compares the whole log, so an
// extra or missing hook fails as surely as one out of order.
TEST_F(StaffOccupyFacilityTest, OccupancyRunsItsHooksInOrderWhileTheOccupantsAreStillRecorded) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the case lambdas capture nothing; all they
        // need comes in as arguments.
        void (*run)(VQPfStaffOccupyFacilityBase&, IVQPfCharacterPlayer*, IVQPfNPCStaffBase*);
        std::vector<std::string> log;
        bool player, staff;
        int yields;
    };
    const Case cases[] = {
        {"free facility refuses to unoccupy",
         [](auto& f, auto*, auto*) { EXPECT_FALSE(f.Unoccupy()); },
         {},
         false,
         false,
         0},
        {"hook runs before the player is recorded",
         [](auto& f, auto* p, auto*) { EXPECT_TRUE(f.Occupy(p)); },
         {"occupy player [--]"},
         true,
         false,
         0},
        {"player joins a staff member: both recorded",
         [](auto& f, auto* p, auto* s) {
             f.Occupy(s);
             // The player is accepted while staff is present, and neither pushes the other out.
             // Removing the staff member is a separate call.
             f.Occupy(p);
         },
         {"occupy staff [--]", "occupy player [-S]"},
         true,
         true,
         0},
        {"the same player twice runs the hook twice",
         [](auto& f, auto* p, auto*) {
             EXPECT_TRUE(f.Occupy(p));
             // Occupying again is neither refused nor skipped. The second hook sees [P-], so an
             // override must cope with running for a player who is already recorded.
             EXPECT_TRUE(f.Occupy(p));
         },
         {"occupy player [--]", "occupy player [P-]"},
         true,
         false,
         0},
        {"unoccupy releases the player before the staff member",
         [](auto& f, auto* p, auto* s) {
             f.Occupy(p);
             f.Occupy(s);
             // Both leaving hooks see [PS]: the player is still recorded when the staff hook runs,
             // so neither is cleared until both hooks are done.
             EXPECT_TRUE(f.Unoccupy());
         },
         {"occupy player [--]", "occupy staff [P-]", "unoccupy player [PS]", "unoccupy staff [PS]"},
         false,
         false,
         0},
        {"a yielding staff member gives way after its hook, before it is cleared",
         [](auto& f, auto* p, auto* s) {
             f.Occupy(s);
             f.Occupy(p);
             // Passing true makes the staff member yield. The yield comes after the hook while the
             // staff member is still recorded, hence [S], and the player stays in place.
             f.UnoccupyStaff(true);
         },
         {"occupy staff [--]", "occupy player [-S]", "unoccupy staff [PS]", "yield [S]"},
         true,
         false,
         1},
        {"a staff member leaving its hire does not yield",
         [](auto& f, auto*, auto* s) {
             f.Occupy(s);
             // With false the hook still runs and the occupant is still cleared, but YieldToPlayer
             // is not called.
             f.UnoccupyStaff(false);
         },
         {"occupy staff [--]", "unoccupy staff [-S]"},
         false,
         false,
         0},
        {"unoccupying a missing staff member does nothing",
         [](auto& f, auto* p, auto*) {
             f.Occupy(p);
             // With no staff recorded there is no hook and no yield, and the player is left alone.
             f.UnoccupyStaff(true);
         },
         {"occupy player [--]"},
         true,
         false,
         0},
        {"no occupant is refused",
         [](auto& f, auto*, auto*) {
             // The casts choose the overload, since a bare nullptr would fit both. A null occupant
             // is refused before any hook runs.
             EXPECT_FALSE(f.Occupy(static_cast<IVQPfCharacterPlayer*>(nullptr)));
             EXPECT_FALSE(f.Occupy(static_cast<IVQPfNPCStaffBase*>(nullptr)));
         },
         {},
         false,
         false,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The facility, staff and log are shared by all cases, so each must be reset. Clearing the
        // log ahead of Cleanup also means that a hook run by Cleanup would show up in the
        // comparison.
        staff->yieldCalls = 0;
        facility->Cleanup();
        c.run(*facility, player, staff);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(facility->IsOccupiedByPlayer(), c.player);
        EXPECT_EQ(facility->IsOccupiedByStaff(), c.staff);
        EXPECT_EQ(facility->IsOccupied(), c.player || c.staff);
        // CanOccupy is false as soon as either kind of occupant is present, although Occupy would
        // still accept the other kind.
        EXPECT_EQ(facility->CanOccupy(), !(c.player || c.staff));
        EXPECT_EQ(staff->yieldCalls, c.yields);
    }
}

TEST_F(StaffOccupyFacilityTest, CleanupForgetsBothOccupantsWithoutHooksAndLowersThePlayerCamera) {
    auto* cam = eng::GameObject::Create("Cam")->AddComponent<eng::FreeLookCamera>();
    cam->SetPriority(20);
    eng::Designer<FacilityTestTag>::SetPoints(*facility, nullptr, nullptr, true, cam);
    facility->Occupy(player);
    facility->Occupy(staff);
    // Drops the two occupy entries, so the empty log checked below speaks for Cleanup alone.
    log.clear();

    facility->Cleanup();

    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(facility->IsOccupied());
    // The priority falls from 20 to 1 while the camera stays assigned, so the facility can use it
    // again for the next player.
    EXPECT_EQ(cam->priority(), 1);
    EXPECT_EQ(facility->GetVirtualCameraForPlayer(), cam);
}

TEST_F(StaffOccupyFacilityTest, AnOccupantThatIsDestroyedReadsAsGone) {
    facility->Occupy(staff);
    // Nobody calls Unoccupy here, so the facility has to notice by itself that the recorded staff
    // member is gone; otherwise it would stay blocked.
    eng::Object::Destroy(staff->gameObject());
    EXPECT_FALSE(facility->IsOccupiedByStaff());
    EXPECT_TRUE(facility->CanOccupy());
}

TEST_F(StaffOccupyFacilityTest, StandPointsOffTheFloorSnapForGoodUnlessTheFlagIsOff) {
    struct Case {
        float authored;
        bool snap;
        float reads;
    };
    // A point at exactly 0 is left alone. Any other height tested, above or below, becomes 0.2 and
    // not 0, so 0.35 and -0.1 both read 0.2. With the flag off, 0.35 is kept.
    const Case cases[] = {{0.f, true, 0.f}, {0.35f, true, 0.2f}, {-0.1f, true, 0.2f}, {0.35f, false, 0.35f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "height " << c.authored << " snap " << c.snap);
        auto* root = eng::GameObject::Create("Desk")->transform();
        auto* working = eng::GameObject::Create("Working", root)->transform();
        auto* ready = eng::GameObject::Create("Ready", root)->transform();
        working->SetPosition({1.f, c.authored, 2.f});
        working->SetEulerAngles({0.f, 90.f, 0.f});
        ready->SetPosition({-1.f, c.authored, 3.f});
        eng::Designer<FacilityTestTag>::SetPoints(*facility, working, ready, c.snap, nullptr);

        const eng::Vector3 w = facility->GetStaffWorkingPosition();
        EXPECT_FLOAT_EQ(w.x, 1.f);
        EXPECT_FLOAT_EQ(w.y, c.reads);
        EXPECT_FLOAT_EQ(w.z, 2.f);
        // The scene point itself has moved, not only the answer.
        EXPECT_FLOAT_EQ(working->position().y, c.reads);
        EXPECT_FLOAT_EQ(facility->GetStaffReadyPosition().y, c.reads);
        // A yaw of 90 degrees turns the forward axis onto +x, and snapping the height must not
        // disturb it.
        EXPECT_NEAR(facility->GetStaffWorkingDirection().x, 1.f, 1e-5f);
        EXPECT_EQ(facility->GetStaffWorkingPoint(), working);
        EXPECT_EQ(facility->GetStaffReadyPoint(), ready);
    }
}

TEST_F(StaffOccupyFacilityTest, MissingPointsAndCameraReadAsZeroAndAreSkipped) {
    eng::Designer<FacilityTestTag>::SetPoints(*facility, nullptr, nullptr, true, nullptr);
    EXPECT_EQ(facility->GetStaffWorkingPosition(), eng::Vector3{0.f});
    EXPECT_EQ(facility->GetStaffReadyPosition(), eng::Vector3{0.f});
    EXPECT_EQ(facility->GetStaffWorkingDirection(), eng::Vector3{0.f});
    EXPECT_EQ(facility->GetStaffReadyDirection(), eng::Vector3{0.f});
    // Occupying and cleaning up both have to work without a player camera to raise or lower.
    facility->Occupy(player);
    facility->Cleanup();
    EXPECT_FALSE(facility->IsOccupied());
}

}  // namespace
}  // namespace cafe::test
