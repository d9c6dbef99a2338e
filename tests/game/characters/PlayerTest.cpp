/*
 * Checks the player's walking, looking, automatic turns and aim timing by driving it with
 * simulated touches and stepping frames. Most tests build a player, enable its input, let frames
 * pass and compare positions, angles or targets with worked-out values. Speeds and durations rest
 * on a frame of a sixtieth of a second, so frame counts stand for time. A second fixture adds a
 * baked navigation mesh with a wall, to compare walking by agent with walking by character
 * controller.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PlayerFixture.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace cafe {
namespace {

using test::BuildTestPlayer;
using test::PlayerOptions;

class PlayerTest : public test::PlayerTestBase {
protected:
    static void Floor() {
        auto* floor = eng::GameObject::Create("Floor")->AddComponent<eng::BoxCollider>();
        // A slab 0.2 thick centred at y = -0.1 has its top at y = 0, where the player's feet
        // start.
        floor->SetSize({40, 0.2f, 40});
        floor->transform()->SetPosition({0, -0.1f, 0});
        eng::Physics::SyncTransforms();
    }
    // Read from the transform, a left turn comes back as a positive angle: -40 reads as 320.
    // TargetRotateH keeps the sign.
    static float Yaw(const VQPfCharacterPlayer* p) { return p->transform()->eulerAngles().y; }
};

TEST_F(PlayerTest, SpeedRisesInThousandthsAndNeverFalls) {
    Floor();
    auto parts = BuildTestPlayer();
    parts.player->EnableInput(true);
    std::vector<float> speeds;
    for (int i = 0; i < 90; ++i) {
        Frame();
        speeds.push_back(parts.player->CurrentSpeed());
    }
    // 5 x clamp01(10 / 60), rounded to thousandths.
    EXPECT_FLOAT_EQ(speeds.front(), 0.833f);
    for (size_t i = 0; i < speeds.size(); ++i) {
        // A value rounded to thousandths should be a whole number once multiplied by 1000; the
        // small tolerance takes up float error, since 0.833 has no exact binary form.
        const float thousandths = speeds[i] * 1000.f;
        EXPECT_NEAR(thousandths, std::round(thousandths), 1e-2f) << i;
        if (i > 0) {
            EXPECT_GE(speeds[i], speeds[i - 1]) << i;
        }
    }
    // Rounding holds it a hair under the top speed at 60 frames a second.
    EXPECT_NEAR(speeds.back(), 5.f, 0.003f);
    const float top = speeds.back();
    // Walking and stopping must not disturb the speed already reached, so it is compared with the
    // value from before the stick was touched.
    HoldStick({0, 1});
    ReleaseStick();
    Frames(10);
    EXPECT_FLOAT_EQ(parts.player->CurrentSpeed(), top);
}

TEST_F(PlayerTest, FullDeflectionAtTopSpeedWalksAboutThreePointFiveFourMetresASecond) {
    Floor();
    auto parts = BuildTestPlayer();
    parts.player->EnableInput(true);
    Frames(90);  // at rest: up to top speed, and the gravity term keeps it on the floor
    const eng::Vector3 rest = parts.player->GetPosition();
    EXPECT_NEAR(rest.y, 0.f, 0.1f);
    HoldStick({0, 1});
    // Taken after HoldStick has run its two frames, so only the 60 frames that follow are
    // measured.
    const eng::Vector3 start = parts.player->GetPosition();
    Frames(60);
    const eng::Vector3 end = parts.player->GetPosition();
    // One second at 0.70710653 x 5 gives about 3.54 metres, all of it along +Z because the player
    // has not turned.
    EXPECT_NEAR(end.z - start.z, 0.70710653f * 5.f, 0.03f);
    EXPECT_NEAR(end.x - start.x, 0.f, 1e-3f);
    ReleaseStick();
}

TEST_F(PlayerTest, ControlsOffOrNoControllerMeansNoWalking) {
    Floor();
    auto parts = BuildTestPlayer();  // input stays off until asked
    HoldStick({0, 1});
    Frames(30);
    EXPECT_NEAR(parts.player->GetPosition().z, 0.f, 1e-4f);
    ReleaseStick();

    PlayerOptions noController;
    noController.controller = false;
    noController.agent = true;
    // Placed five units aside so the two players do not stand in each other; z still starts at 0,
    // which the last check relies on.
    noController.position = {5, 0, 0};
    auto bare = BuildTestPlayer(noController);
    bare.player->EnableInput(true);
    EXPECT_EQ(bare.player->NavAgent(), nullptr);  // never looked up without a controller
    HoldStick({0, 1});
    Frames(30);
    EXPECT_NEAR(bare.player->GetPosition().z, 0.f, 1e-4f);
}

TEST_F(PlayerTest, LookRangeFollowsThePitchLimitsAndTheLookAtDepth) {
    struct Case {
        float depth, min, max, speed;
    };
    // At depth 1 the limits equal the tangents of 45 and 60 degrees, -1 and 1.7320508. The speed
    // is ten times the range over 105: 10 x 2.7320508 / 105, about 0.26. Depth 2 doubles all
    // three.
    const std::vector<Case> cases = {
        {1.f, -1.f, 1.7320508f, 10.f * 2.7320508f / 105.f},
        {2.f, -2.f, 3.4641016f, 10.f * 2.f * 2.7320508f / 105.f},
        {0.f, 0.f, 0.f, 1.f},  // a look-at point not in front leaves the range empty
    };
    for (const Case& c : cases) {
        PlayerOptions o;
        o.lookAtDepth = c.depth;
        auto parts = BuildTestPlayer(o);
        EXPECT_NEAR(parts.player->CameraLookAtMinPos(), c.min, 1e-5f) << c.depth;
        EXPECT_NEAR(parts.player->CameraLookAtMaxPos(), c.max, 1e-5f) << c.depth;
        EXPECT_NEAR(parts.player->CameraLookAtMoveSpeed(), c.speed, 1e-5f) << c.depth;
        eng::Object::Destroy(parts.player->gameObject());
    }
}

TEST_F(PlayerTest, SetHorizontalRotateAngleWrapsOnceAndTurnsAtOnce) {
    auto parts = BuildTestPlayer();
    // 400 - 360 = 40, and further down -400 + 360 = -40. No frame runs before the yaw is read, so
    // the body has to turn inside the call.
    parts.player->SetHorizontalRotateAngle(400.f);
    EXPECT_FLOAT_EQ(parts.player->TargetRotateH(), 40.f);
    EXPECT_NEAR(Yaw(parts.player), 40.f, 1e-3f);
    parts.player->SetHorizontalRotateAngle(-400.f);
    EXPECT_FLOAT_EQ(parts.player->TargetRotateH(), -40.f);
    EXPECT_NEAR(Yaw(parts.player), 320.f, 1e-3f);
}

TEST_F(PlayerTest, LookDragsTurnTheBodyAndTiltTheLookAtWithinRange) {
    auto parts = BuildTestPlayer();
    parts.player->EnableInput(true);
    Frame();
    // 200 px x 0.0075 x 3 (sensitivity 0.5) x 10 degrees = 45 degrees to the right.
    LookDrag(200, 0);
    // The target jumps to its full value with the drag, while the body follows over the next
    // frames; that is why the yaw is checked only after 60 of them.
    EXPECT_NEAR(parts.player->TargetRotateH(), 45.f, 1e-3f);
    Frames(60);
    EXPECT_NEAR(Yaw(parts.player), 45.f, 1e-4f);  // snapped once within a tenth of a degree
    // Up far past the top of the range: the pitch target stops at its top.
    LookDrag(0, 3000);
    EXPECT_FLOAT_EQ(parts.player->TargetCameraLookAtPos(), parts.player->CameraLookAtMaxPos());
    Frames(60);
    EXPECT_NEAR(parts.player->CameraLookAt()->localPosition().y, parts.player->CameraLookAtMaxPos(), 1e-3f);
    // Twice the earlier distance the other way, enough to cross the whole range from its top and
    // be stopped at the bottom.
    LookDrag(0, -6000);
    EXPECT_FLOAT_EQ(parts.player->TargetCameraLookAtPos(), parts.player->CameraLookAtMinPos());
}

TEST_F(PlayerTest, AutomaticTurnsLastByTheirAngleIgnoreDragsAndKeepTheirYaw) {
    struct Case {
        float degrees, duration;
    };
    // Duration does not grow in step with the angle: 120 degrees takes only twice as long as 30,
    // and a turn of 3 degrees still lasts 0.15 s.
    for (Case c : {Case{30.f, 1.f / 3.f}, Case{120.f, 2.f / 3.f}, Case{3.f, 0.15f}}) {
        auto parts = BuildTestPlayer();
        parts.player->EnableInput(true);
        parts.player->SetHorizontalRotateAngle(0.f);
        Frame();
        const float rad = c.degrees * 3.14159265f / 180.f;
        auto* target = eng::GameObject::Create("Target")->transform();
        // Puts the target on a circle of radius 10 around the player, measured from +Z towards +X.
        // For 30 degrees that is x = 5, z = 8.66. Its height of 3 does not show in the result,
        // since the pitch is expected in the middle of its range.
        target->SetPosition({10.f * std::sin(rad), 3.f, 10.f * std::cos(rad)});
        parts.player->TryToShowCameraAtTarget(target);
        EXPECT_NEAR(parts.player->SimulateInputDuration(), c.duration, 1e-4f) << c.degrees;
        const float t0 = eng::Time::time();
        // The drag takes three frames, 0.05 s, so it falls wholly inside even the shortest turn.
        LookDrag(300, 300);  // ignored while the turn runs
        // The cap of 200 frames turns a turn that never ends into a failed check instead of a
        // hang.
        for (int i = 0; i < 200 && parts.player->IsSimulatingInput(); ++i) Frame();
        const float elapsed = eng::Time::time() - t0;
        EXPECT_GE(elapsed, c.duration - 1e-4f) << c.degrees;
        // The end is noticed only at a frame boundary, so the measured time may run over by up to
        // one frame.
        EXPECT_LT(elapsed, c.duration + 1.f / 60.f) << c.degrees;
        EXPECT_NEAR(parts.player->TargetRotateH(), c.degrees, 1e-2f) << c.degrees;
        // At the default depth this is (-1 + 1.7320508) / 2, about 0.366.
        const float middle = (parts.player->CameraLookAtMinPos() + parts.player->CameraLookAtMaxPos()) / 2;
        EXPECT_NEAR(parts.player->TargetCameraLookAtPos(), middle, 1e-5f) << c.degrees;
        Frames(30);  // nothing pulls the view back
        EXPECT_NEAR(Yaw(parts.player), c.degrees, 1e-2f) << c.degrees;
        eng::Object::Destroy(parts.player->gameObject());
        eng::Object::Destroy(target->gameObject());
    }
}

TEST_F(PlayerTest, ControlsThatOutliveThePlayerCallNothingOfIt) {
    auto parts = BuildTestPlayer();
    parts.player->EnableInput(true);
    Frame();
    // The reference tests false once the player is destroyed, which the raw pointer in parts
    // cannot show.
    const eng::Ref<VQPfCharacterPlayer> player(parts.player);
    eng::Object::Destroy(parts.player->gameObject());
    Frame();
    ASSERT_FALSE(player) << "the player is gone before the controls report";
    // The controls still take the drag and report it; nothing of the dead player is called.
    const eng::Vector2 from{1400, 500};
    test::TouchDown(1, from);
    Frame();
    test::TouchMove(1, from + eng::Vector2{100, 100});
    Frame();
    EXPECT_TRUE(parts.controls->IsTracking());
    // A non-zero axis proves that the controls really processed the drag, so the test does not
    // pass merely because nothing happened.
    EXPECT_NE(parts.controls->GetRotationAxisHorizontal(), 0.f);
    test::TouchUp(1, from + eng::Vector2{100, 100});
    Frame();
    EXPECT_FALSE(parts.controls->IsTracking());
}

TEST_F(PlayerTest, AimChecksRunEveryThreeQuartersOfATenthOfGameTime) {
    auto parts = BuildTestPlayer();
    std::vector<float> checks;
    float last = parts.player->LastCheckTimeAiming();
    for (int i = 0; i < 60; ++i) {
        Frame();
        // The player is polled each frame, and a changed timestamp marks a new check.
        if (parts.player->LastCheckTimeAiming() != last) {
            last = parts.player->LastCheckTimeAiming();
            checks.push_back(last);
        }
    }
    ASSERT_GE(checks.size(), 5u);
    for (size_t i = 1; i < checks.size(); ++i) {
        // At 60 frames a second 0.075 s is 4.5 frames, so a check falls due on the fifth, about
        // 0.083 s after the last. The upper bound allows for that wait of less than a frame.
        EXPECT_GE(checks[i] - checks[i - 1], 0.075f - 1e-5f);
        EXPECT_LT(checks[i] - checks[i - 1], 0.075f + 1.f / 60.f);
    }
    eng::Time::SetTimeScale(0.f);
    Frames(20);
    // With game time stopped no check may run, however many frames pass.
    EXPECT_EQ(parts.player->LastCheckTimeAiming(), last);
    eng::Time::SetTimeScale(1.f);
}

}  // namespace
}  // namespace cafe

namespace cafe {
namespace {

// A floor with a wall across +Z whose near face stands at z = 4, baked into a Recast mesh.
class PlayerOnMeshTest : public test::PlayerTestBase {
protected:
    static constexpr float kWallFace = 4.f;
    void SetUp() override {
        PlayerTestBase::SetUp();
        Block("Floor", {0, -0.1f, 0}, {20, 0.2f, 20}, 0);
        // Centred at z = 4.2 and 0.4 deep, so the near face lies exactly at kWallFace. The area
        // differs from the floor's 0.
        Block("Wall", {0, 1.5f, kWallFace + 0.2f}, {20, 3, 0.4f}, 1);
        auto* surface = eng::GameObject::Create("Surface")->AddComponent<eng::NavMeshSurface>();
        // Radius and height match those BuildTestPlayer gives its agent, so the mesh keeps the
        // distance from the wall that this body needs.
        surface->settings().agentRadius = 0.3f;
        surface->settings().agentHeight = 1.8f;
        surface->settings().agentClimb = 0.3f;
        // A fatal failure in SetUp skips the test body, so no walking test runs without a mesh.
        ASSERT_TRUE(surface->BuildNavMesh());
        eng::Physics::SyncTransforms();
    }
    static void Block(const char* name, eng::Vector3 centre, eng::Vector3 size, int area) {
        auto* go = eng::GameObject::Create(name);
        go->transform()->SetPosition(centre);
        go->AddComponent<eng::BoxCollider>()->SetSize(size);
        auto* source = go->AddComponent<eng::NavMeshSource>();
        // The mesh is baked from the box collider added just above, so walking surface and physics
        // share one shape.
        source->SetGeometry(eng::NavMeshSource::Geometry::Colliders);
        source->SetArea(area);
    }
    // Waits at rest until top speed, then holds the stick forward for `seconds`.
    static eng::Vector3 WalkForward(VQPfCharacterPlayer* player, float seconds) {
        player->EnableInput(true);
        Frames(90);
        HoldStick({0, 1});
        const eng::Vector3 start = player->GetPosition();
        // Adding a half before the cut to int rounds to the nearest frame: 2 seconds become 120
        // frames.
        Frames(int(seconds * 60.f + 0.5f));
        ReleaseStick();
        return player->GetPosition() - start;
    }
};

TEST_F(PlayerOnMeshTest, AgentWalksSevenMetresInTwoSecondsAndStopsAtTheMeshEdge) {
    PlayerOptions o;
    o.agent = true;
    o.moveByNavMesh = true;
    o.position = {0, 0, -6};
    auto parts = BuildTestPlayer(o);
    Frame();
    ASSERT_TRUE(parts.player->NavAgent()->isOnNavMesh());
    // The two ways of moving exclude each other: with the agent in charge the character controller
    // is off. The next test checks the reverse.
    EXPECT_FALSE(parts.player->CharacterController()->enabled());
    const eng::Vector3 moved = WalkForward(parts.player, 2.f);
    // About 7.07 metres from z = -6 ends near z = 1.1, well short of the wall, so the mesh edge
    // does not cut this walk.
    EXPECT_NEAR(moved.z, 2.f * 0.70710653f * 5.f, 0.08f);
    // Three more seconds would cover over ten metres, far more than is left, so the player must
    // run into the edge.
    WalkForward(parts.player, 3.f);
    const float z = parts.player->GetPosition().z;
    EXPECT_LT(z, kWallFace - 0.2f);  // the mesh ends an agent radius before the wall
    EXPECT_GT(z, kWallFace - 0.6f);
}

TEST_F(PlayerOnMeshTest, ControllerStopsAtTheWallCollider) {
    PlayerOptions o;
    o.agent = true;
    o.moveByNavMesh = false;
    o.position = {0, 0, 0};
    auto parts = BuildTestPlayer(o);
    Frame();
    EXPECT_FALSE(parts.player->NavAgent()->enabled());
    WalkForward(parts.player, 3.f);
    const float z = parts.player->GetPosition().z;
    // Touching the wall, a body of radius 0.3 has its centre at z = 3.7. The upper bound allows a
    // centimetre beyond that and the lower one a small gap in front of the wall.
    EXPECT_LT(z, kWallFace - 0.29f);
    EXPECT_GT(z, kWallFace - 0.45f);
}

}  // namespace
}  // namespace cafe
