/*
 * Checks a door that turns about one chosen axis between a closed and an opened angle, at once or
 * over a set time, and reports the end through a callback. The tests write the door's settings
 * directly, start swings and step frames at 60 a second, reading the angle back from the local
 * rotation. They also cover what happens to a waiting callback when another swing or a cleanup
 * cuts in.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/world/mechanics/VQRotatingDoor.h"
#include "support/EngineFixture.h"

template <>
struct eng::Designer<struct DoorTestTag> {
    static void Set(cafe::VQRotatingDoor& d, cafe::VQRotatingDoor::VQRotateAxis axis, float closed,
                    float opened, float durationOpen, float durationClose, bool openClockwise,
                    bool closeClockwise) {
        d._rotateAxis = axis;
        d._angleClosed = closed;
        d._angleOpened = opened;
        d._durationOpen = durationOpen;
        d._durationClose = durationClose;
        d._openRotateClockwise = openClockwise;
        d._closeRotateClockwise = closeClockwise;
    }
};

namespace cafe {
namespace {

using Axis = VQRotatingDoor::VQRotateAxis;
using DoorDesigner = eng::Designer<DoorTestTag>;

class RotatingDoorTest : public eng::test::EngineTest {
protected:
    // By default a swing lasts 0.5 s, which is 30 frames, and closing turns the opposite way to
    // opening, so the door retraces its path.
    VQRotatingDoor* MakeDoor(Axis axis, float closed, float opened, float dOpen = 0.5f, float dClose = 0.5f,
                             bool openCw = true, bool closeCw = false) {
        auto* door = eng::GameObject::Create("Door")->AddComponent<VQRotatingDoor>();
        DoorDesigner::Set(*door, axis, closed, opened, dOpen, dClose, openCw, closeCw);
        return door;
    }
    static float Angle(VQRotatingDoor* d, Axis axis) {
        const eng::Vector3 e = d->transform()->localEulerAngles();
        return axis == Axis::X ? e.x : axis == Axis::Y ? e.y : e.z;
    }
    // The signed shortest difference, so 359.9 and 0 read as near.
    static float Near(float a, float b) {
        // Adding 540 keeps the argument of fmod positive for angles within one turn. For 359.9 and
        // 0: 899.9 mod 360 is 179.9, less 180 is -0.1, so the result is 0.1.
        float d = std::fmod(a - b + 540.f, 360.f) - 180.f;
        return std::fabs(d);
    }
};

TEST_F(RotatingDoorTest, SwingsTakeTheShortWayRoundInTheirDirection) {
    struct Case {
        Axis axis;
        float from, to;
        bool clockwise;
        float midway;  // the angle half-way through the swing
    };
    // Midway is the start plus or minus half the travel in the given direction. From 90 clockwise
    // to 30 the travel is 300 degrees, so half-way is 90 + 150 = 240; from 100 counter-clockwise
    // to 10 it is 90, giving 55.
    const Case cases[] = {
        {Axis::Z, 350, 20, true, 5},   // 350 up through 360 to 20: 30 degrees
        {Axis::Y, 20, 350, false, 5},  // counter-clockwise: down through 0
        {Axis::X, 10, 80, true, 45},  {Axis::Z, 100, 10, false, 55},
        {Axis::Y, 90, 30, true, 240},  // clockwise the long way, as asked
    };
    for (const Case& c : cases) {
        VQRotatingDoor* door = MakeDoor(c.axis, c.from, c.to, 1.0f, 1.0f, c.clockwise, c.clockwise);
        // Closing without animation puts the door at the starting angle, so the swing that follows
        // begins exactly there.
        door->CloseDoor(false);
        ASSERT_LT(Near(Angle(door, c.axis), c.from), 1e-3f);
        door->OpenDoor(true);
        Frames(30);
        EXPECT_LT(Near(Angle(door, c.axis), c.midway), 0.5f) << c.from << " to " << c.to;
        // The swing lasts 60 frames; 30 + 31 leaves one to spare, so the end angle and the stopped
        // state are not read on the last step.
        Frames(31);
        EXPECT_LT(Near(Angle(door, c.axis), c.to), 1e-3f) << c.from << " to " << c.to;
        EXPECT_FALSE(door->IsRotating());
    }
}

TEST_F(RotatingDoorTest, ANewSwingFlushesThePendingCallbackAndStartsFromWhereTheDoorIs) {
    VQRotatingDoor* door = MakeDoor(Axis::Z, 0, 90);
    std::vector<std::string> log;
    door->OpenDoor(true, [&] { log.push_back("opened"); });
    Frames(15);  // half-way: 45 degrees
    door->CloseDoor(true, [&] { log.push_back("closed"); });
    EXPECT_EQ(log, std::vector<std::string>{"opened"});  // nobody waits for ever
    EXPECT_NEAR(Angle(door, Axis::Z), 45.f, 1.f);
    // The closing swing takes its full 0.5 s from 45 degrees, although that is half the way, so 15
    // frames bring the door to 22.5.
    Frames(15);
    EXPECT_NEAR(Angle(door, Axis::Z), 22.5f, 1.f);
    Frames(20);
    EXPECT_EQ(log, (std::vector<std::string>{"opened", "closed"}));
    EXPECT_LT(Near(Angle(door, Axis::Z), 0), 1e-3f);
}

TEST_F(RotatingDoorTest, InstantSwingsCallBackBeforeReturningAndCleanupNeverCalls) {
    VQRotatingDoor* door = MakeDoor(Axis::Y, 0, 120, 0.5f, -1.f);
    bool closed = false;
    door->CloseDoor(false, [&] { closed = true; });
    EXPECT_TRUE(closed);

    // A closing time of 0 or less still swings, for 0.01 s: done in the next frame.
    door->OpenDoor(false);
    bool done = false;
    door->CloseDoor(true, [&] { done = true; });
    // Even so short a swing does not call back from inside CloseDoor; the callback waits for a
    // frame.
    EXPECT_FALSE(done);
    Frame();
    EXPECT_TRUE(done);
    EXPECT_LT(Near(Angle(door, Axis::Y), 0), 1e-3f);

    bool pending = false;
    door->OpenDoor(true, [&] { pending = true; });
    Frames(10);
    // Cleanup comes 10 frames into a 30-frame swing. The 60 frames after it would be enough for
    // the swing to end and call back, and the door must stand at its closed angle instead.
    door->Cleanup();
    Frames(60);
    EXPECT_FALSE(pending);
    EXPECT_LT(Near(Angle(door, Axis::Y), 0), 1e-3f);
    // Only the hinge axis turns.
    EXPECT_EQ(door->transform()->localEulerAngles().x, 0.f);
    EXPECT_EQ(door->transform()->localEulerAngles().z, 0.f);
}

}  // namespace
}  // namespace cafe
