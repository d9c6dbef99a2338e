/*
 * Runs the real navigation on a mesh baked from simple boxes: path and point queries, walking
 * agents, carving obstacles, and mesh data that is placed, moved and removed. The fixture bakes
 * two rooms joined by a door, and each test adds its own agents or obstacles and steps frames. A
 * frame moves the agents and applies obstacle changes; a query made without a frame in between
 * needs NavMesh::UpdateObstacles first. All tests reach one shared navigation world through static
 * calls, so what they place there affects every later query in the same test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavWorld.h"
#include "support/EngineFixture.h"

namespace eng::test {
namespace {

// Two rooms, 10 m by 10 m each, split at x = 0 by a wall with a door at z 3..5.
class NavigationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Solid("Floor", {0, -0.1f, 0}, {20, 0.2f, 10}, NavMesh::kWalkable);
        // The wall spans z -5 to 3 on a floor that spans -5 to 5, which leaves the door at z 3 to
        // 5. The floor box is centred at y -0.1 and 0.2 thick, so its top is at y = 0.
        Solid("Wall", {0, 1, -1}, {0.4f, 2, 8}, NavMesh::kNotWalkable);
        surface = GameObject::Create("Surface")->AddComponent<NavMeshSurface>();
        // The floor and wall must exist by now, since the bake reads the sources present when it
        // runs.
        ASSERT_TRUE(surface->BuildNavMesh());
    }
    static GameObject* Solid(const char* name, Vector3 pos, Vector3 size, int area) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto* src = go->AddComponent<NavMeshSource>();
        src->SetBox(size);
        src->SetArea(area);
        return go;
    }
    // The position is set before the component is added, so the agent can find its place on the
    // mesh at once; tests check isOnNavMesh without stepping a frame.
    static NavMeshAgent* Agent(Vector3 pos) {
        auto* go = GameObject::Create("Agent");
        go->transform()->SetPosition(pos);
        return go->AddComponent<NavMeshAgent>();
    }
    static NavMeshObstacle* Obstacle(Vector3 pos, Vector3 size) {
        auto* go = GameObject::Create("Obstacle");
        go->transform()->SetPosition(pos);
        auto* o = go->AddComponent<NavMeshObstacle>();
        o->SetSize(size);
        // Carves the hole right away, so callers can query paths without stepping a frame.
        NavMesh::UpdateObstacles();
        return o;
    }
    static float PathLength(Vector3 a, Vector3 b) {
        NavMeshPath path;
        // No path gives -1, which no real length can equal, so the checks for a longer or nearly
        // equal path fail instead of passing by accident.
        return NavMesh::CalculatePath(a, b, NavMesh::AllAreas, path) ? path.length() : -1.f;
    }
    NavMeshSurface* surface = nullptr;
};

TEST_F(NavigationTest, PathGoesThroughTheDoorAndReportsCorners) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners().size(), 3u);
    EXPECT_NEAR(path.corners().front().x, -5.f, 0.2f);
    EXPECT_NEAR(path.corners().back().x, 5.f, 0.2f);
    // Every inner corner lies at the door.
    for (size_t i = 1; i + 1 < path.corners().size(); ++i) EXPECT_GT(path.corners()[i].z, 2.9f);
    // The straight line is 10 m. The mesh keeps 0.5 m off the wall's end at z 3, so the path bends
    // near z 3.5 and measures at least 2 * sqrt(25 + 12.25), about 12.2 m.
    EXPECT_GT(path.length(), 10.f + 2.f);
    // Nowhere near the mesh: no path.
    EXPECT_FALSE(NavMesh::CalculatePath({-5, 0, 0}, {50, 0, 0}, NavMesh::AllAreas, path));
    // The path object still held the corners of the first query; a failed one clears them.
    EXPECT_TRUE(path.corners().empty());
}

TEST_F(NavigationTest, SamplePositionSearchesASphere) {
    NavMeshHit hit;
    // Half a metre above the floor: a 0.3 radius misses, 1.0 finds the floor below.
    EXPECT_FALSE(NavMesh::SamplePosition({2, 0.5f, 1}, hit, 0.3f));
    // On a miss the hit carries the point that was asked for.
    EXPECT_EQ(hit.position, (Vector3{2, 0.5f, 1}));
    ASSERT_TRUE(NavMesh::SamplePosition({2, 0.5f, 1}, hit, 1.f));
    EXPECT_NEAR(hit.position.x, 2.f, 1e-3f);
    EXPECT_NEAR(hit.position.y, 0.f, 0.15f);
    // The mask has one bit per area, so it is compared with the shifted bit and not with the area
    // number.
    EXPECT_EQ(hit.mask, 1 << NavMesh::kWalkable);
    // Beside the wall the mesh keeps an agent radius away; a diagonal reach beyond the radius fails.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, -2}, hit, 0.25f));
    // Half the wall's thickness plus the baked radius puts the nearest mesh about 0.2 + 0.5 = 0.7
    // m away: out of reach for 0.25, within reach for 0.9.
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, -2}, hit, 0.9f));
    EXPECT_GE(std::fabs(hit.position.x), 0.6f);
}

TEST_F(NavigationTest, AgentWalksToTheOtherRoomAroundWallAndObstacle) {
    // A crate in the left room squarely on the direct line to the door.
    Obstacle({-3, 0.5f, 1.5f}, {2, 1, 3});
    auto* agent = Agent({-6, 0, -3});
    agent->SetStoppingDistance(0.5f);
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({6, 0, -3}));
    // The path is found within SetDestination itself, so its length can be read at once. The
    // straight line is 12 m and the way through the door is longer.
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_GT(agent->remainingDistance(), 12.f);
    bool touchedCrate = false;
    // The cap of 900 frames, 15 seconds, makes a stuck agent fail the checks below instead of
    // hanging the test.
    for (int i = 0; i < 900 && agent->remainingDistance() > agent->stoppingDistance(); ++i) {
        Frame();
        Vector3 p = agent->transform()->position();
        // The crate covers x -4 to -2 and z 0 to 3. The box tested is 0.1 m smaller on each side,
        // so brushing an edge does not count as walking through.
        if (p.x > -4.f + 0.1f && p.x < -2.f - 0.1f && p.z > 0.f + 0.1f && p.z < 3.f - 0.1f)
            touchedCrate = true;
    }
    Vector3 end = agent->transform()->position();
    EXPECT_FALSE(touchedCrate);
    EXPECT_GT(end.x, 0.f);
    // The goal takes the agent's own height, so only the distance along the floor is measured.
    EXPECT_LE(Math::Distance(end, Vector3{6, end.y, -3}), 0.5f + 0.05f);
    EXPECT_LE(agent->remainingDistance(), agent->stoppingDistance());
    // Stopped: it stays put.
    Frames(30);
    EXPECT_LT(Math::Distance(agent->transform()->position(), end), 0.05f);
    EXPECT_LT(Math::Magnitude(agent->velocity()), 0.01f);
}

TEST_F(NavigationTest, RemainingDistanceIsZeroWithoutAPath) {
    auto* agent = Agent({-6, 0, -3});
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.f);
    // This point lies far outside the 20 by 10 m floor, so the request is refused and no path is
    // left behind.
    EXPECT_FALSE(agent->SetDestination({60, 0, 60}));
    EXPECT_EQ(agent->remainingDistance(), 0.f);
    ASSERT_TRUE(agent->SetDestination({-6, 0, 3}));
    EXPECT_NEAR(agent->remainingDistance(), 6.f, 0.2f);
    agent->ResetPath();
    EXPECT_EQ(agent->remainingDistance(), 0.f);
    // Reaching a destination exactly leaves it standing on it.
    agent->SetDestination({-6, 0, -1});
    // Three seconds for a walk of 2 m, from z -3 to z -1.
    Frames(180);
    EXPECT_EQ(agent->remainingDistance(), 0.f);
    EXPECT_NEAR(agent->transform()->position().z, -1.f, 0.05f);
}

TEST_F(NavigationTest, AgentOffTheMeshRefusesDestinationsAndWarpPlacesIt) {
    auto* agent = Agent({40, 0, 40});
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({5, 0, 0}));
    // The height of 0.3 need not match the floor: the warp still puts the agent on the mesh, at
    // the same x.
    ASSERT_TRUE(agent->Warp({5, 0.3f, 2}));
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(agent->transform()->position().x, 5.f, 1e-3f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_TRUE(agent->SetDestination({5, 0, -2}));
    // Stopping keeps the destination, so clearing the flag is enough to make the agent walk on.
    agent->SetIsStopped(true);
    Frames(30);
    EXPECT_NEAR(agent->transform()->position().z, 2.f, 0.01f);
    agent->SetIsStopped(false);
    Frames(30);
    EXPECT_LT(agent->transform()->position().z, 1.5f);
}

TEST_F(NavigationTest, ObstacleCarvesWhileEnabled) {
    const float open = PathLength({-3, 0, -2}, {-3, 0, 2});
    EXPECT_NEAR(open, 4.f, 0.1f);
    // The crate covers x -5 to -1 and z -0.5 to 0.5, right across the direct line. Even a path
    // hugging it measures 2.5 + 1 + 2.5 = 6 m against the open 4 m.
    auto* crate = Obstacle({-3, 0.5f, 0}, {4, 1, 1});
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({-3, 0, 0}, hit, 0.3f));
    EXPECT_GT(PathLength({-3, 0, -2}, {-3, 0, 2}), open + 1.f);
    crate->SetEnabled(false);
    // No frame runs before the next query, so the change has to be applied by hand.
    NavMesh::UpdateObstacles();
    EXPECT_NEAR(PathLength({-3, 0, -2}, {-3, 0, 2}), open, 0.1f);
    crate->SetEnabled(true);
    Frame();  // moved and re-enabled obstacles are applied by the frame's navigation pass
    EXPECT_FALSE(NavMesh::SamplePosition({-3, 0, 0}, hit, 0.3f));
    // Moving the obstacle must do both things: close the hole at the old place and cut one at the
    // new.
    crate->transform()->SetPosition({6, 0.5f, 0});
    Frame();
    EXPECT_TRUE(NavMesh::SamplePosition({-3, 0, 0}, hit, 0.3f));
    EXPECT_FALSE(NavMesh::SamplePosition({6, 0, 0}, hit, 0.3f));
}

TEST_F(NavigationTest, DataCanBeRemovedAndPlacedAtAnOffset) {
    // Taken before everything is removed. Removal ends the placement only; the baked data can be
    // placed again.
    auto data = surface->navMeshData();
    NavMeshHit hit;
    NavMesh::RemoveAllNavMeshData();
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 0}, hit, 1.f));
    // The offset is added to the baked positions, so what was at x 5 is now found at x 105 and no
    // longer at 5.
    auto instance = NavMesh::AddNavMeshData(data, {100, 0, 0});
    EXPECT_TRUE(instance.valid());
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 0}, hit, 1.f));
    ASSERT_TRUE(NavMesh::SamplePosition({105, 0, 0}, hit, 1.f));
    EXPECT_NEAR(hit.position.x, 105.f, 1e-3f);
    NavMeshPath path;
    // The two ends lie in different rooms, so the links through the door must have moved along
    // with the data.
    EXPECT_TRUE(NavMesh::CalculatePath({95, 0, 0}, {105, 0, 0}, NavMesh::AllAreas, path));
    instance.Remove();
    EXPECT_FALSE(instance.valid());
    EXPECT_FALSE(NavMesh::SamplePosition({105, 0, 0}, hit, 1.f));
}

TEST_F(NavigationTest, DataPlacedByASceneGoesWhenTheSceneIsReplaced) {
    SceneManager::Register("nav_next_scene", [](Scene&) {});
    const auto data = surface->navMeshData();
    NavMeshDataInstance placed = NavMesh::AddNavMeshData(data, {100, 0, 0});
    NavMeshAgent* walker = Agent({105, 0, 0});
    ASSERT_TRUE(walker->isOnNavMesh());
    // A surface on an object that outlives scene loads keeps its data.
    auto* keeper = GameObject::Create("Keeper");
    SceneManager::DontDestroyOnLoad(keeper);
    auto* kept = keeper->AddComponent<NavMeshSurface>();
    kept->SetNavMeshData(data);
    // The three are the fixture's surface, the data placed by hand and the keeper's surface.
    ASSERT_EQ(NavWorld::Get().instanceCount(), 3u);

    for (int load = 0; load < 3; ++load) {
        ASSERT_TRUE(SceneManager::LoadScene("nav_next_scene"));
        // LoadScene only requests the change; the old scene is replaced here.
        SceneManager::ProcessPendingLoad();
        NavMesh::AddNavMeshData(data, {200, 0, 0});  // what the new scene places
        // The keeper's data and the one just placed. Data left over from a replaced scene would
        // raise the count with each round, which is why the load is repeated.
        EXPECT_EQ(NavWorld::Get().instanceCount(), 2u) << "load " << load;
    }
    // The handle notices that its data went with the scene, though nobody called Remove on it. The
    // fixture's surface went the same way, so it must not be used from here on.
    EXPECT_FALSE(placed.valid());
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({105, 0, 0}, hit, 1.f));
    EXPECT_TRUE(NavMesh::SamplePosition({5, 0, 0}, hit, 1.f)) << "the persistent surface's data stays";
    EXPECT_TRUE(NavMesh::SamplePosition({205, 0, 0}, hit, 1.f));
}

TEST_F(NavigationTest, RemainingDistanceFollowsALongPathWithoutNewSearches) {
    // Around a crate, through the door and a slalom of two more: more corners than the crowd
    // looks ahead.
    Obstacle({-5, 0.5f, -2.5f}, {1, 1, 5});
    // The gaps change sides: the first crate leaves the way open above z 0, this one only at z 3
    // to 5, and the next only at z -5 to -1.
    Obstacle({3.5f, 0.5f, -1}, {1, 1, 8});
    Obstacle({6.5f, 0.5f, 2}, {1, 1, 6});
    auto* agent = Agent({-8, 0, -4});
    const Vector3 goal{8, 0, -4};
    NavMeshPath path;
    NavMesh::CalculatePath({-8, 0, -4}, goal, NavMesh::AllAreas, path);
    ASSERT_GE(path.corners().size(), 6u);  // five ahead of the start; the crowd sees four
    ASSERT_TRUE(agent->SetDestination(goal));
    EXPECT_NEAR(agent->remainingDistance(), path.length(), 0.05f);
    const NavWorld& world = NavWorld::Get();
    float worst = 0.f, previous = agent->remainingDistance();
    int frames = 0;
    for (; frames < 1200 && agent->remainingDistance() > 0.f; ++frames) {
        Frame();
        // The counter is read directly before and after the distance, so searches made by the
        // frame or by the comparison below do not count against it.
        const uint64_t searches = world.pathSearches();
        const float left = agent->remainingDistance();
        EXPECT_EQ(world.pathSearches(), searches);
        // A full search from the agent's present position gives the true length to compare with.
        NavMesh::CalculatePath(agent->transform()->position(), goal, NavMesh::AllAreas, path);
        worst = std::max(worst, std::fabs(left - path.length()));
        EXPECT_LT(left, previous + 0.05f);  // never jumps back up
        previous = left;
    }
    // Below the cap means that the loop ended because the agent arrived, not because time ran out.
    EXPECT_LT(frames, 1200);
    EXPECT_LT(worst, 0.3f);
    EXPECT_NEAR(agent->transform()->position().x, 8.f, 0.05f);
}

TEST_F(NavigationTest, AgentTurnsTowardsItsMotion) {
    auto* agent = Agent({4, 0, -4});
    agent->SetAngularSpeed(720);
    ASSERT_TRUE(agent->SetDestination({8, 0, -4}));
    Frames(30);
    // A forward x above 0.9 is within about 26 degrees of the walking direction, +x.
    EXPECT_GT(agent->transform()->forward().x, 0.9f);
}

TEST_F(NavigationTest, AQueueAlongAWallFillsPointByPoint) {
    // Points 0.75 m apart, a hand's width inside the mesh edge the wall leaves (its half
    // thickness plus the baked radius); each newcomer walks up behind the ones already standing.
    const float x = 0.2f + 0.5f + 0.15f;
    std::vector<NavMeshAgent*> queue;
    for (int i = 0; i < 4; ++i) {
        // The points are at z -4, -3.25, -2.5 and -1.75. Two agents of radius 0.3 need 0.6 m
        // between centres, so neighbours stand with 0.15 m to spare.
        const Vector3 point{x, 0, -4.f + 0.75f * float(i)};
        auto* agent = Agent({5, 0, 4});
        agent->SetRadius(0.3f);
        agent->SetStoppingDistance(0.1f);
        ASSERT_TRUE(agent->SetDestination(point));
        for (int f = 0; f < 600 && agent->remainingDistance() > agent->stoppingDistance(); ++f)
            Frame();
        const Vector3 p = agent->transform()->position();
        EXPECT_LE(agent->remainingDistance(), agent->stoppingDistance()) << "point " << i;
        // The height is dropped, as the points are given at y = 0 and only the place on the floor
        // matters.
        EXPECT_LT(Math::Distance(Vector3{p.x, 0, p.z}, point), 0.15f) << "point " << i;
        queue.push_back(agent);
    }
    // Those standing stay on their points.
    Frames(60);
    // Checked again after the whole queue has formed, since a later arrival could have pushed an
    // earlier one off its point.
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = queue[size_t(i)]->transform()->position();
        EXPECT_LT(Math::Distance(Vector3{p.x, 0, p.z}, Vector3{x, 0, -4.f + 0.75f * float(i)}), 0.15f) << i;
    }
}

}  // namespace
}  // namespace eng::test
