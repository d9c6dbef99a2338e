/*
 * Feeds pointer events through an action map and checks which callbacks come out, in what order
 * and for which device. The fixture registers a composite that gathers the parts of one binding
 * into a Sample, binds it once for mouse and pen and once for each of five touches, and turns each
 * callback into a short line of text. Injected events wait until the next Frame, so a test injects
 * first, runs a frame and then compares the lines.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputActionMap.h"

namespace eng::test {
namespace {

// A pointer sample as a composite might build it from the parts of one binding.
struct Sample {
    // The defaults matter, as not every binding has all the parts: the mouse has no pressure, and
    // neither mouse nor pen has an inputId.
    bool contact = false;
    Vector2 position{0};
    float pressure = 0;
    int inputId = 0;
};

class InputActionMapTests : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InputComposites::Register("PointerInput", [](const CompositeContext& c) {
            Sample s;
            s.contact = c.ReadButton("contact");
            s.position = c.ReadVector2("position");
            s.pressure = c.ReadFloat("pressure");
            s.inputId = c.ReadInt("inputId");
            // The value travels as std::any, so Record has to read it back as this same Sample
            // type.
            return std::any(s);
        });
        InputAction& point = map.AddAction("point");
        // Mouse and pen share one composite, with two sources for contact and for position. The
        // last argument is the group that a binding mask selects by.
        point.AddCompositeBinding("PointerInput", "MouseAndPen")
            .With("contact", "<Mouse>/leftButton", "Mouse")
            .With("contact", "<Pen>/tip", "Pen")
            .With("position", "<Mouse>/position", "Mouse")
            .With("position", "<Pen>/position", "Pen")
            .With("pressure", "<Pen>/pressure", "Pen");
        // Five composites, touch0 to touch4, set the limit of five fingers that can report at the
        // same time.
        for (int i = 0; i < 5; ++i) {
            const std::string t = "<Touchscreen>/touch" + std::to_string(i);
            point.AddCompositeBinding("PointerInput", "Touch" + std::to_string(i))
                .With("contact", t + "/press", "Touch")
                .With("position", t + "/position", "Touch")
                .With("pressure", t + "/pressure", "Touch")
                .With("inputId", t + "/touchId", "Touch");
        }
        point.performed.Add([this](const InputCallbackContext& c) { Record("performed", c); });
        point.canceled.Add([this](const InputCallbackContext& c) { Record("canceled", c); });
        map.Enable();
    }
    void Record(const char* what, const InputCallbackContext& c) {
        const Sample s = c.ReadValue<Sample>();
        // Only touch bindings carry an id of their own, so mouse and pen get fixed values that no
        // touch in these tests uses.
        const int id = c.device == PointerKind::Mouse ? -1
                       : c.device == PointerKind::Pen ? INT_MIN
                                                      : s.inputId;
        // One line reads like "performed 33 on 30": callback, id, contact and the whole part of x.
        log.push_back(std::string(what) + " " + std::to_string(id) + " " + (s.contact ? "on" : "off") + " " +
                      std::to_string(int(s.position.x)));
        times.push_back(c.time);
    }
    static void Inject(PointerKind kind, PointerPhase phase, int id, Vector2 p, double t = -1) {
        PointerEvent e;
        e.kind = kind;
        e.phase = phase;
        e.id = id;
        e.position = p;
        e.time = t;
        Input::InjectPointer(e);
    }

    InputActionMap map{"pointer"};
    // Record adds to log and times together, so the same index in both belongs to one callback.
    std::vector<std::string> log;
    std::vector<double> times;
};

TEST_F(InputActionMapTests, PointerCompositeReportsEveryDeviceKindWithItsTime) {
    Inject(PointerKind::Mouse, PointerPhase::Move, 0, {1, 1});  // hover: no contact, nothing
    Inject(PointerKind::Mouse, PointerPhase::Down, 0, {10, 0}, 1.5);
    Inject(PointerKind::Mouse, PointerPhase::Move, 0, {12, 0});
    Inject(PointerKind::Mouse, PointerPhase::Up, 0, {12, 0});
    Inject(PointerKind::Pen, PointerPhase::Down, 0, {20, 0});
    Inject(PointerKind::Touch, PointerPhase::Down, 33, {30, 0});
    Inject(PointerKind::Touch, PointerPhase::Up, 33, {31, 0});
    Frame();
    // All seven events pass in a single frame, and each that changes a contact is reported in
    // order instead of only the last state. The move with the button held counts as performed
    // again, and a release still carries the position where it happened.
    EXPECT_EQ(log, (std::vector<std::string>{"performed -1 on 10", "performed -1 on 12", "canceled -1 off 12",
                                             "performed -2147483648 on 20", "performed 33 on 30",
                                             "canceled 33 off 31"}));
    // The hover left no entry, so index 0 is the mouse press, which must keep the time it was
    // injected with and not that of the frame.
    EXPECT_EQ(times[0], 1.5);
}

TEST_F(InputActionMapTests, BindingMaskKeepsOnlyTheEnabledGroups) {
    map.SetBindingMask(std::vector<std::string>{"Touch"});
    Inject(PointerKind::Mouse, PointerPhase::Down, 0, {10, 0});
    Inject(PointerKind::Touch, PointerPhase::Down, 4, {30, 0});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"performed 4 on 30"}));
    // An empty mask lets every group through again. The mouse press above went unreported, yet its
    // release is now heard as a cancel.
    map.SetBindingMask(std::nullopt);
    Inject(PointerKind::Mouse, PointerPhase::Up, 0, {10, 0});
    Frame();
    EXPECT_EQ(log.back(), "canceled -1 off 10");
}

TEST_F(InputActionMapTests, SixthSimultaneousTouchHasNoBindingAndDisabledMapsHearNothing) {
    // Ids 100 to 105 all stay down, so the first five take every touch binding and the sixth has
    // none left. That gives five lines.
    for (int i = 0; i < 6; ++i)
        Inject(PointerKind::Touch, PointerPhase::Down, 100 + i, {float(i), 0});
    Frame();
    EXPECT_EQ(log.size(), 5u);
    map.Disable();
    EXPECT_FALSE(map.enabled());
    // The mouse is bound and would add a sixth line if the map were still enabled.
    Inject(PointerKind::Mouse, PointerPhase::Down, 0, {10, 0});
    Frame();
    EXPECT_EQ(log.size(), 5u);
}

}  // namespace
}  // namespace eng::test
