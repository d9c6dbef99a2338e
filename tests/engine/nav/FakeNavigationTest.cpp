/*
 * Exercises the fake navigation through the ordinary agent and mesh calls, with no mesh baked.
 * Agents walk straight lines to their destinations, and requests succeed unless a test scripts
 * failures or marks an area as off the mesh. Tests create an agent, give it a destination and step
 * frames, sixty to the second, then compare the distance covered with speed times time. The script
 * belongs to the engine context, so it is global to a test and ends when the engine is reset.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/FakeNavigation.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "support/EngineFixture.h"

namespace eng::test {
namespace {

// No mesh at all: everything the agents do comes from the fake.
class FakeNavigationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // An engine reset switches the fake off, so it is enabled once the base set-up is done.
        FakeNavigation::Enable();
    }
    static NavMeshAgent* Agent(Vector3 pos, float speed = 2.f) {
        auto* go = GameObject::Create("Agent");
        go->transform()->SetPosition(pos);
        auto* a = go->AddComponent<NavMeshAgent>();
        a->SetSpeed(speed);
        return a;
    }
    // The arrival rule the game's movement tasks use.
    static bool Arrived(const NavMeshAgent* a) {
        // An agent without a path has 0 m remaining and so counts as arrived too. Check that
        // SetDestination returned true before relying on this.
        return a->isActiveAndEnabled() && !a->pathPending() &&
               a->remainingDistance() <= a->stoppingDistance();
    }
};

TEST_F(FakeNavigationTest, AgentWalksAStraightLineAtItsSpeedAndStopsOnTheDestination) {
    NavMeshAgent* a = Agent({0, 0, 0}, 2.f);
    ASSERT_TRUE(a->SetDestination({6, 0, 0}));
    EXPECT_FALSE(a->pathPending());
    EXPECT_FLOAT_EQ(a->remainingDistance(), 6.f);
    Frames(60);  // one second at 2 m/s
    EXPECT_NEAR(a->transform()->position().x, 2.f, 0.05f);
    EXPECT_NEAR(a->transform()->position().z, 0.f, 1e-4f);
    EXPECT_NEAR(a->velocity().x, 2.f, 1e-4f);
    EXPECT_NEAR(a->remainingDistance(), 4.f, 0.05f);
    EXPECT_FALSE(Arrived(a));
    // With the first 60 this makes 210 frames, enough for 7 m at 2 m/s. The walk is only 6 m, so
    // the exact checks below prove that the agent does not overshoot.
    Frames(150);
    EXPECT_TRUE(Arrived(a));
    EXPECT_FLOAT_EQ(a->transform()->position().x, 6.f);
    EXPECT_FLOAT_EQ(a->remainingDistance(), 0.f);
    EXPECT_EQ(a->velocity(), Vector3{0});
    // It faces where it went.
    EXPECT_NEAR(Math::Dot(a->transform()->forward(), Vector3{1, 0, 0}), 1.f, 1e-3f);
}

TEST_F(FakeNavigationTest, StoppingDistanceEndsTheWalkShortOfTheDestination) {
    NavMeshAgent* a = Agent({0, 0, 0}, 3.f);
    a->SetStoppingDistance(1.f);
    ASSERT_TRUE(a->SetDestination({0, 0, 5}));
    // Two seconds at 3 m/s would cover 6 m, but the walk ends at 5 - 1 = 4 m. One frame's step is
    // 0.05 m, which the 0.06 tolerance just covers.
    Frames(120);
    EXPECT_TRUE(Arrived(a));
    EXPECT_NEAR(a->transform()->position().z, 4.f, 0.06f);
    float z = a->transform()->position().z;
    Frames(10);
    EXPECT_FLOAT_EQ(a->transform()->position().z, z);
}

TEST_F(FakeNavigationTest, RemainingDistanceIsZeroWithoutAPathAndAfterReset) {
    NavMeshAgent* a = Agent({0, 0, 0});
    EXPECT_FLOAT_EQ(a->remainingDistance(), 0.f);
    ASSERT_TRUE(a->SetDestination({4, 0, 0}));
    Frames(5);
    // Five frames at 2 m/s have moved the agent about 0.17 m, so the path is dropped in mid walk
    // and the agent must stay where it is.
    a->ResetPath();
    EXPECT_FALSE(a->hasPath());
    EXPECT_FLOAT_EQ(a->remainingDistance(), 0.f);
    float x = a->transform()->position().x;
    Frames(10);
    EXPECT_FLOAT_EQ(a->transform()->position().x, x);
}

TEST_F(FakeNavigationTest, ScriptedFailuresRefuseDestinationsAndKeepTheCurrentPath) {
    NavMeshAgent* a = Agent({0, 0, 0});
    ASSERT_TRUE(a->SetDestination({3, 0, 0}));
    // The next two requests use up the scripted failures; the third goes through again.
    FakeNavigation::FailNextDestinations(2);
    EXPECT_FALSE(a->SetDestination({-3, 0, 0}));
    EXPECT_FALSE(a->SetDestination({-3, 0, 0}));
    EXPECT_EQ(a->destination(), (Vector3{3, 0, 0}));
    EXPECT_TRUE(a->SetDestination({0, 0, 3}));
    // Refused requests are recorded as well: entry 0 is the first accepted one, 1 and 2 the
    // refusals, 3 the last.
    const auto& log = FakeNavigation::requestedDestinations();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[1], (Vector3{-3, 0, 0}));
    EXPECT_EQ(log[3], (Vector3{0, 0, 3}));
}

TEST_F(FakeNavigationTest, OffMeshAreasFailDestinationsWarpsSamplesAndPaths) {
    // A circle of radius 1 round x = 10. The destination and the warp below both lie 0.5 m from
    // its centre, so both are refused.
    FakeNavigation::AddOffMeshArea({10, 0, 0}, 1.f);
    NavMeshAgent* a = Agent({0, 0, 0});
    EXPECT_FALSE(a->SetDestination({10.5f, 0, 0}));
    EXPECT_FALSE(a->Warp({10, 0, 0.5f}));
    EXPECT_EQ(a->transform()->position(), Vector3{0});

    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({10, 0, 0}, hit, 0.25f));
    // A failed sample still fills in the hit, with the point that was asked for.
    EXPECT_EQ(hit.position, (Vector3{10, 0, 0}));
    ASSERT_TRUE(NavMesh::SamplePosition({4, 0, 1}, hit, 0.25f));
    EXPECT_EQ(hit.position, (Vector3{4, 0, 1}));

    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {10, 0, 0}, NavMesh::AllAreas, path));
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    // Paths of the fake are straight, so the corners are just the start and the end.
    EXPECT_EQ(path.corners().size(), 2u);
    EXPECT_FLOAT_EQ(path.length(), 5.f);
    FakeNavigation::FailNextPaths(1);
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_TRUE(NavMesh::CalculatePath({0, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));

    EXPECT_TRUE(a->Warp({2, 0, 2}));
    EXPECT_EQ(a->transform()->position(), (Vector3{2, 0, 2}));
    EXPECT_TRUE(a->isOnNavMesh());
}

TEST_F(FakeNavigationTest, StoppedAgentsAndDisabledAgentsDoNotMove) {
    NavMeshAgent* a = Agent({0, 0, 0});
    ASSERT_TRUE(a->SetDestination({5, 0, 0}));
    a->SetIsStopped(true);
    Frames(30);
    EXPECT_FLOAT_EQ(a->transform()->position().x, 0.f);
    // Stopping kept the path: the agent walks on without a new destination. Thirty frames at 2 m/s
    // give about 1 m, well over the 0.5 asked for.
    a->SetIsStopped(false);
    Frames(30);
    EXPECT_GT(a->transform()->position().x, 0.5f);
    a->SetEnabled(false);
    EXPECT_FALSE(a->SetDestination({0, 0, 5}));
}

TEST_F(FakeNavigationTest, AgentsWithoutPositionUpdatesKeepTheirOwnPosition) {
    NavMeshAgent* a = Agent({0, 0, 0});
    // The simulated position still advances, 1 m in 30 frames, and shows in nextPosition while the
    // transform stays put.
    a->SetUpdatePosition(false);
    ASSERT_TRUE(a->SetDestination({5, 0, 0}));
    Frames(30);
    EXPECT_EQ(a->transform()->position(), Vector3{0});
    EXPECT_NEAR(a->nextPosition().x, 1.f, 0.05f);
}

TEST_F(FakeNavigationTest, DisablingDropsFakePathsAndTheScriptEndsWithTheEngineContext) {
    NavMeshAgent* a = Agent({0, 0, 0});
    ASSERT_TRUE(a->SetDestination({5, 0, 0}));
    FakeNavigation::Disable();
    EXPECT_FALSE(FakeNavigation::enabled());
    EXPECT_FALSE(a->hasPath());
    // No mesh is placed, so the real navigation refuses.
    EXPECT_FALSE(a->SetDestination({5, 0, 0}));

    // Enabled again so that the reset has something to switch off.
    FakeNavigation::Enable();
    Engine::Reset();
    EXPECT_FALSE(FakeNavigation::enabled());
}

}  // namespace
}  // namespace eng::test
