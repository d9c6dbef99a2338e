#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "support/EngineFixture.h"

namespace eng::test {
namespace {

constexpr int kMud = 3;

// Two rooms (x -10..-2 and 2..10) joined by a straight strip of mud across the middle
// (z -1..1) and a plain bridge along the far side (z 2.5..5). Straight across is 12 m;
// over the bridge about 15 m.
class CrowdFilterTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Floor({-6, -0.1f, 0}, {8, 0.2f, 10}, NavMesh::kWalkable);
        Floor({6, -0.1f, 0}, {8, 0.2f, 10}, NavMesh::kWalkable);
        Floor({0, -0.1f, 0}, {4, 0.2f, 2}, kMud);
        Floor({0, -0.1f, 3.75f}, {4, 0.2f, 2.5f}, NavMesh::kWalkable);
        ASSERT_TRUE(GameObject::Create("Surface")->AddComponent<NavMeshSurface>()->BuildNavMesh());
    }
    static void Floor(Vector3 pos, Vector3 size, int area) {
        auto* go = GameObject::Create("Floor");
        go->transform()->SetPosition(pos);
        auto* src = go->AddComponent<NavMeshSource>();
        src->SetBox(size);
        src->SetArea(area);
    }
    static NavMeshAgent* Agent(Vector3 pos, int mask = NavMesh::AllAreas) {
        auto* go = GameObject::Create("Agent");
        go->transform()->SetPosition(pos);
        go->SetActive(false);  // placed with its own mask
        auto* a = go->AddComponent<NavMeshAgent>();
        a->SetAreaMask(mask);
        go->SetActive(true);
        return a;
    }
    // Walks to the far room; the furthest the agent strayed towards the bridge.
    static float FurthestZ(NavMeshAgent* a) {
        EXPECT_TRUE(a->SetDestination({6, 0, 0}));
        float far = 0;
        for (int i = 0; i < 900 && a->remainingDistance() > 0.1f; ++i) {
            Frame();
            far = std::max(far, a->transform()->position().z);
        }
        EXPECT_NEAR(a->transform()->position().x, 6.f, 0.2f);
        return far;
    }
};

TEST_F(CrowdFilterTest, AgentsWalkOnlyTheAreasTheirMaskAllows) {
    auto* noMud = Agent({-6, 0, 0}, NavMesh::AllAreas & ~(1 << kMud));
    auto* any = Agent({-6, 0, -3});
    EXPECT_GT(FurthestZ(noMud), 2.5f);  // over the bridge
    EXPECT_LT(FurthestZ(any), 1.5f);    // straight through the mud
}

TEST_F(CrowdFilterTest, ACostlyAreaSendsAgentsRound) {
    struct Case {
        float meshCost, agentCost;  // 0: not set
        bool round;
    };
    for (Case c :
         {Case{1.f, 0.f, false}, Case{10.f, 0.f, true}, Case{1.f, 10.f, true}, Case{10.f, 1.f, false}}) {
        SCOPED_TRACE(testing::Message() << "mesh " << c.meshCost << " agent " << c.agentCost);
        SetUp();
        auto* a = Agent({-6, 0, 0});
        NavMesh::SetAreaCost(kMud, c.meshCost);
        if (c.agentCost > 0.f) a->SetAreaCost(kMud, c.agentCost);
        EXPECT_FLOAT_EQ(a->GetAreaCost(kMud), c.agentCost > 0.f ? c.agentCost : c.meshCost);
        EXPECT_EQ(FurthestZ(a) > 2.5f, c.round);
        TearDown();
    }
}

TEST_F(CrowdFilterTest, ChangingTheMaskMidWayReplansTheWalk) {
    auto* a = Agent({-6, 0, 0});
    ASSERT_TRUE(a->SetDestination({6, 0, 0}));
    Frames(20);
    a->SetAreaMask(NavMesh::AllAreas & ~(1 << kMud));
    float far = 0;
    for (int i = 0; i < 900 && a->remainingDistance() > 0.1f; ++i) {
        Frame();
        far = std::max(far, a->transform()->position().z);
    }
    EXPECT_GT(far, 2.5f);
    EXPECT_NEAR(a->transform()->position().x, 6.f, 0.2f);
}

TEST_F(CrowdFilterTest, EqualSettingsShareAFilterAndTooManyDifferentOnesAreRefused) {
    Log::Capture log;
    // Sixteen different masks (each with the walkable area) fill the crowd's filters; a
    // hundred agents with those same masks need no more.
    for (int i = 0; i < 100; ++i) {
        const int k = 1 + i % 16;
        auto* a = Agent({-9.f + float(i % 10) * 0.7f, 0, -4.f + float(i / 10) * 0.8f}, 1 | (1 << k));
        ASSERT_TRUE(a->isOnNavMesh()) << i;
    }
    EXPECT_TRUE(log.lines().empty());
    auto* extra = Agent({6, 0, 0}, 1 | (1 << 17));
    EXPECT_FALSE(extra->isOnNavMesh());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    Frames(3);  // placing is retried each frame, quietly
    EXPECT_EQ(log.lines().size(), 1u);
    // A mask change that needs a seventeenth filter is refused and keeps the old mask.
    auto* sharing = Agent({8, 0, 3}, 1 | (1 << 1));
    ASSERT_TRUE(sharing->isOnNavMesh());
    sharing->SetAreaMask(1 | (1 << 18));
    EXPECT_EQ(sharing->areaMask(), 1 | (1 << 1));
    EXPECT_EQ(log.lines().size(), 2u);
    // An agent that shares one of the sixteen can take it.
    extra->SetAreaMask(1 | (1 << 5));
    Frame();
    EXPECT_TRUE(extra->isOnNavMesh());
}

}  // namespace
}  // namespace eng::test
