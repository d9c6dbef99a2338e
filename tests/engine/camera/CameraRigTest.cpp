/*
 * Checks how the picture's viewpoint is chosen and moved. In the rig tests a CameraBrain on the
 * main camera picks among the enabled virtual cameras by priority, then by latest activation, and
 * cuts or blends to the winner as frames run. The free look tests ask the rig for its state
 * directly after setting axes, targets and orbits, without running a frame. The spline and debug
 * shape tests stand apart from both. Tests outside the fixture that create objects reset the
 * engine first and shut it down at the end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/DebugDraw.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/camera/SplinePath.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

namespace eng::test {
namespace {

// Gives each test a tagged main camera with its brain on the same object, but no virtual camera,
// so the first one a test adds is also the first to go live.
class CameraRigTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* go = GameObject::Create("Main");
        go->SetTag("MainCamera");
        camera = go->AddComponent<Camera>();
        brain = go->AddComponent<CameraBrain>();
    }
    // Each call also activates a new camera. Among equal priorities the order of the calls
    // therefore decides which one wins.
    static VirtualCamera* Virtual(Vector3 pos, int priority, float fov = 60.f) {
        auto* go = GameObject::Create("vcam");
        go->transform()->SetPosition(pos);
        auto* v = go->AddComponent<VirtualCamera>();
        v->SetPriority(priority);
        v->SetFieldOfView(fov);
        return v;
    }
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(CameraRigTest, BlendIsHalfWayAtHalfTheBlendTime) {
    auto* a = Virtual({0, 0, 0}, 10, 40);
    Frame();
    EXPECT_EQ(brain->activeVirtualCamera(), a);
    EXPECT_EQ(camera->transform()->position(), (Vector3{0, 0, 0}));  // the first camera is a cut
    // Created only after a has gone live. Had both existed at the first frame, the brain would
    // have cut straight to b and there would be no blend to measure.
    auto* b = Virtual({10, 0, 0}, 20, 60);
    Frame();
    EXPECT_EQ(brain->activeVirtualCamera(), b);
    EXPECT_TRUE(brain->isBlending());
    // The frame that noticed b starts the blend at zero. 30 frames of 1/60 s reach the middle of
    // the curve, so x is halfway from 0 to 10 and the field of view halfway from 40 to 60.
    Frames(30);  // 0.5 s of the default 1 s ease-in-out
    EXPECT_NEAR(camera->transform()->position().x, 5.f, 1e-3f);
    EXPECT_NEAR(camera->fieldOfView(), 50.f, 1e-3f);
    // Adds up to 61 frames, one more than the full second, so rounding in the summed time cannot
    // leave the blend just short of its end.
    Frames(31);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_NEAR(camera->transform()->position().x, 10.f, 1e-4f);
}

TEST_F(CameraRigTest, CutsAndOneOffBlendsOverrideTheDefault) {
    Virtual({0, 0, 0}, 10);
    Frame();
    // Must be set before the frame in which the brain sees the switch. The duration of 1 has no
    // effect on a cut.
    brain->SetNextBlend({CameraBlendDefinition::Style::Cut, 1});
    auto* b = Virtual({10, 0, 0}, 20);
    Frame();
    EXPECT_FALSE(brain->isBlending());
    EXPECT_NEAR(camera->transform()->position().x, 10.f, 1e-4f);
    // The override was for one switch: lowering b blends back by the default.
    b->SetPriority(0);
    Frame();
    EXPECT_TRUE(brain->isBlending());
}

TEST_F(CameraRigTest, EqualPrioritiesGoToTheMostRecentlyActivated) {
    auto* a = Virtual({0, 0, 0}, 20);
    auto* b = Virtual({1, 0, 0}, 20);
    Frame();
    EXPECT_EQ(brain->activeVirtualCamera(), b);
    // Makes a the latest activated without touching its priority, which is enough to overtake b at
    // the same 20.
    a->Prioritize();
    Frame();
    EXPECT_EQ(brain->activeVirtualCamera(), a);
    a->SetEnabled(false);
    Frame();
    EXPECT_EQ(brain->activeVirtualCamera(), b);
}

TEST_F(CameraRigTest, TheLiveCameraFollowsActivationDestructionAndAFreshEngine) {
    auto* low = Virtual({0, 0, 0}, 10);
    auto* high = Virtual({1, 0, 0}, 30);
    Frame();
    EXPECT_EQ(brain->activeVirtualCamera(), high);
    // An inactive parent takes its camera out; activating it brings the camera back.
    high->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(brain->activeVirtualCamera(), low);
    high->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(brain->activeVirtualCamera(), high);
    Object::Destroy(high->gameObject());
    Frame();
    EXPECT_EQ(brain->activeVirtualCamera(), low);
    // The destroyed camera must also leave the static list, or the brain could pick a camera that
    // no longer exists.
    EXPECT_EQ(VirtualCamera::AllEnabled().size(), 1u);

    // A new engine knows none of the old one's cameras.
    Engine::Reset();
    // The fixture's camera and brain belonged to the old engine, so from here on the test works
    // with a brain of its own.
    EXPECT_TRUE(VirtualCamera::AllEnabled().empty());
    auto* go = GameObject::Create("Main");
    auto* fresh = go->AddComponent<CameraBrain>();
    auto* only = Virtual({2, 0, 0}, 5);
    Frame();
    EXPECT_EQ(fresh->activeVirtualCamera(), only);
}

TEST_F(CameraRigTest, BlendRunsOnGameTime) {
    Virtual({0, 0, 0}, 10);
    Frame();
    Virtual({10, 0, 0}, 20);
    Frame();
    // At scale 0 the 60 frames add no game time, so the blend neither moves nor ends.
    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_TRUE(brain->isBlending());
    EXPECT_NEAR(camera->transform()->position().x, 0.f, 1e-4f);
}

TEST_F(CameraRigTest, FollowAndLookAtTargetsPlaceTheCamera) {
    auto* target = GameObject::Create("target")->transform();
    target->SetPosition({3, 0, 3});
    auto* v = Virtual({0, 0, 0}, 10);
    v->SetFollow(target);
    v->SetFollowOffset({0, 5, -5});
    v->SetLookAt(target);
    Frame();
    // The offset is added to the target's position: (3,0,3) + (0,5,-5) = (3,5,-2).
    EXPECT_EQ(camera->transform()->position(), (Vector3{3, 5, -2}));
    Vector3 f = camera->transform()->forward();
    EXPECT_NEAR(f.y, -f.z, 1e-4f);  // looking down at 45 degrees
    // The check before this one also holds for a camera facing exactly away from the target, so
    // the sign has to be tested too.
    EXPECT_GT(f.z, 0.f);
}

TEST(FreeLookTest, AxesMoveAlongTheThreeOrbits) {
    Engine::Reset();
    auto* target = GameObject::Create("target")->transform();
    target->SetPosition({0, 2, 0});
    auto* rig = GameObject::Create("rig")->AddComponent<FreeLookCamera>();
    rig->SetLookAt(target);
    rig->SetOrbit(0, {12, 22});
    rig->SetOrbit(1, {6, 38});
    rig->SetOrbit(2, {1, 22});
    struct Case {
        float y;
        float height, radius;
    };
    // The vertical axis runs from 1 on the first orbit through 0.5 on the second to 0 on the
    // third.
    for (Case c : {Case{1.f, 12, 22}, Case{0.5f, 6, 38}, Case{0.f, 1, 22}}) {
        rig->SetYAxisValue(c.y);
        Vector3 o = rig->OrbitOffset(0, c.y);
        EXPECT_NEAR(o.y, c.height, 1e-4f) << c.y;
        // At a horizontal angle of 0 the camera stands behind the target on -Z, so the radius is
        // the negated z.
        EXPECT_NEAR(-o.z, c.radius, 1e-4f) << c.y;
    }
    // Between orbits the curve stays within them; the horizontal axis turns around the target.
    Vector3 mid = rig->OrbitOffset(0, 0.75f);
    EXPECT_GT(mid.y, 6.f);
    EXPECT_LT(mid.y, 12.f);
    Vector3 side = rig->OrbitOffset(90, 0.5f);
    EXPECT_NEAR(side.x, -38.f, 1e-3f);  // turned a quarter: from -Z round to -X
    // The horizontal axis wraps round a full turn: 370 becomes 10.
    rig->SetXAxisValue(370);
    EXPECT_NEAR(rig->xAxisValue(), 10.f, 1e-4f);
    rig->SetYAxisValue(0.5f);
    rig->SetXAxisValue(0);
    CameraState s = rig->State();
    // The orbit is measured from the target: its height of 2 plus the middle orbit's 6.
    EXPECT_NEAR(s.position.y, 8.f, 1e-4f);
    EXPECT_GT(Math::Dot(Math::Rotate(s.rotation, Math::Forward), Math::Normalize(target->position() - s.position)), 0.9999f);
    Engine::Shutdown();
}

TEST(FreeLookTest, AViewLockedToItsTargetKeepsItsSideWhenTheTargetTurns) {
    Engine::Reset();
    auto* target = GameObject::Create("target")->transform();
    auto* rig = GameObject::Create("rig")->AddComponent<FreeLookCamera>();
    rig->SetLookAt(target);
    rig->SetFollow(target);
    rig->SetYAxisValue(0.5f);
    rig->SetXAxisValue(180);  // in front of the target, on its own +Z side
    // Read from the rig's own default orbit, so the expected positions hold whatever that radius
    // is.
    const float r = rig->orbits()[1].radius;
    struct Case {
        float yaw;
        FreeLookCamera::BindingMode mode;
        float x, z;
    };
    using B = FreeLookCamera::BindingMode;
    // In world space the yaw changes nothing and the camera stays at +Z. Locked to the target, it
    // turns along: a yaw of 90 carries +Z to +X, giving (r, 0), and 180 carries it to -Z, giving
    // (0, -r).
    for (Case c : {Case{0, B::WorldSpace, 0, r}, Case{90, B::WorldSpace, 0, r}, Case{0, B::LockToTargetWithWorldUp, 0, r},
                   Case{90, B::LockToTargetWithWorldUp, r, 0}, Case{180, B::LockToTargetWithWorldUp, 0, -r}}) {
        // Pitch and roll of the target do not tip the orbit.
        target->SetEulerAngles({20, c.yaw, 10});
        rig->SetBindingMode(c.mode);
        const Vector3 p = rig->State().position;
        EXPECT_NEAR(p.x, c.x, 1e-3f) << c.yaw << " " << int(c.mode);
        EXPECT_NEAR(p.z, c.z, 1e-3f) << c.yaw << " " << int(c.mode);
        EXPECT_NEAR(p.y, rig->orbits()[1].height, 1e-3f);
    }
    Engine::Shutdown();
}

TEST(FreeLookTest, CameraPositionOverridesTheOrbitsButKeepsFacingTheTarget) {
    Engine::Reset();
    auto* target = GameObject::Create("target")->transform();
    target->SetPosition({0, 2, 0});
    auto* rig = GameObject::Create("rig")->AddComponent<FreeLookCamera>();
    rig->SetLookAt(target);
    rig->SetCameraPosition({5, 2, 0});
    CameraState s = rig->State();
    EXPECT_NEAR(Math::Distance(s.position, {5, 2, 0}), 0.f, 1e-5f);
    Vector3 f = Math::Rotate(s.rotation, Math::Forward);
    EXPECT_NEAR(f.x, -1.f, 1e-4f);  // towards the target
    rig->SetCameraPosition({NAN, 0, 0});  // refused: the last good one stays
    EXPECT_NEAR(rig->cameraPosition()->x, 5.f, 1e-6f);
    // Cloned while the override is set, to show that the copy takes it along. Only afterwards is
    // it cleared on the original.
    auto* copy = Instantiate(rig->gameObject(), nullptr)->GetComponent<FreeLookCamera>();
    ASSERT_TRUE(copy->cameraPosition());
    rig->ClearCameraPosition();
    EXPECT_NEAR(rig->State().position.z, -rig->orbits()[1].radius, 1e-4f);  // back on the middle orbit
    Engine::Shutdown();
}

TEST(SplineTest, PointAtHalfTheLengthAndClampedEnds) {
    Engine::Reset();
    auto* go = GameObject::Create("lane");
    go->transform()->SetPosition({0, 0, 100});
    auto* spline = go->AddComponent<SplinePath>();
    // A symmetric arch: the middle of its length is its apex.
    spline->SetPoints({{0, 0, 0}, {5, 0, 5}, {10, 0, 0}});
    float len = spline->length();
    // The two straight chords measure 2 * sqrt(50), about 14.14, and a curve through the same
    // points cannot be shorter. The 0.5 is slack for a length that is measured approximately.
    EXPECT_GT(len, 2 * std::sqrt(50.f) - 0.5f);
    Vector3 mid = spline->GetPointAtDistance(len * 0.5f);
    EXPECT_NEAR(mid.x, 5.f, 0.02f);
    // Points are given in local space: the apex at z = 5 plus the object's 100.
    EXPECT_NEAR(mid.z, 105.f, 0.02f);
    EXPECT_NEAR(spline->GetDirectionAtDistance(len * 0.5f).x, 1.f, 1e-3f);
    // A distance before the start gives the first point, and one past the end gives the last.
    EXPECT_EQ(spline->GetPointAtDistance(-3), (Vector3{0, 0, 100}));
    EXPECT_NEAR(spline->GetPointAtDistance(len + 5).x, 10.f, 1e-4f);
    // A straight line: exact distances.
    spline->SetPoints({{0, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(spline->length(), 10.f, 1e-3f);
    EXPECT_NEAR(spline->GetPointAtDistance(2.5f).x, 2.5f, 0.01f);
    // Moving the object moves the path.
    go->transform()->SetPosition({0, 0, 0});
    EXPECT_NEAR(spline->startPoint().z, 0.f, 1e-5f);
    EXPECT_NEAR(spline->startDirection().x, 1.f, 1e-5f);
    Engine::Shutdown();
}

TEST(DebugDrawTest, ShapesLiveForTheirDuration) {
    // Release builds keep debug shapes off unless asked.
    const bool wasEnabled = DebugDraw::enabled();
    DebugDraw::SetEnabled(true);
    DebugDraw::Clear();
    DebugDraw::DrawLine({0, 0, 0}, {1, 0, 0});
    DebugDraw::DrawBox({0, 0, 0}, {1, 1, 1}, Quaternion{1, 0, 0, 0}, Color::Red(), 0.5f);
    EXPECT_EQ(DebugDraw::lines().size(), 1u);
    // The line was drawn without a duration and goes at the first frame end. The box has 0.5 -
    // 0.25 = 0.25 s left and goes at the second, when nothing remains.
    DebugDraw::EndFrame(0.25f);
    EXPECT_TRUE(DebugDraw::lines().empty());
    EXPECT_EQ(DebugDraw::boxes().size(), 1u);
    DebugDraw::EndFrame(0.25f);
    EXPECT_TRUE(DebugDraw::boxes().empty());
    DebugDraw::SetEnabled(wasEnabled);
}

}  // namespace
}  // namespace eng::test
