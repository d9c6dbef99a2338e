#include <gtest/gtest.h>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "tests/game/director/tutorial/TutorialTestKit.h"

namespace cafe::test {
namespace {

// A 10 m square floor around the origin and a 2 m island beyond a 3 m gap, baked for real.
class VQPfGuideLineToTargetTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        Solid("Floor", {0, -0.1f, 0}, {10, 0.2f, 10});
        Solid("Island", {10, -0.1f, 0}, {2, 0.2f, 2});
        auto* surface = eng::GameObject::Create("Surface")->AddComponent<eng::NavMeshSurface>();
        ASSERT_TRUE(surface->BuildNavMesh());
        player = Point("Player", {-3, 0, -3});
        target = Point("Target", {3, 0, 3});
    }
    static void Solid(const char* name, eng::Vector3 pos, eng::Vector3 size) {
        auto* go = eng::GameObject::Create(name);
        go->transform()->SetPosition(pos);
        go->AddComponent<eng::NavMeshSource>()->SetBox(size);
    }
    static eng::Transform* Point(const char* name, eng::Vector3 pos) {
        auto* go = eng::GameObject::Create(name);
        go->transform()->SetPosition(pos);
        return go->transform();
    }
    // The mesh's edge on the +X side of the floor, at z = 0.
    static eng::Vector3 FloorEdge() {
        eng::NavMeshHit hit;
        EXPECT_TRUE(eng::NavMesh::SamplePosition({6.5f, 0, 0}, hit, 3.f));
        return hit.position;
    }
    static float Offset(VQPfGuideLineToTarget* guide) {
        return guide->Line()->sharedMaterial()->GetTextureOffset(VQPfGuideLineToTarget::kTextureName).x;
    }
    eng::Transform* player = nullptr;
    eng::Transform* target = nullptr;
};

TEST_F(VQPfGuideLineToTargetTest, RouteRunsOverTheFloorAtLineHeightToUnderTheTarget) {
    auto* guide = Kit::GuideLine();
    target->SetPosition({3, 2, 3});  // on a shelf 2 m up: the route ends on the floor below it
    ASSERT_TRUE(guide->SetLine(player, target, 0.3f));
    const auto& points = guide->Points();
    ASSERT_GE(points.size(), 2u);
    EXPECT_EQ(guide->Line()->positionCount(), int(points.size()));
    EXPECT_NEAR(points.front().x, -3.f, 0.05f);
    EXPECT_NEAR(points.back().x, 3.f, 0.05f);
    EXPECT_NEAR(points.back().z, 3.f, 0.05f);
    for (const eng::Vector3& p : points) EXPECT_FLOAT_EQ(p.y, 0.15f);
    EXPECT_EQ(guide->Line()->positions(), points);
}

TEST_F(VQPfGuideLineToTargetTest, ReachableEndMustLieWithinTheRadius) {
    const eng::Vector3 edge = FloorEdge();
    const struct {
        float radius;
        bool drawn;
    } rows[] = {{0.3f, false}, {1.0f, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.radius);
        auto* guide = Kit::GuideLine();
        target->SetPosition(edge + eng::Vector3{0.5f, 0, 0});
        EXPECT_EQ(guide->SetLine(player, target, r.radius), r.drawn);
        EXPECT_EQ(guide->Radius(), r.drawn ? r.radius : VQPfGuideLineToTarget::kDefaultRadius);
        EXPECT_EQ(guide->Line()->positionCount() > 0, r.drawn);
    }
}

TEST_F(VQPfGuideLineToTargetTest, MissingPartsOrAnUnreachableTargetGiveNoLine) {
    auto* guide = Kit::GuideLine();
    EXPECT_FALSE(guide->SetLine(nullptr, target, 0.3f));
    EXPECT_FALSE(guide->SetLine(player, nullptr, 0.3f));
    EXPECT_FALSE(Kit::GuideLine(false)->SetLine(player, target, 0.3f));
    target->SetPosition({10, 0, 0});  // the island: a mesh point, but only a partial path
    EXPECT_FALSE(guide->SetLine(player, target, 0.3f));
    EXPECT_EQ(guide->Line()->positionCount(), 0);
}

TEST_F(VQPfGuideLineToTargetTest, RouteFollowsMovingEndsAndKeepsTheOldOneWhenStuck) {
    auto* guide = Kit::GuideLine();
    ASSERT_TRUE(guide->SetLine(player, target, 0.3f));
    // Standing still: the drawn line is left alone (a cleared line stays cleared).
    guide->Line()->SetPositionCount(0);
    Frames(5);
    EXPECT_EQ(guide->Line()->positionCount(), 0);
    target->SetPosition({3.005f, 0, 3});  // under the follow distance
    Frames(2);
    EXPECT_EQ(guide->Line()->positionCount(), 0);
    target->SetPosition({1, 0, 4});
    Frame();
    ASSERT_GE(guide->Line()->positionCount(), 2);
    EXPECT_NEAR(guide->Points().back().x, 1.f, 0.05f);
    EXPECT_NEAR(guide->Points().back().z, 4.f, 0.05f);
    const auto kept = guide->Points();
    target->SetPosition({40, 0, 40});  // nowhere near the mesh
    Frames(3);
    EXPECT_EQ(guide->Points(), kept);
    EXPECT_EQ(guide->Line()->positions(), kept);
    player->SetPosition({-2, 0, 0});  // the base moving while the target is unreachable changes nothing
    Frame();
    EXPECT_EQ(guide->Points(), kept);
}

TEST_F(VQPfGuideLineToTargetTest, TextureFlowsTowardTheTargetOnGameTime) {
    auto* guide = Kit::GuideLine();
    ASSERT_TRUE(guide->SetLine(player, target, 0.3f));
    EXPECT_EQ(Offset(guide), 0.f);
    RunFor(1.f, 0.1f);
    EXPECT_NEAR(Offset(guide), -0.5f, 1e-4f);
    eng::Time::SetTimeScale(0.f);
    RunFor(1.f, 0.1f);
    EXPECT_NEAR(Offset(guide), -0.5f, 1e-4f);
    eng::Time::SetTimeScale(1.f);
    ASSERT_TRUE(guide->SetLine(player, target, 0.3f));  // a new line starts the texture over
    EXPECT_EQ(Offset(guide), 0.f);
}

TEST_F(VQPfGuideLineToTargetTest, ReturnToThePoolClearsTheLine) {
    auto* guide = Kit::GuideLine();
    ASSERT_TRUE(guide->SetLine(player, target, 1.f));
    guide->CleanupObjectPool();
    EXPECT_EQ(guide->Line()->positionCount(), 0);
    EXPECT_TRUE(guide->Points().empty());
    EXPECT_EQ(guide->Radius(), VQPfGuideLineToTarget::kDefaultRadius);
    target->SetPosition({1, 0, 1});
    Frames(2);  // no ends: nothing is drawn again until the next SetLine
    EXPECT_EQ(guide->Line()->positionCount(), 0);
}

}  // namespace
}  // namespace cafe::test
