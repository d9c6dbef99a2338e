#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/FakeNavigation.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/characters/npc/VQNPCStepMover.h"
#include "support/EngineFixture.h"

namespace cafe {
namespace {

using M = VQNPCStepMover::_VQMoveStatus;

// A walker with an agent on fake navigation, moved by one step mover at 0.05 s frames.
class StepMoverTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::FakeNavigation::Enable();
        auto* go = eng::GameObject::Create("Walker");
        self = go->transform();
        agent = go->AddComponent<eng::NavMeshAgent>();
        agent->SetStoppingDistance(0.1f);
        agent->SetSpeed(2.f);
        target = eng::GameObject::Create("Target")->transform();
        // Off the walker's 0.1 m strides, so arrival stops short of it.
        target->SetPosition({4.05f, 0, 0});
        // Facing across the walk, so only the turn can face the walker its way.
        target->SetRotation(eng::Math::Euler({0, 180, 0}));
    }
    void TearDown() override {
        eng::FakeNavigation::Disable();
        EngineTest::TearDown();
    }
    // Steps the engine and the mover together; arrival settles at once, as the owners do.
    VQNPCStepMover::Step Step() {
        Frame(0.05);
        VQNPCStepMover::Step step = mover.Update(*self, agent, 0.05f, timer);
        if (step.arrived) mover.Settle(*self, agent, timer);
        walks += step.walk ? 1 : 0;
        return step;
    }
    // Steps until the mover stops, at most `limit` seconds; the seconds it took.
    float RunToRest(float limit = 10.f) {
        float t = 0;
        while (t < limit) {
            t += 0.05f;
            if (Step().finished) break;
        }
        return t;
    }

    VQNPCStepMover mover;
    eng::Transform* self = nullptr;
    eng::NavMeshAgent* agent = nullptr;
    eng::Transform* target = nullptr;
    float timer = 0;
    int walks = 0;
};

TEST_F(StepMoverTest, ArrivalEndsInATurnOrAShortPause) {
    struct Case {
        bool lookForward, exact;
        M afterArrival;
        float rest;        // seconds from arrival to rest
        bool agentOn;      // the agent after the rest
        bool facesTarget;  // yaw of the target at rest
        bool onTheSpot;    // slid onto the target's x and z
    };
    const Case cases[] = {
        {true, false, M::RotateToward, 0.2f, false, true, false},
        {true, true, M::RotateToward, 0.2f, false, true, true},
        {false, false, M::Wait, 0.25f, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "look " << c.lookForward << " exact " << c.exact);
        self->SetPosition({0, 0, 0});
        self->SetRotation(eng::Math::Identity());
        agent->Warp({0, 0, 0});
        mover.Reset(agent);
        mover.MoveTo(target, c.lookForward, c.exact);
        EXPECT_EQ(mover.MoveStatus(), M::Move);
        float t = 0;
        while (mover.MoveStatus() == M::Move && t < 10.f) {
            Step();
            t += 0.05f;
        }
        ASSERT_EQ(mover.MoveStatus(), c.afterArrival);
        EXPECT_FALSE(agent->hasPath()) << "the path is dropped on arrival";
        EXPECT_NEAR(RunToRest(), c.rest, 0.051f);
        EXPECT_EQ(mover.MoveStatus(), M::None);
        EXPECT_EQ(agent->enabled(), c.agentOn);
        const float yaw = self->eulerAngles().y;
        EXPECT_EQ(std::abs(std::abs(yaw) - 180.f) < 1.f, c.facesTarget) << yaw;
        const eng::Vector3 p = self->position();
        EXPECT_EQ(std::abs(p.x - 4.05f) < 1e-3f && std::abs(p.z) < 1e-3f, c.onTheSpot) << p.x << ", " << p.z;
        agent->SetEnabled(true);
    }
}

TEST_F(StepMoverTest, ADestinationThatMovesIsSentAgainAndFollowed) {
    mover.MoveTo(target, false);
    Step();
    EXPECT_EQ(walks, 1);
    EXPECT_NEAR(agent->destination().y, 0.1f, 1e-5f) << "aimed at the floor point";
    for (int i = 0; i < 5; ++i)
        Step();
    EXPECT_EQ(walks, 1) << "a standing destination goes to the agent once";
    target->SetPosition({0, 0, 4});
    Step();
    EXPECT_EQ(walks, 2);
    EXPECT_NEAR(agent->destination().z, 4.f, 1e-5f);
    float t = 0;
    while (mover.MoveStatus() == M::Move && t < 10.f) {
        Step();
        t += 0.05f;
    }
    const eng::Vector3 p = self->position();
    EXPECT_LT(glm::length(eng::Vector2{p.x, p.z - 4.f}), 0.15f) << "it arrives where the target went";
}

TEST_F(StepMoverTest, WithoutAnAgentOrADestinationItNeverArrives) {
    mover.MoveTo(nullptr, true);
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(mover.Update(*self, agent, 0.05f, timer).arrived);
    }
    mover.MoveTo(target, true);
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(mover.Update(*self, nullptr, 0.05f, timer).arrived);
    }
    EXPECT_EQ(mover.MoveStatus(), M::Move);
    mover.Reset(agent);
    EXPECT_EQ(mover.MoveStatus(), M::None);
    EXPECT_EQ(mover.MoveDestination(), nullptr);
    EXPECT_TRUE(mover.LookForwardOnArrival());
}

}  // namespace
}  // namespace cafe
