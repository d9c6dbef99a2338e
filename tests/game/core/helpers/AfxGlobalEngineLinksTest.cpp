// The navigation and press helpers answer from the engine's own modules: a baked mesh and the
// input layer fed by a script, the way the game meets them.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/helpers/AfxGlobal.h"
#include "support/EngineFixture.h"

namespace cafe::test {
namespace {

// Bakes a walkable square floor around the origin, reaching from -5 to 5 in x and z with its top
// at y = 0. The tests place their points relative to that.
class AfxGlobalNavMeshTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* floor = eng::GameObject::Create("Floor");
        // The box is 0.2 high, so a centre at -0.1 puts its upper face at 0.
        floor->transform()->SetPosition({0, -0.1f, 0});
        auto* src = floor->AddComponent<eng::NavMeshSource>();
        src->SetBox({10, 0.2f, 10});
        src->SetArea(eng::NavMesh::kWalkable);
        // Built last, once the floor source exists to be baked. A failed assertion in SetUp also
        // keeps the test body from running without a mesh.
        ASSERT_TRUE(eng::GameObject::Create("Surface")->AddComponent<eng::NavMeshSurface>()->BuildNavMesh());
    }
};

TEST_F(AfxGlobalNavMeshTest, SpawnChecksAndDestinationsComeFromTheBakedMesh) {
    // The first point is 0.5 above the floor and within the reach of 1. The second lies 25 units
    // beyond the edge on both axes.
    EXPECT_TRUE(AfxGlobal::NavMesh_CanSpawnAt({1, 0.5f, 1}, 1.f));
    EXPECT_FALSE(AfxGlobal::NavMesh_CanSpawnAt({30, 0, 30}, 1.f));

    eng::Vector3 hit;
    // The target floats 0.8 above the floor and the reach is 1.5, so the answer drops to the
    // surface. The margins allow for a baked mesh that does not match the box exactly.
    ASSERT_TRUE(AfxGlobal::NavMesh_GetAgentDestination({2, 0.8f, -2}, 1.5f, hit));
    EXPECT_NEAR(hit.x, 2.f, 0.2f);
    EXPECT_NEAR(hit.y, 0.f, 0.3f);
    EXPECT_NEAR(hit.z, -2.f, 0.2f);
    // Off the mesh the target itself comes back, with a no.
    EXPECT_FALSE(AfxGlobal::NavMesh_GetAgentDestination({30, 0, 30}, 1.f, hit));
    EXPECT_EQ(hit, (eng::Vector3{30, 0, 30}));
}

TEST_F(AfxGlobalNavMeshTest, SettingAnAgentPositionWarpsItOntoTheMesh) {
    auto* go = eng::GameObject::Create("Agent");
    go->transform()->SetPosition({-3, 0, -3});
    auto* agent = go->AddComponent<eng::NavMeshAgent>();
    // Gives the agent a frame at its start place before it is moved.
    Frame();
    AfxGlobal::NavMesh_SetAgentPosition(agent, {3, 0.6f, 3}, 1.f);
    // If the agent still held its old position, these frames would let it pull the object back
    // towards (-3, -3).
    Frames(3);
    const eng::Vector3 p = go->transform()->position();
    EXPECT_NEAR(p.x, 3.f, 0.2f);
    EXPECT_NEAR(p.z, 3.f, 0.2f);
    EXPECT_TRUE(agent->isOnNavMesh());
    // The agent stays there: the crowd was told, not just the transform.
    EXPECT_FALSE(agent->hasPath());
}

TEST(AfxGlobalInput, APressIsSeenOnTheFrameItArrives) {
    // These tests use no fixture, so they reset the engine themselves and shut it down at the end.
    eng::Engine::Reset();
    eng::ScriptedInput script;
    std::string error;
    ASSERT_TRUE(script.Parse("0.05 mouse-down 40 40\n0.1 mouse-up 40 40\n", &error)) << error;
    eng::ScriptedInput::Play(std::move(script));
    int pressedFrames = 0;
    int firstPressed = -1;
    // 12 steps of 1/60 s cover 0.2 s, which takes in both the press at 0.05 s and the release at
    // 0.1 s.
    for (int f = 0; f < 12; ++f) {
        eng::Engine::Instance().Step(1.0 / 60.0);
        if (AfxGlobal::InputSystem_WasPressed()) {
            ++pressedFrames;
            if (firstPressed < 0) firstPressed = f;
        }
    }
    // The button is down for several frames but counts once: the helper reports the moment of the
    // press, not the held state.
    EXPECT_EQ(pressedFrames, 1);
    // Three steps add up to 0.05 s, so index 2 is the earliest frame that can see the press. A
    // press that was missed leaves -1 and fails here too.
    EXPECT_GE(firstPressed, 2);
    eng::ScriptedInput::Stop();
    eng::Engine::Shutdown();
}

TEST(AfxGlobalRigidbodyTest, StoppingABodyZeroesItsMotionUnlessItIsKinematic) {
    eng::Engine::Reset();
    auto* go = eng::GameObject::Create("Crate");
    go->AddComponent<eng::BoxCollider>();
    auto* body = go->AddComponent<eng::Rigidbody>();
    // Without gravity only the set velocity moves the body, and nothing speeds it up again in the
    // step after the stop.
    body->SetUseGravity(false);
    body->SetVelocity({1, 2, 3});
    body->SetAngularVelocity({0, 4, 0});
    eng::Engine::Instance().Step(1.0 / 60.0);
    // The set velocity has a length of about 3.74. Being above 1 proves there is motion to stop
    // and leaves room for some damping.
    ASSERT_GT(eng::Math::Magnitude(body->velocity()), 1.f);
    AfxGlobal::StopRigidbody(body);
    EXPECT_EQ(body->velocity(), eng::Vector3(0));
    EXPECT_EQ(body->angularVelocity(), eng::Vector3(0));
    eng::Engine::Instance().Step(1.0 / 60.0);
    EXPECT_EQ(body->velocity(), eng::Vector3(0));

    body->SetVelocity({1, 0, 0});
    // From here the stop must leave the kinematic flag alone; the null call after it must simply
    // return.
    body->SetIsKinematic(true);
    AfxGlobal::StopRigidbody(body);
    EXPECT_TRUE(body->isKinematic());
    AfxGlobal::StopRigidbody(nullptr);
    eng::Engine::Shutdown();
}

}  // namespace
}  // namespace cafe::test
