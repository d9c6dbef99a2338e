/*
 * Checks how the on-screen controls turn touches into look movement, taps and holds on objects or
 * staff in the scene. Each test builds the controls with a stick in the corner, usually puts a box
 * under the middle of the screen, and replays presses, moves and releases frame by frame. The
 * callbacks write to a shared log, a list of look deltas and the last hold progress, which the
 * tests then compare. Taps run on real time and holds on game time, so several tests stop the game
 * clock to tell them apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterTestKit.h"
#include "TestHub.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UIFactory.h"
#include "game/characters/input/VQPfGlobalTouchHandler.h"
#include "game/characters/input/VQPfUIInputHandlerSimulator.h"
#include "game/core/helpers/MyHelper.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/world/objects/VQPfInteractableObjectBase.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "world/RecordingWorldLinks.h"

// Kept under its own tag, apart from the player fixture's version, because these tests need to
// choose whether taps are reported.
template <>
struct eng::Designer<struct TouchControlsTestTag> {
    static void Controls(cafe::VQPfUIInputHandlerSimulator& c, eng::Transform* pivot, eng::Joystick* stick,
                         bool invokeTap) {
        c._pivot = pivot;
        c._joystick = stick;
        c._invokeTapEvent = invokeTap;
    }
};

namespace cafe {

namespace {

using test::TouchDown;
using test::TouchMove;
using test::TouchUp;
// The middle of the default 1920 x 1080 screen, where the boxes are placed.
const eng::Vector2 kCentre{960, 540};

class TouchControlsTest : public test::CharacterInputTest {
protected:
    void TearDown() override {
        // One test narrows the screen; this puts the size back so that the fixed pixel positions
        // of later tests stay right.
        eng::Screen::SetSize(1920, 1080);
        CharacterInputTest::TearDown();
    }
    // The controls over the whole screen with a stick in the bottom-left 480 x 480 px.
    VQPfUIInputHandlerSimulator* Controls(bool invokeTap = true) {
        eng::BuildScope scope;
        eng::Canvas* canvas = eng::UIFactory::CreateCanvas("Overlay");
        eng::RectTransform* surface =
            eng::UIFactory::CreateRect("Surface", canvas->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        auto* controls = surface->gameObject()->AddComponent<VQPfUIInputHandlerSimulator>();
        eng::RectTransform* area =
            eng::UIFactory::CreateRect("StickArea", surface, {0, 0}, {0, 0}, {240, 240}, {480, 480});
        area->gameObject()->AddComponent<eng::Image>()->SetColor(eng::Color::Clear());
        eng::Image* ring = eng::UIFactory::CreateImage("Ring", area, {0, 0}, {240, 240});
        ring->SetRaycastTarget(false);
        auto* stick = area->gameObject()->AddComponent<eng::Joystick>();
        stick->SetBackground(eng::RectTransform::Of(ring->transform()));
        eng::Designer<TouchControlsTestTag>::Controls(*controls, surface, stick, invokeTap);
        Listen(controls);
        return controls;
    }
    void Listen(VQPfUIInputHandlerSimulator* c) {
        c->OnRotatingDelta = [this](float dx, float dy) { deltas.push_back({dx, dy}); };
        c->OnHoldBegin = [this](VQPfInteractableObjectBase*) { log.push_back("hold-begin"); };
        c->OnHoldStaffBegin = [this](IVQPfNPCStaffBase*) { log.push_back("staff-hold-begin"); };
        // A null object is how a cancelled hold is told from one in progress. The progress value
        // is kept in both cases.
        c->OnHolding = [this](VQPfInteractableObjectBase* o, float p) {
            if (!o) log.push_back("hold-cancel");
            lastProgress = p;
        };
        c->OnHoldEnd = [this](VQPfInteractableObjectBase*, bool) { log.push_back("hold-end"); };
        c->OnHoldStaffEnd = [this](IVQPfNPCStaffBase*, bool) { log.push_back("staff-hold-end"); };
        c->OnTapObject = [this](VQPfInteractableObjectBase*) { log.push_back("tap"); };
        c->OnTapStaff = [this](IVQPfNPCStaffBase*) { log.push_back("staff-tap"); };
    }
    // A box ahead of the camera through the middle of the screen.
    eng::GameObject* Box(const char* name, float z) {
        // Left at x = 0 and y = 0, so only the distance decides which of two boxes the touch meets
        // first.
        auto* box = eng::GameObject::Create(name)->AddComponent<eng::BoxCollider>();
        box->transform()->SetPosition({0, 0, z});
        eng::Physics::SyncTransforms();
        return box->gameObject();
    }
    test::TestInteractable* Interactable(float z = 3.f) {
        return Box("Object", z)->AddComponent<test::TestInteractable>();
    }
    int Count(const std::string& entry) const { return int(std::count(log.begin(), log.end(), entry)); }

    std::vector<eng::Vector2> deltas;
    std::vector<std::string> log;
    // Starts below zero so that "no progress reported" differs from a reported 0.
    float lastProgress = -1.f;
};

TEST_F(TouchControlsTest, FullWidthDragGivesTheSameLookOnEveryScreenWidth) {
    test::TempDir dir;
    // Set before the hub is built, so archive paths lead into the temporary directory.
    ArchivePaths::SetRoot(dir.Path().string());
    struct Case {
        int width;
        bool hubWithZeroSensitivity;
        float expected;
    };
    // 1920 px x 0.0075 = 14.4 at zero sensitivity. The 960 px drag must give the same, so its
    // pixels count double. Without a hub the result is three times as large, 43.2.
    for (Case c : {Case{1920, true, 14.4f}, Case{960, true, 14.4f}, Case{1920, false, 43.2f}}) {
        eng::Screen::SetSize(c.width, c.width * 9 / 16);
        eng::GameObject* hub = nullptr;
        if (c.hubWithZeroSensitivity) {
            hub = test::BuildTestHub()->gameObject();
            Managers::Instance()->Archive()->Option().SetSensitivity(0.f);
        }
        VQPfUIInputHandlerSimulator* controls = Controls();
        deltas.clear();
        const float y = float(c.width) * 0.4f;  // above the stick
        TouchDown(0, {0, y});
        Frame();
        TouchMove(0, {float(c.width), y});
        Frame();
        TouchUp(0, {float(c.width), y});
        Frame();
        // One move must give one delta; the fatal check also protects the index on the next line.
        ASSERT_EQ(deltas.size(), 1u) << c.width;
        EXPECT_NEAR(deltas[0].x, c.expected, 1e-3f) << c.width;
        EXPECT_FLOAT_EQ(controls->GetRotationAxisHorizontal(), 0.f);  // cleared by the release
        // The canvas and hub are removed after each case, so the next one has a single set of
        // controls and the last one truly runs without a hub.
        eng::Object::Destroy(eng::Canvas::FindCanvasOf(controls->transform())->gameObject());
        if (hub) eng::Object::Destroy(hub);
        Frame();
    }
}

TEST_F(TouchControlsTest, TapsAreMeasuredInRealTime) {
    VQPfUIInputHandlerSimulator* controls = Controls();
    Interactable();
    Frame();  // the first frame switches tap monitoring on
    ASSERT_TRUE(controls->IsMonitoringTap());
    struct Case {
        std::vector<double> steps;
        int taps;
    };
    // Steps adding up to 0.2 s still tap, and 0.21 s is too long. The hold begins either way,
    // since it starts with the press.
    for (const Case& c : {Case{{0.1, 0.1}, 1}, Case{{0.1, 0.11}, 0}}) {
        log.clear();
        TouchDown(0, kCentre);
        for (double dt : c.steps) Frame(dt);
        TouchUp(0, kCentre);
        Frame(0.01);
        EXPECT_EQ(Count("tap"), c.taps);
        EXPECT_EQ(Count("hold-begin"), 1);
    }
    // A slowed game clock does not change the real-time threshold.
    eng::Time::SetTimeScale(0.f);
    log.clear();
    TouchDown(0, kCentre);
    // Game time stands still here, yet the tap must be reported as before.
    Frame(0.1);
    TouchUp(0, kCentre);
    Frame(0.01);
    EXPECT_EQ(Count("tap"), 1);
    eng::Time::SetTimeScale(1.f);
}

TEST_F(TouchControlsTest, WithoutTheTapSwitchHoldsStillBeginButNoTapIsReported) {
    Controls(false);
    Interactable();
    Frame();
    TouchDown(0, kCentre);
    Frame();
    TouchUp(0, kCentre);
    Frame();
    EXPECT_EQ(Count("tap"), 0);
    EXPECT_EQ(Count("hold-begin"), 1);
}

TEST_F(TouchControlsTest, HoldCompletesOnceAfterTwoSecondsOfGameTime) {
    VQPfUIInputHandlerSimulator* controls = Controls();
    Interactable();
    // Hold monitoring is started by hand here, where the tap tests rely on the first frame to
    // switch monitoring on.
    controls->StartMonitoringHold();
    TouchDown(0, kCentre);
    Frame();
    int frames = 0;
    // The limit of 200 frames keeps a hold that never completes from looping forever.
    while (Count("hold-end") == 0 && frames < 200) {
        Frame();
        ++frames;
    }
    // Two seconds are 120 frames; one either way allows for where the press falls within the frame
    // steps.
    EXPECT_GE(frames, 119);
    EXPECT_LE(frames, 121);
    // Another 3.3 seconds on the same press would be enough for a second hold if the first did not
    // end the matter.
    Frames(200);  // the same press completes no second hold
    EXPECT_EQ(Count("hold-end"), 1);
    TouchUp(0, kCentre);
    Frame();

    eng::Time::SetTimeScale(0.f);
    TouchDown(0, kCentre);
    Frames(300);
    // Still the 1 from the first press: 300 frames pass, but no game time.
    EXPECT_EQ(Count("hold-end"), 1);
    // The new press must overwrite the progress left by the completed hold, and with the clock
    // stopped it stays at 0.
    EXPECT_FLOAT_EQ(lastProgress, 0.f);
    eng::Time::SetTimeScale(1.f);
    TouchUp(0, kCentre);
    Frame();
}

TEST_F(TouchControlsTest, AnotherFingerMovingAwayCancelsTheHoldButLookGoesOn) {
    VQPfUIInputHandlerSimulator* controls = Controls();
    Interactable();
    controls->StartMonitoringHold();
    TouchDown(0, kCentre);
    Frame();
    TouchDown(1, {240, 240});  // on the stick: over the UI, never tracked
    Frame();
    // The finger itself moves by one pixel. What counts is its distance from the point where the
    // hold began, roughly 780 px, not how far it travelled.
    TouchMove(1, {241, 240});  // far from where the hold began
    Frame();
    EXPECT_EQ(Count("hold-cancel"), 1);
    EXPECT_TRUE(deltas.empty());
    EXPECT_EQ(controls->CurrentTouchObject(), nullptr);
    // Two and a half seconds, longer than a hold takes, so a hold that had survived the cancel
    // would end here.
    Frames(150);
    EXPECT_EQ(Count("hold-end"), 0);
    TouchMove(0, kCentre + eng::Vector2{50, 0});
    Frame();
    EXPECT_EQ(deltas.size(), 1u);  // the tracked finger still looks
    TouchUp(1, {241, 240});
    TouchUp(0, kCentre);
    Frame();
}

TEST_F(TouchControlsTest, TrackedFingerMovingThirtyTwoPixelsCancels) {
    VQPfUIInputHandlerSimulator* controls = Controls();
    Interactable();
    controls->StartMonitoringHold();
    TouchDown(0, kCentre);
    Frame();
    TouchMove(0, kCentre + eng::Vector2{31, 0});
    Frame();
    EXPECT_EQ(Count("hold-cancel"), 0);
    // Only one pixel further than the last move, but 32 from the press. The distance is measured
    // from the start, and 32 itself already cancels.
    TouchMove(0, kCentre + eng::Vector2{32, 0});
    Frame();
    EXPECT_EQ(Count("hold-cancel"), 1);
    TouchUp(0, kCentre);
    Frame();
}

TEST_F(TouchControlsTest, AQuickSwipeLooksButTapsNothingWhileAShortWobbleStillTaps) {
    Controls();
    Interactable();
    Frame();
    struct Case {
        float travel;
        int taps;
    };
    // The same limit as for holds: 31 px still taps and 32 does not, while the view turns in all
    // three cases.
    for (const Case& c : {Case{31, 1}, Case{32, 0}, Case{300, 0}}) {
        log.clear();
        deltas.clear();
        TouchDown(0, kCentre);
        // The frames are only 0.02 s long, so the touch stays far below the tap time and travel
        // alone decides.
        Frame(0.02);
        TouchMove(0, kCentre + eng::Vector2{c.travel, 0});
        Frame(0.02);
        TouchUp(0, kCentre + eng::Vector2{c.travel, 0});
        Frame(0.02);
        EXPECT_EQ(Count("tap"), c.taps) << c.travel;
        EXPECT_EQ(deltas.size(), 1u) << c.travel << " px still turns the view";
    }
    // Out and back within the tap time is a swipe too.
    log.clear();
    TouchDown(0, kCentre);
    Frame(0.02);
    TouchMove(0, kCentre + eng::Vector2{200, 0});
    Frame(0.02);
    // The finger ends where it began, so comparing press and release positions would not be
    // enough; the earlier excursion has to be remembered.
    TouchMove(0, kCentre);
    Frame(0.02);
    TouchUp(0, kCentre);
    Frame(0.02);
    EXPECT_EQ(Count("tap"), 0);
}

TEST_F(TouchControlsTest, StaffInFrontWinsOverTheObjectBehind) {
    Controls();
    Interactable(4.f);
    Box("Staff", 2.f)->AddComponent<test::RecordingNPCStaff>();
    Frame();
    TouchDown(0, kCentre);
    Frame();
    TouchUp(0, kCentre);
    Frame();
    // Comparing the whole log also shows that the object behind received neither a hold nor a tap.
    EXPECT_EQ(log, (std::vector<std::string>{"staff-hold-begin", "staff-tap"}));
}

TEST_F(TouchControlsTest, SecondFingerAndUIPressesAreNotTracked) {
    VQPfUIInputHandlerSimulator* controls = Controls();
    TouchDown(0, {240, 240});  // on the stick
    Frame();
    EXPECT_FALSE(controls->IsTracking());
    // Finger 0 is held by the stick, so the first finger to land off the UI becomes the tracked
    // one, whatever its number.
    TouchDown(1, kCentre);
    Frame();
    EXPECT_TRUE(controls->IsTracking());
    TouchDown(2, {1500, 700});
    Frame();
    TouchMove(2, {1600, 700});
    Frame();
    // Finger 2 moved 100 px, but finger 1 is already tracked, so no look movement may come from
    // it.
    EXPECT_TRUE(deltas.empty());
    controls->SetEnabled(false);  // hides the stick; look still works
    EXPECT_FALSE(controls->GetEnabled());
    TouchMove(1, kCentre + eng::Vector2{10, 10});
    Frame();
    EXPECT_EQ(deltas.size(), 1u);
    // The axis has the opposite sign to the delta passed to the callback. Reading it also resets
    // it, which is why the same call returns 0 on the next line; a caller that needs the value
    // twice has to store it.
    EXPECT_FLOAT_EQ(controls->GetRotationAxisVertical(), -deltas[0].y);
    EXPECT_FLOAT_EQ(controls->GetRotationAxisVertical(), 0.f);
}

}  // namespace
}  // namespace cafe
