/*
 * Plays scripted mouse and touch input to the handlers and checks what their callbacks report. A
 * typical test creates a handler, hangs a lambda on its callback, drives a press, some moves and a
 * release, and compares what the lambda collected. Input must be set before the Frame() that lets
 * the handler see it, and durations are made by counting frames of 1/60 s. The physics tests add a
 * camera and a box for the pointer to hit, and the last test checks position arithmetic without
 * the shared fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterTestKit.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "game/characters/input/VQColliderTouchDetector.h"
#include "game/characters/input/VQInputHandlerClick.h"
#include "game/characters/input/VQInputHandlerSwipe.h"
#include "game/characters/input/VQInputHandlerSwipeAllDirection.h"
#include "game/characters/input/VQInputHandlerSwipeLeftRight.h"
#include "game/characters/input/VQInputHandlerTap.h"
#include "game/characters/input/VQPfMeshModifyInputRange.h"
#include "game/core/helpers/MyHelper.h"
#include "support/EngineFixture.h"

// Writes the handlers' underscored fields directly for these tests. The specialisation has to
// stand outside namespace cafe, since C++ wants it in a namespace that encloses its template.
// Naming the tag here also declares it globally, so the alias inside cafe can find it.
template <>
struct eng::Designer<struct TouchLibraryTestTag> {
    static void SwipeType(cafe::VQInputHandlerSwipeAllDirection& h,
                          cafe::VQInputHandlerSwipeAllDirection::VQSwipeType t) {
        h._swipeValueType = t;
    }
    static void AcceptableTime(cafe::VQInputHandlerSwipe& h, float t) { h._swipeAcceptableTime = t; }
    static void TrackTouch(cafe::VQInputHandlerBase& h) { h._trackTouch = true; }
    // Either end may be null; the range test passes a null y to reach the fallback position.
    static void Ends(cafe::VQPfMeshModifyInputRange& r, eng::Transform* x, eng::Transform* y) {
        r._inputXEnd = x;
        r._inputYEnd = y;
    }
    static void TouchCollider(cafe::VQColliderTouchDetector& d, eng::Collider* c) { d._touchCollider = c; }
};

namespace cafe {
namespace {

using test::MouseDown;
using test::MouseMove;
using test::MouseUp;
using Designer = eng::Designer<TouchLibraryTestTag>;
using Dir = VQInputHandlerSwipe::VQSwipeDirection;

class TouchHandlerLibraryTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // PhysicsLibraryTest calls this SetUp before it creates its own camera, so the reset comes
        // ahead of the new camera.
        MyHelper::ResetCamera();
        eng::UIFactory::EnsureEventSystem();
    }
    template <class T>
    static T* Handler() {
        // The game object owns the component; the returned pointer is borrowed and ends with that
        // object.
        auto* h = eng::GameObject::Create("Handler")->AddComponent<T>();
        h->SetEnabled(true);
        return h;
    }
    // A drag of the left button from `from` to `to` in `steps` frames, then the release.
    void Drag(eng::Vector2 from, eng::Vector2 to, int steps) {
        MouseDown(from);
        Frame();
        // Counting starts at 1 because the press frame already showed `from`. At i == steps the
        // fraction is 1, so the last move lands on `to`: three steps from x 500 to 800 pass 600,
        // 700 and 800. A drag takes steps + 2 frames in all.
        for (int i = 1; i <= steps; ++i) {
            MouseMove(from + (to - from) * (float(i) / float(steps)));
            Frame();
        }
        MouseUp(to);
        Frame();
    }
};

TEST_F(TouchHandlerLibraryTest, SwipeDirectionByTheLargerAxisWithTiesVertical) {
    struct Case {
        eng::Vector3 travel;
        Dir expected;
    };
    // The boundary pairs matter most: -300 against 299 is still horizontal, while 300 against 300
    // is a tie and goes to the vertical axis, where the sign of y picks Up or Down. 191 falls one
    // short of the 192 passed below.
    const std::vector<Case> cases = {
        {{300, 10, 0}, Dir::Right}, {{-300, 299, 0}, Dir::Left}, {{5, 300, 0}, Dir::Up},
        {{300, 300, 0}, Dir::Up},   {{300, -300, 0}, Dir::Down}, {{-300, -300, 0}, Dir::Down},
        {{191, 0, 0}, Dir::None},  // shorter than the minimum
        {{0, 0, 0}, Dir::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VQInputHandlerSwipe::DirectionOf(c.travel, 192.f), c.expected)
            << c.travel.x << ", " << c.travel.y;
}

TEST_F(TouchHandlerLibraryTest, SwipeReportsAtTheReleaseWithinTheAcceptableTime) {
    auto* swipe = Handler<VQInputHandlerSwipe>();  // minimum 0.1 of 1920 px
    std::vector<Dir> got;
    swipe->OnSwipe = [&](Dir d) { got.push_back(d); };
    Drag({500, 500}, {800, 500}, 3);
    Drag({500, 500}, {500, 450}, 3);  // too short
    // Both axes travel -200, past the minimum of 192, so the tie rule makes this Down. The 50 px
    // drag before it leaves no entry.
    Drag({800, 800}, {600, 600}, 2);
    EXPECT_EQ(got, (std::vector<Dir>{Dir::Right, Dir::Down}));
    // The next drag covers 400 px, long enough to count, so time alone can refuse it and the list
    // stays at two.
    Designer::AcceptableTime(*swipe, 0.03f);
    Drag({500, 500}, {900, 500}, 4);  // lasted about 0.07 s
    EXPECT_EQ(got.size(), 2u);
}

TEST_F(TouchHandlerLibraryTest, TwoAxisSwipeStaysWithinOneInEveryValueType) {
    using Type = VQInputHandlerSwipeAllDirection::VQSwipeType;
    for (Type type : {Type::ByUpdateFrame, Type::ValueFromTouch, Type::ValueFromTouchAccumulate}) {
        auto* swipe = Handler<VQInputHandlerSwipeAllDirection>();
        Designer::SwipeType(*swipe, type);
        float maxX = 0, minY = 0;
        bool outside = false;
        std::vector<bool> touchedLog;
        swipe->OnSwipe = [&](bool touched, float x, float y, float) {
            // The flag is gathered with |= so that one value out of range in any call is
            // remembered until the check after the drag.
            outside |= x < -1.f || x > 1.f || y < -1.f || y > 1.f;
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            touchedLog.push_back(touched);
        };
        // Far beyond the maximum distance (960 px) in few frames.
        Drag({0, 1080}, {1920, 0}, 1);
        EXPECT_FALSE(outside) << int(type);
        // Unclamped, the drag would give 1920 / 960 = 2 across and -1080 / 960 = -1.125 down, so
        // exactly 1 and -1 show that both axes are cut off.
        EXPECT_FLOAT_EQ(maxX, 1.f) << int(type);
        EXPECT_FLOAT_EQ(minY, -1.f) << int(type);
        Frame();
        // After the release only the accumulating type keeps its value.
        const eng::Vector2 kept = swipe->SwipeValue();
        if (type == Type::ValueFromTouchAccumulate) {
            EXPECT_FLOAT_EQ(kept.x, 1.f);
            // The accumulated value outlives the touch, so a user of this type has to call
            // Initialize() to start again from zero.
            swipe->Initialize();
            EXPECT_FLOAT_EQ(swipe->SwipeValue().x, 0.f);
        } else {
            EXPECT_FLOAT_EQ(kept.x, 0.f) << int(type);
        }
        // The callback refers to locals of this loop round, so the handler must go before the next
        // round plays its drag.
        eng::Object::Destroy(swipe->gameObject());
    }
}

TEST_F(TouchHandlerLibraryTest, PressOverUntaggedUIIsRefusedButTaggedUIAccepts) {
    eng::Canvas* canvas = eng::UIFactory::CreateCanvas("Canvas");
    eng::Image* plain = eng::UIFactory::CreateImage("Plain", canvas->transform(), {0, 0}, {200, 200});
    // Brings the new image's layout up to date before the first press is tested against it.
    eng::Canvas::ForceUpdateCanvases();
    auto* tap = Handler<VQInputHandlerTap>();
    int taps = 0;
    tap->OnTap = [&](eng::Vector3) { ++taps; };
    const eng::Vector2 centre{960, 540};
    MouseDown(centre);
    Frame();
    EXPECT_FALSE(tap->IsTouched());
    MouseUp(centre);  // a release still ends a move and taps: time counts from the last accepted press
    Frame();
    EXPECT_EQ(taps, 1);
    // The second press repeats the first at the same point; only the tag has changed, so the tag
    // decides whether the press is accepted.
    plain->gameObject()->SetTag("TagAcceptInputOnGUI");
    MouseDown(centre);
    Frame();
    EXPECT_TRUE(tap->IsTouched());
    Frames(40);  // 0.67 s: too long for a tap
    MouseUp(centre);
    Frame();
    EXPECT_EQ(taps, 1);
}

TEST_F(TouchHandlerLibraryTest, DisabledHandlerCallsNoHooks) {
    auto* tap = Handler<VQInputHandlerTap>();
    // Handler() switched it on, so it is switched off again before any input. The drag below stays
    // in place and is short, the kind of press a tap handler reports.
    tap->SetEnabled(false);
    int taps = 0;
    tap->OnTap = [&](eng::Vector3) { ++taps; };
    Drag({10, 10}, {10, 10}, 1);
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(tap->IsTouched());
}

TEST_F(TouchHandlerLibraryTest, TrackedTouchReadsTheMouseButtonOfItsNumber) {
    auto* tap = Handler<VQInputHandlerTap>();
    Designer::TrackTouch(*tap);
    std::vector<eng::Vector3> taps;
    tap->OnTap = [&](eng::Vector3 p) { taps.push_back(p); };
    test::TouchDown(7, {300, 200});
    Frame();
    // The index is not the finger's id: finger 7 is tracked as 0.
    EXPECT_EQ(tap->TrackTouchIndex(), 0);
    EXPECT_TRUE(tap->IsTouched());
    test::TouchUp(7, {310, 200});
    Frame();
    ASSERT_EQ(taps.size(), 1u);
    // The tap carries the release position, x 310, and not the press position, x 300.
    EXPECT_FLOAT_EQ(taps[0].x, 310.f);
    // The index is checked one frame after the release, when it has gone back to -1.
    Frame();
    EXPECT_EQ(tap->TrackTouchIndex(), -1);
}

// Adds a tagged main camera and a box at z 5, which the tests hit by pressing at the screen
// centre, 960, 540.
class PhysicsLibraryTest : public TouchHandlerLibraryTest {
protected:
    void SetUp() override {
        TouchHandlerLibraryTest::SetUp();
        auto* cam = eng::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<eng::Camera>();
        box = eng::GameObject::Create("Box")->AddComponent<eng::BoxCollider>();
        box->transform()->SetPosition({0, 0, 5});
        // The box was just moved, so physics needs its new position before a pointer query can
        // find it there.
        eng::Physics::SyncTransforms();
    }
    eng::BoxCollider* box = nullptr;
};

TEST_F(PhysicsLibraryTest, ClickNeedsAQuickPressAndReleaseOnTheCollider) {
    auto* click = Handler<VQInputHandlerClick>();
    std::vector<eng::Collider*> got;
    click->OnClicked = [&](eng::Collider* c) { got.push_back(c); };
    const eng::Vector2 centre{960, 540};
    Drag(centre, centre, 1);  // about 0.03 s
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], box);
    MouseDown(centre);
    Frame();
    // With the press frame this makes 15 frames, and 15 / 60 = 0.25 s is too long for a click,
    // although press and release are both on the box.
    Frames(14);  // 0.25 s
    MouseUp(centre);
    Frame();
    Drag({10, 10}, {10, 10}, 1);  // nothing under the pointer
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(PhysicsLibraryTest, ColliderDetectorClicksOnItsColliderOnly) {
    auto* detector = eng::GameObject::Create("Detector")->AddComponent<VQColliderTouchDetector>();
    Designer::TouchCollider(*detector, box);
    int clicks = 0;
    detector->OnColliderClicked = [&](VQColliderTouchDetector* d, eng::Collider* c) {
        EXPECT_EQ(d, detector);
        EXPECT_EQ(c, box);
        ++clicks;
    };
    const eng::Vector2 centre{960, 540};
    MouseDown(centre);
    Frame();
    MouseUp(centre);
    Frame();
    EXPECT_EQ(clicks, 1);
    MouseDown(centre);
    Frame();
    // One press frame and ten more make 11 / 60 = 0.18 s, which is already too long, while the
    // one-frame press above counted.
    Frames(10);  // 0.18 s of real time
    MouseUp(centre);
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PhysicsLibraryTest, LeftRightSwipeIgnoresPressesOnColliders) {
    auto* swipe = Handler<VQInputHandlerSwipeLeftRight>();
    float last = 0;
    int calls = 0;
    swipe->OnSwipe = [&](bool, float v, float) {
        last = v;
        ++calls;
    };
    Drag({960, 540}, {1400, 540}, 2);  // starts on the box
    // The refusal at the press holds for the whole drag: neither the moves nor the release call
    // back.
    EXPECT_EQ(calls, 0);
    Drag({100, 100}, {580, 100}, 2);  // half the maximum distance of 960 px
    // 580 - 100 = 480 px, and 480 / 960 = 0.5. `last` keeps the value of the final call.
    EXPECT_NEAR(last, 0.5f, 1e-4f);
}

TEST(MeshModifyInputRangeTest, StartsMirrorTheEndsThroughTheCentre) {
    // Without the fixture the engine is reset and shut down by hand. The checks are EXPECTs, which
    // carry on after a failure, so Shutdown() is still reached.
    eng::Engine::Reset();
    auto* range = eng::GameObject::Create("Range")->AddComponent<VQPfMeshModifyInputRange>();
    range->transform()->SetPosition({1, 0, 0});
    auto* x = eng::GameObject::Create("X")->transform();
    x->SetPosition({3, 0, 0});
    EXPECT_NEAR(range->GetXStartPosition().x, 1.f + 1.f, 1e-5f);  // no end: mirrored through zero
    Designer::Ends(*range, x, nullptr);
    // The start is twice the centre less the end: 2 * 1 - 3 = -1. Without an end the same sum is 2
    // * 1 - 0 = 2.
    EXPECT_NEAR(range->GetXStartPosition().x, -1.f, 1e-5f);
    EXPECT_NEAR(range->GetXEndPosition().x, 3.f, 1e-5f);
    EXPECT_NEAR(range->GetYEndPosition().x, 0.f, 1e-5f);
    eng::Engine::Shutdown();
}

}  // namespace
}  // namespace cafe
