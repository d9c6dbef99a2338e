/*
 * Turns queued device events into per-frame input state that other code polls or subscribes to.
 * The Inject functions only append to a queue; the engine hook runs ProcessQueue, which clears the
 * previous frame's press and release flags, then feeds pointer events in order to the handler for
 * their device, which updates the polled fields and raises finger signals. It all lives in one
 * State reached through S, which starts afresh and hooks again when the engine that held the last
 * hook is gone. Nothing here locks, so injecting, polling and processing belong on one thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <memory>
#include <variant>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

struct KeyEvent {
    Key key;
    bool down;
};

// Held flags last between frames, while Down and Up flags cover one frame. The touches list keeps
// a lifted touch until the next BeginFrame, whereas fingers drops it at once, so the two can
// differ in length.
struct State {
    std::weak_ptr<int> hookToken;
    std::vector<std::variant<PointerEvent, KeyEvent>> queue;
    std::vector<PointerEvent> frameEvents;

    Signal<const Finger&> fingerDown, fingerUpdate, fingerUp;
    Signal<const PointerEvent&> pointerEvent;
    bool extendedTouch = false;
    std::vector<Finger> fingers;

    std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
    Vector2 mousePos{0}, scroll{0};
    bool simulateMouse = true;
    std::vector<Touch> touches;
    int primaryTouchId = 0;
    bool primaryTouchActive = false, primaryTouchPressed = false;
    Vector2 primaryTouchPos{0};
    bool penHeld = false, penPressed = false, penReleased = false;
    Vector2 penPos{0};

    std::array<bool, kKeyCount> keyHeld{}, keyDown{}, keyUp{};

    PointerKind lastKind = PointerKind::Mouse;
    std::array<bool, 4> present{true, true, false, false};
};

void Hook(State& s);

// Every access re-hooks after an engine reset, so a fresh context never sees stale touches.
// Without a live engine (during its teardown) the state is only read.
State& S() {
    static State s;
    if (s.hookToken.expired() && Engine::HasInstance()) Hook(s);
    return s;
}

bool ValidButton(int b) {
    return b >= 0 && b < 3;
}

// Runs before any event of the frame, so each edge flag lasts from one ProcessQueue call to the
// next. Held flags, positions and the primary touch id are left alone.
void BeginFrame(State& s) {
    s.frameEvents.clear();
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.scroll = {0, 0};
    s.primaryTouchPressed = false;
    s.penPressed = s.penReleased = false;
    // Touches that ended last frame have been visible for a whole frame and go now; the rest count
    // as stationary until an event moves them.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
}

// Matches kind as well as index, so a touch id equal to the mouse or pen id cannot pick the wrong
// finger. The pointer is good only until the fingers vector next changes.
Finger* FindFinger(State& s, PointerKind kind, int index) {
    for (auto& f : s.fingers)
        if (f.kind == kind && f.index == index) return &f;
    return nullptr;
}

void FingerDown(State& s, const PointerEvent& e, int index) {
    if (FindFinger(s, e.kind, index)) return;  // a second down without an up
    Finger f;
    f.index = index;
    f.kind = e.kind;
    f.screenPosition = f.lastScreenPosition = f.startScreenPosition = e.position;
    f.pressTime = f.time = e.time;
    f.isDown = true;
    f.pressure = e.pressure;
    s.fingers.push_back(f);
    s.fingerDown(Finger(f));
}

void FingerMove(State& s, const PointerEvent& e, int index) {
    Finger* f = FindFinger(s, e.kind, index);
    if (!f) return;
    f->lastScreenPosition = f->screenPosition;
    f->screenPosition = e.position;
    f->time = e.time;
    f->pressure = e.pressure;
    s.fingerUpdate(Finger(*f));
}

void FingerUp(State& s, const PointerEvent& e, int index) {
    auto it = std::find_if(s.fingers.begin(), s.fingers.end(),
                           [&](const Finger& f) { return f.kind == e.kind && f.index == index; });
    if (it == s.fingers.end()) return;
    Finger f = *it;
    // Erased before the signal, so a listener calling fingers() no longer finds the lifted finger;
    // the copy carries the final state.
    s.fingers.erase(it);
    f.lastScreenPosition = f.screenPosition;
    f.screenPosition = e.position;
    f.time = e.time;
    f.isDown = false;
    s.fingerUp(f);
}

// Presses and releases are edges against mouseHeld: a second Down for a held button sets nothing
// new, and a click that goes down and up within one frame leaves both mouseDown and mouseUp set
// with mouseHeld false. Only button 0 drives a finger.
void HandleMouse(State& s, const PointerEvent& e) {
    s.present[size_t(InputDevice::Mouse)] = true;
    s.lastKind = PointerKind::Mouse;
    s.mousePos = e.position;
    switch (e.phase) {
        case PointerPhase::Down:
            if (!ValidButton(e.button)) return;
            if (!s.mouseHeld[e.button]) s.mouseDown[e.button] = true;
            s.mouseHeld[e.button] = true;
            if (e.button == 0) FingerDown(s, e, kMousePointerId);
            return;
        case PointerPhase::Move:
            if (s.mouseHeld[0]) FingerMove(s, e, kMousePointerId);
            return;
        case PointerPhase::Up:
        case PointerPhase::Cancel:
            if (!ValidButton(e.button)) return;
            if (s.mouseHeld[e.button]) s.mouseUp[e.button] = true;
            s.mouseHeld[e.button] = false;
            if (e.button == 0) FingerUp(s, e, kMousePointerId);
            return;
        case PointerPhase::Scroll:
            s.scroll += e.scrollDelta;
            return;
    }
}

void HandlePen(State& s, const PointerEvent& e) {
    s.present[size_t(InputDevice::Pen)] = true;
    s.lastKind = PointerKind::Pen;
    s.penPos = e.position;
    switch (e.phase) {
        case PointerPhase::Down:
            if (!s.penHeld) s.penPressed = true;
            s.penHeld = true;
            FingerDown(s, e, kPenPointerId);
            return;
        case PointerPhase::Move:
            if (s.penHeld) FingerMove(s, e, kPenPointerId);
            return;
        case PointerPhase::Up:
        case PointerPhase::Cancel:
            if (s.penHeld) s.penReleased = true;
            s.penHeld = false;
            FingerUp(s, e, kPenPointerId);
            return;
        case PointerPhase::Scroll:
            return;
    }
}

void HandleTouch(State& s, const PointerEvent& e) {
    s.present[size_t(InputDevice::Touchscreen)] = true;
    s.lastKind = PointerKind::Touch;
    auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) {
        return t.fingerId == e.id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
    switch (e.phase) {
        case PointerPhase::Down: {
            if (it != s.touches.end()) return;  // already down
            const bool anyDown = std::any_of(s.touches.begin(), s.touches.end(), [](const Touch& t) {
                return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
            });
            Touch t;
            t.fingerId = e.id;
            t.position = t.rawPosition = e.position;
            t.phase = TouchPhase::Began;
            t.pressTime = e.time;
            t.pressure = e.pressure;
            t.radius = e.radius;
            s.touches.push_back(t);
            // A touch becomes primary only when no other is down. With touches 1 and 2 down,
            // lifting 1 leaves no primary, and a touch 3 landing while 2 is held does not become
            // one.
            if (!anyDown) {
                s.primaryTouchActive = true;
                s.primaryTouchPressed = true;
                s.primaryTouchId = e.id;
            }
            if (s.primaryTouchActive && s.primaryTouchId == e.id) s.primaryTouchPos = e.position;
            FingerDown(s, e, e.id);
            return;
        }
        case PointerPhase::Move: {
            if (it == s.touches.end()) return;
            // Sums over the frame: moves from x 10 to 14 and then to 20 give 4 + 6 = 10.
            it->deltaPosition += e.position - it->position;
            it->position = e.position;
            it->pressure = e.pressure;
            it->radius = e.radius;
            // A touch that lands and moves in one frame stays Began, or GetMouseButtonDown would
            // miss the press.
            if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
            if (s.primaryTouchActive && s.primaryTouchId == e.id) s.primaryTouchPos = e.position;
            FingerMove(s, e, e.id);
            return;
        }
        case PointerPhase::Up:
        case PointerPhase::Cancel: {
            if (it == s.touches.end()) return;
            it->deltaPosition += e.position - it->position;
            it->position = e.position;
            it->phase = e.phase == PointerPhase::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            if (s.primaryTouchActive && s.primaryTouchId == e.id) {
                s.primaryTouchPos = e.position;
                // primaryTouchId is kept, because pointerReleasedThisFrame still needs it to
                // recognise the ended touch.
                s.primaryTouchActive = false;
            }
            FingerUp(s, e, e.id);
            return;
        }
        case PointerPhase::Scroll:
            return;
    }
}

}  // namespace

namespace {
void Hook(State& s) {
    // Replaces everything, subscribers and queued events included, so hooking has to come before
    // anything is stored.
    s = State{};
    auto token = std::make_shared<int>(0);
    s.hookToken = token;
    // The lambda owns the token; when the engine destroys the hook, hookToken expires and S hooks
    // the next engine.
    Engine::Instance().AddHook(Phase::Input, Input::kHookOrder, [token] {
        (void)token;
        Input::ProcessQueue();
    });
}
}  // namespace

// S hooks only when an engine instance exists, so Instance is called first. Calls that inject,
// subscribe or change a setting go through here, since a later first hook would wipe what they
// stored.
void Input::EnsureHooked() {
    Engine::Instance();
    S();
}

void Input::ResetState() {
    auto& s = S();
    auto token = s.hookToken;
    s = State{};
    // Keeping the token keeps the hook already registered. Without it S would add a second one,
    // and its ProcessQueue would clear the frame's press flags right after the first had set them.
    s.hookToken = token;
}

void Input::InjectPointer(const PointerEvent& e) {
    EnsureHooked();
    PointerEvent copy = e;
    // A negative time asks for a stamp, taken at injection and not when the queue is processed.
    if (copy.time < 0) copy.time = Time::unscaledTimeAsDouble();
    S().queue.emplace_back(copy);
}

void Input::InjectKey(Key key, bool down) {
    EnsureHooked();
    // ProcessQueue indexes the key arrays unchecked, so the range is enforced here; 0 is refused
    // along with negatives.
    if (int(key) <= 0 || int(key) >= kKeyCount) return;
    S().queue.emplace_back(KeyEvent{key, down});
}

Vector2 Input::FromTopLeft(float x, float y) {
    // Flips y: with a screen height of 1080, a window y of 100 becomes 980.
    return {x, float(Screen::height()) - y};
}

void Input::ProcessQueue() {
    auto& s = S();
    BeginFrame(s);
    // Events injected by listeners while this runs wait for the next frame.
    auto queue = std::move(s.queue);
    s.queue.clear();
    for (auto& item : queue) {
        if (auto* k = std::get_if<KeyEvent>(&item)) {
            s.present[size_t(InputDevice::Keyboard)] = true;
            const size_t i = size_t(k->key);
            // Compared with the held state, so a repeated down event does not count as a new
            // press.
            if (k->down && !s.keyHeld[i]) s.keyDown[i] = true;
            if (!k->down && s.keyHeld[i]) s.keyUp[i] = true;
            s.keyHeld[i] = k->down;
            continue;
        }
        const PointerEvent& e = std::get<PointerEvent>(item);
        s.frameEvents.push_back(e);
        switch (e.kind) {
            case PointerKind::Mouse:
                HandleMouse(s, e);
                break;
            case PointerKind::Pen:
                HandlePen(s, e);
                break;
            case PointerKind::Touch:
                HandleTouch(s, e);
                break;
        }
        s.pointerEvent(e);
    }
}

Signal<const Finger&>& Input::onFingerDown() {
    EnsureHooked();
    return S().fingerDown;
}
Signal<const Finger&>& Input::onFingerUpdate() {
    EnsureHooked();
    return S().fingerUpdate;
}
Signal<const Finger&>& Input::onFingerUp() {
    EnsureHooked();
    return S().fingerUp;
}
Signal<const PointerEvent&>& Input::onPointerEvent() {
    EnsureHooked();
    return S().pointerEvent;
}
void Input::SetExtendedTouchSupport(bool enabled) {
    EnsureHooked();
    S().extendedTouch = enabled;
}
bool Input::extendedTouchSupport() {
    return S().extendedTouch;
}
const std::vector<Finger>& Input::fingers() {
    return S().fingers;
}

// A button is held if the mouse holds it or, with simulation on, if the touch at that list index
// is still down. An index of 3 or more has no mouse button but can still read a touch.
bool Input::GetMouseButton(int b) {
    auto& s = S();
    if (!ValidButton(b) && b < 0) return false;
    if (ValidButton(b) && s.mouseHeld[size_t(b)]) return true;
    if (s.simulateMouse && b < int(s.touches.size())) {
        const auto p = s.touches[size_t(b)].phase;
        return p != TouchPhase::Ended && p != TouchPhase::Canceled;
    }
    return false;
}
bool Input::GetMouseButtonDown(int b) {
    auto& s = S();
    if (b < 0) return false;
    if (ValidButton(b) && s.mouseDown[size_t(b)]) return true;
    return s.simulateMouse && b < int(s.touches.size()) && s.touches[size_t(b)].phase == TouchPhase::Began;
}
bool Input::GetMouseButtonUp(int b) {
    auto& s = S();
    if (b < 0) return false;
    if (ValidButton(b) && s.mouseUp[size_t(b)]) return true;
    if (s.simulateMouse && b < int(s.touches.size())) {
        const auto p = s.touches[size_t(b)].phase;
        return p == TouchPhase::Ended || p == TouchPhase::Canceled;
    }
    return false;
}
// Reads the front of the touch list, which need not be the primary touch; once the list is empty
// the last mouse position returns.
Vector2 Input::mousePosition() {
    auto& s = S();
    if (s.simulateMouse && s.lastKind == PointerKind::Touch && !s.touches.empty())
        return s.touches.front().position;
    return s.mousePos;
}
Vector2 Input::mouseScrollDelta() {
    return S().scroll;
}
bool Input::simulateMouseWithTouches() {
    return S().simulateMouse;
}
void Input::SetSimulateMouseWithTouches(bool on) {
    EnsureHooked();
    S().simulateMouse = on;
}
int Input::touchCount() {
    return int(S().touches.size());
}
Touch Input::GetTouch(int index) {
    auto& s = S();
    if (index < 0 || index >= int(s.touches.size())) return Touch{};
    return s.touches[size_t(index)];
}
bool Input::GetKey(Key k) {
    return int(k) > 0 && int(k) < kKeyCount && S().keyHeld[size_t(k)];
}
bool Input::GetKeyDown(Key k) {
    return int(k) > 0 && int(k) < kKeyCount && S().keyDown[size_t(k)];
}
bool Input::GetKeyUp(Key k) {
    return int(k) > 0 && int(k) < kKeyCount && S().keyUp[size_t(k)];
}

// lastKind is set by every pointer event, moves and scrolls included, so moving the mouse after a
// touch switches this and the three queries below back to the mouse.
Vector2 Input::pointerPosition() {
    auto& s = S();
    switch (s.lastKind) {
        case PointerKind::Pen:
            return s.penPos;
        case PointerKind::Touch:
            return s.primaryTouchPos;
        default:
            return s.mousePos;
    }
}
bool Input::pointerPressedThisFrame() {
    auto& s = S();
    switch (s.lastKind) {
        case PointerKind::Pen:
            return s.penPressed;
        case PointerKind::Touch:
            return s.primaryTouchPressed;
        default:
            return s.mouseDown[0];
    }
}
bool Input::pointerHeld() {
    auto& s = S();
    switch (s.lastKind) {
        case PointerKind::Pen:
            return s.penHeld;
        case PointerKind::Touch:
            return s.primaryTouchActive;
        default:
            return s.mouseHeld[0];
    }
}
bool Input::pointerReleasedThisFrame() {
    auto& s = S();
    switch (s.lastKind) {
        case PointerKind::Pen:
            return s.penReleased;
        case PointerKind::Touch: {
            // Looks for the primary id among the ended touches, since primaryTouchActive alone
            // cannot tell a release this frame from an earlier one.
            for (const auto& t : s.touches)
                if (t.fingerId == s.primaryTouchId &&
                    (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled))
                    return true;
            return false;
        }
        default:
            return s.mouseUp[0];
    }
}
bool Input::touchscreenPrimaryPressedThisFrame() {
    return S().primaryTouchPressed;
}
bool Input::touchscreenPrimaryHeld() {
    return S().primaryTouchActive;
}
Vector2 Input::touchscreenPrimaryPosition() {
    return S().primaryTouchPos;
}
bool Input::penTipPressedThisFrame() {
    return S().penPressed;
}

// Independent of lastKind, so a pen press counts even if the mouse moved later in the frame. A
// device switched off with SetPresent is ignored until its next event marks it present again.
bool Input::WasPressedThisFrame() {
    auto& s = S();
    if (IsPresent(InputDevice::Touchscreen) && s.primaryTouchPressed) return true;
    if (IsPresent(InputDevice::Pen) && s.penPressed) return true;
    return IsPresent(InputDevice::Mouse) && s.mouseDown[0];
}

bool Input::IsPresent(InputDevice d) {
    return S().present[size_t(d)];
}
void Input::SetPresent(InputDevice d, bool present) {
    EnsureHooked();
    S().present[size_t(d)] = present;
}
bool Input::pointerPresent() {
    return IsPresent(InputDevice::Mouse) || IsPresent(InputDevice::Pen) ||
           IsPresent(InputDevice::Touchscreen);
}

const std::vector<PointerEvent>& Input::frameEvents() {
    return S().frameEvents;
}

int Input::PointerIdOf(const PointerEvent& e) {
    switch (e.kind) {
        case PointerKind::Mouse:
            return kMousePointerId;
        case PointerKind::Pen:
            return kPenPointerId;
        default:
            return e.id;
    }
}

}  // namespace eng
