/*
 * Tests three ways of steering the cameras: a manager that ranks them by priority and sets the
 * brain's blend, a changer that switches camera objects on and off and moves their shared look-at
 * anchor, and presets that write lens, axis, orbit and position values into a free-look camera.
 * The fixtures build on one another, starting from a main camera with a brain. Moves advance only
 * when a test runs frames, so the frame times given are the exact time that passes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "game/characters/camera/ControllerCameraChanger.h"
#include "game/characters/camera/ControllerCameraManager.h"
#include "game/characters/camera/VQCMHandlerFreeLook.h"
#include "support/EngineFixture.h"

// Hands the changer its cameras and anchor. Call it while the changer's object is inactive,
// because the changer sets itself up from these fields when it wakes.
template <>
struct eng::Designer<struct CamerasTestTag> {
    static void Rig(cafe::ControllerCameraChanger& c, eng::FreeLookCamera* start, eng::FreeLookCamera* play,
                    eng::FreeLookCamera* custom, eng::Transform* parent, eng::Transform* object) {
        c._camLevelStart = start;
        c._camCharacterPlay = play;
        c._camCharacterCustom = custom;
        c._virtualCameraLookAtParent = parent;
        c._virtualCameraLookAtObject = object;
    }
};

namespace cafe {
namespace {

using Style = eng::CameraBlendDefinition::Style;
using Designer = eng::Designer<CamerasTestTag>;

class CamerasTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* main = eng::GameObject::Create("Main Camera");
        main->SetTag("MainCamera");
        main->AddComponent<eng::Camera>();
        brain = main->AddComponent<eng::CameraBrain>();
        // The baseline that the blend test expects to get back once an override ends.
        brain->SetDefaultBlend({Style::EaseInOut, 1.f});
    }
    static eng::FreeLookCamera* FreeLook(const char* name, eng::Transform* lookAt = nullptr) {
        auto* c = eng::GameObject::Create(name)->AddComponent<eng::FreeLookCamera>();
        c->SetLookAt(lookAt);
        return c;
    }
    eng::CameraBrain* brain = nullptr;
};

TEST_F(CamerasTest, ManagerRaisesTheNewCameraAndLowersThePreviousOne) {
    ControllerCameraManager* manager = eng::GameObject::Create("M")->AddComponent<ControllerCameraManager>();
    eng::VirtualCamera* a = FreeLook("a");
    eng::VirtualCamera* b = FreeLook("b");
    // Both start at 0, so a 10 or 20 in a later step can only have come from the manager.
    a->SetPriority(0);
    b->SetPriority(0);
    struct Step {
        eng::VirtualCamera* activate;
        int a, b;
    };
    // The active camera gets 20 and the one it replaces drops to 10. A camera never activated
    // keeps its own value, which is why b is still 0 after the first step. Activating b twice has
    // to lower before it raises, or b would end at 10.
    const std::vector<Step> steps = {
        {a, 20, 0}, {b, 10, 20}, {nullptr, 10, 10},  // none lowers the previous and raises nothing
        {b, 10, 20}, {b, 10, 20},                    // the same camera twice stays at 20
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        manager->ActivateNewCamera(steps[i].activate);
        EXPECT_EQ(a->priority(), steps[i].a) << "step " << i;
        EXPECT_EQ(b->priority(), steps[i].b) << "step " << i;
    }
}

TEST_F(CamerasTest, ManagerOverridesTheBlendOnlyWhenAsked) {
    ControllerCameraManager* manager = eng::GameObject::Create("M")->AddComponent<ControllerCameraManager>();
    eng::VirtualCamera* a = FreeLook("a");
    // The style and time are passed but the flag is false, so the brain's blend must not change.
    manager->ActivateNewCamera(a, false, Style::EaseIn, 0.5f);
    EXPECT_EQ(brain->defaultBlend().style, Style::EaseInOut);
    manager->ActivateNewCamera(a, true, Style::EaseIn, 0.5f);
    EXPECT_EQ(brain->defaultBlend().style, Style::EaseIn);
    EXPECT_FLOAT_EQ(brain->defaultBlend().time, 0.5f);
    EXPECT_EQ(a->priority(), 20);
    // An override lasts for one activation only, so the manager has to keep the brain's first
    // blend to restore it here.
    manager->ActivateNewCamera(a);  // back to the blend the brain had at first
    EXPECT_EQ(brain->defaultBlend().style, Style::EaseInOut);
    EXPECT_FLOAT_EQ(brain->defaultBlend().time, 1.f);
}

class ChangerTest : public CamerasTest {
protected:
    void SetUp() override {
        CamerasTest::SetUp();
        parent = eng::GameObject::Create("LookAtParent")->transform();
        // The look-at object is a child of the parent. The changer moves the parent, and the
        // object that the cameras look at is carried along.
        object = eng::GameObject::Create("LookAt", parent)->transform();
        start = FreeLook("start", object);
        play = FreeLook("play", object);
        custom = FreeLook("custom", object);
        auto* go = eng::GameObject::Create("Changer");
        // Kept inactive until the fields are set, since waking is when the changer switches off
        // all but the play camera.
        go->SetActive(false);
        changer = go->AddComponent<ControllerCameraChanger>();
        Designer::Rig(*changer, start, play, custom, parent, object);
        go->SetActive(true);
    }
    eng::Transform* parent = nullptr;
    eng::Transform* object = nullptr;
    eng::FreeLookCamera *start = nullptr, *play = nullptr, *custom = nullptr;
    ControllerCameraChanger* changer = nullptr;
};

TEST_F(ChangerTest, CreationLeavesOnlyThePlayCameraOnAndSwitchesOneAtATime) {
    EXPECT_FALSE(start->gameObject()->activeSelf());
    EXPECT_TRUE(play->gameObject()->activeSelf());
    EXPECT_FALSE(custom->gameObject()->activeSelf());
    changer->SetActiveCameraLevelStart();
    EXPECT_TRUE(start->gameObject()->activeSelf());
    EXPECT_FALSE(play->gameObject()->activeSelf());
    changer->SetActiveCameraAllOff();
    EXPECT_FALSE(start->gameObject()->activeSelf());
    // A camera from outside the rig's three can be made the active one too.
    auto* other = FreeLook("other");
    changer->OverrideVirtualCamera(other);
    EXPECT_EQ(changer->ActiveCamera(), other);

    VQCMHandlerFreeLook* preset = eng::GameObject::Create("Preset")->AddComponent<VQCMHandlerFreeLook>();
    preset->SetOverrideFieldOfView(true);
    preset->SetFieldOfView(33.f);
    changer->SetActiveCameraCustom(preset);
    EXPECT_TRUE(custom->gameObject()->activeSelf());
    // No frame has run since the switch, so the preset's field of view is applied at once.
    EXPECT_FLOAT_EQ(custom->fieldOfView(), 33.f);
}

TEST_F(ChangerTest, ChangerWithoutAnchorStaysInert) {
    auto* go = eng::GameObject::Create("Bare");
    go->SetActive(false);
    auto* bare = go->AddComponent<ControllerCameraChanger>();
    // The null look-at object is what makes this changer inert.
    Designer::Rig(*bare, start, play, custom, parent, nullptr);
    // The fixture's own changer turned this camera off. It is turned on again so that a working
    // changer would be noticed: it would switch the camera back off.
    start->gameObject()->SetActive(true);
    go->SetActive(true);
    bare->SetActiveCameraPlay();
    EXPECT_TRUE(start->gameObject()->activeSelf());
    EXPECT_EQ(bare->ActiveCamera(), nullptr);
}

TEST_F(ChangerTest, AnchorMovesLastAtLeastAHundredthOfASecond) {
    int done = 0;
    // The 0.001 s asked for is raised to 0.01 s, so a frame of 0.005 s gets halfway, to x = 5.
    // Without the minimum the move would be finished by then.
    changer->SetLookAtObjectPosition({10, 0, 0}, 0.001f, [&] { ++done; });
    Frame(0.005);
    EXPECT_NEAR(parent->position().x, 5.f, 1e-3f);
    EXPECT_EQ(done, 0);
    Frame(0.005);
    // Runs past the end of the move: the position stays at 10 and the callback has come just once.
    Frame(0.005);
    EXPECT_NEAR(parent->position().x, 10.f, 1e-5f);
    EXPECT_EQ(done, 1);

    // Placed at once, or refused while following: the callback comes at once.
    changer->SetLookAtObjectPosition({0, 3, 0}, 0.f, [&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_NEAR(parent->position().y, 3.f, 1e-5f);
    auto* target = eng::GameObject::Create("Target")->transform();
    target->SetPosition({0, 0, 8});
    changer->BeginFollowing(target, {0, 1, 0}, true, -1.f);  // negative dampening follows at once
    // The follow keeps control of the anchor, so this move is dropped, yet its callback still runs
    // and a caller waiting for it is not left hanging. The next frame puts the anchor at the
    // target plus the offset, (0, 1, 8).
    changer->SetLookAtObjectPosition({50, 0, 0}, 1.f, [&] { ++done; });
    EXPECT_EQ(done, 3);
    Frame();
    EXPECT_NEAR(eng::Math::Distance(parent->position(), {0, 1, 8}), 0.f, 1e-4f);

    changer->StopFollowing();
    changer->SetLookAtObjectRotation(eng::Math::Euler(0, 90, 0), 0.5f, [&] { ++done; });
    // Half of the 0.5 s has passed, so the turn stands at 45 of its 90 degrees.
    Frame(0.25);
    EXPECT_NEAR(parent->eulerAngles().y, 45.f, 0.5f);
    Frame(0.25);
    EXPECT_NEAR(eng::Math::Angle(parent->rotation(), eng::Math::Euler(0, 90, 0)), 0.f, 1e-2f);
    EXPECT_EQ(done, 4);
}

class PresetTest : public CamerasTest {
protected:
    void SetUp() override {
        CamerasTest::SetUp();
        target = eng::GameObject::Create("LookAt")->transform();
        target->SetPosition({1, 2, 3});
        // Tilted on purpose, so that a preset resetting the rotation has a visible effect.
        target->SetLocalEulerAngles({10, 20, 0});
        camera = FreeLook("cam", target);
        camera->SetFieldOfView(60.f);
        camera->SetXAxisValue(15.f);
        camera->SetYAxisValue(0.2f);
        preset = eng::GameObject::Create("Preset")->AddComponent<VQCMHandlerFreeLook>();
    }
    eng::Transform* target = nullptr;
    eng::FreeLookCamera* camera = nullptr;
    VQCMHandlerFreeLook* preset = nullptr;
};

TEST_F(PresetTest, DefaultPresetTouchesOnlyTheLookAtRotation) {
    const auto orbits = camera->orbits();
    // With true the preset is applied within the call, so no frame is needed. Only the look-at
    // rotation is switched on by default, and its target is zero.
    preset->BeginMoveCamera(camera, true);
    EXPECT_NEAR(eng::Math::Magnitude(target->localEulerAngles()), 0.f, 1e-3f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.f);
    EXPECT_FLOAT_EQ(camera->xAxisValue(), 15.f);
    EXPECT_FLOAT_EQ(camera->yAxisValue(), 0.2f);
    EXPECT_FLOAT_EQ(camera->orbits()[0].height, orbits[0].height);
    EXPECT_NEAR(eng::Math::Distance(target->position(), {1, 2, 3}), 0.f, 1e-6f);
    EXPECT_FALSE(camera->cameraPosition());
}

TEST_F(PresetTest, TimedMoveBlendsFromTheStartingValues) {
    preset->SetOverrideFieldOfView(true);
    preset->SetFieldOfView(40.f);
    preset->SetOverrideTopRig(true);
    preset->SetTopRig({12, 22});
    auto* spot = eng::GameObject::Create("Spot")->transform();
    spot->SetPosition({0, 5, -10});
    preset->SetOverrideCameraPosition(true);
    preset->SetCameraPosition(spot);
    // Read before the move starts, because the blend runs from this value and overwrites it.
    const float topHeight = camera->orbits()[0].height;
    preset->SetDuration(1.f);
    preset->BeginMoveCamera(camera, false);
    // Two frames of 0.25 s are half of the 1 s duration: the field of view goes from 60 to 50 on
    // its way to 40. The two frames after that finish the move.
    Frames(2, 0.25);
    EXPECT_NEAR(camera->fieldOfView(), 50.f, 1e-3f);
    EXPECT_NEAR(camera->orbits()[0].height, (topHeight + 12.f) / 2, 1e-3f);
    EXPECT_TRUE(preset->IsMoving());
    Frames(2, 0.25);
    EXPECT_FALSE(preset->IsMoving());
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40.f);
    ASSERT_TRUE(camera->cameraPosition());
    EXPECT_NEAR(eng::Math::Distance(*camera->cameraPosition(), {0, 5, -10}), 0.f, 1e-4f);
}

TEST_F(PresetTest, DampedMoveEndsWhenAPartComesWithinAHundredthAndSnaps) {
    // This part is on by default. Switched off, the field of view is the only part moving and
    // alone decides when the move ends.
    preset->SetOverrideLookAtObjectRotation(false);
    preset->SetOverrideFieldOfView(true);
    preset->SetFieldOfView(40.f);
    preset->BeginMoveCameraByDampen(camera, 5.f);
    int frames = 0;
    // The frame limit keeps a move that never settles from hanging the test.
    while (preset->IsMoving() && frames < 1000) {
        Frame();
        ++frames;
        if (preset->IsMoving()) {
            // A move still running must be more than 0.01 away; the frame that gets closer ends it
            // and sets exactly 40.
            EXPECT_GT(camera->fieldOfView() - 40.f, 0.01f) << "frame " << frames;
        }
    }
    EXPECT_FALSE(preset->IsMoving());
    // More than 10 frames show that the value was eased in rather than set at once.
    EXPECT_GT(frames, 10);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40.f);
}

TEST_F(PresetTest, SpinningOwnsTheHorizontalAxis) {
    preset->SetOverrideXAxisValue(true);
    preset->SetXAxisValue(90.f);
    preset->BeginMoveCamera(camera, true);  // applies 90 and remembers the camera
    preset->BeginCameraRotation();
    preset->BeginMoveCamera(camera, false);
    Frame(0.25);
    // The spin adds 30 degrees per second to the 90 it started from, giving 97.5 after 0.25 s. The
    // move begun above also targets this axis but must leave it alone while the spin runs.
    EXPECT_NEAR(camera->xAxisValue(), 90.f + 30.f * 0.25f, 1e-3f);
    preset->StopCamereaRotation();
    Frame(0.25);
    EXPECT_NEAR(camera->xAxisValue(), 90.f, 1e-3f);  // the move takes the axis back
}

TEST_F(PresetTest, LerpBlendsOnlyTheSwitchedParts) {
    auto* a = eng::GameObject::Create("A")->AddComponent<VQCMHandlerFreeLook>();
    auto* b = eng::GameObject::Create("B")->AddComponent<VQCMHandlerFreeLook>();
    a->SetFieldOfView(20.f);
    b->SetFieldOfView(60.f);
    a->SetYAxisValue(0.f);
    b->SetYAxisValue(1.f);
    // The switch is set on the preset that receives the blend, not on a or b. The vertical axis
    // has no switch set, so it keeps its 0.5 although a and b differ.
    preset->SetOverrideFieldOfView(true);
    preset->Lerp(a, b, 2.f);  // clamped to 1
    EXPECT_FLOAT_EQ(preset->FieldOfView(), 60.f);
    EXPECT_FLOAT_EQ(preset->YAxisValue(), 0.5f);
    // A quarter of the way from 20 to 60 is 30.
    preset->Lerp(a, b, 0.25f);
    EXPECT_FLOAT_EQ(preset->FieldOfView(), 30.f);
}

}  // namespace
}  // namespace cafe
