#pragma once
// The input layer: every device event (SDL from the window, the scripted source headless, tests)
// enters through the Inject functions, is queued, and is processed at the start of the frame in
// `Phase::Input`. Processing updates the polled state (mouse, touches, keys, primary pointer),
// raises the finger events, and keeps the frame's pointer events in order for the UI event system.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/input/Finger.h"
#include "engine/input/Key.h"
#include "engine/input/PointerEvent.h"

namespace eng {

enum class InputDevice { Keyboard = 0, Mouse = 1, Pen = 2, Touchscreen = 3 };

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position{0};
    Vector2 deltaPosition{0};  // since the previous frame
    Vector2 rawPosition{0};    // where it went down
    TouchPhase phase = TouchPhase::Began;
    double pressTime = 0.0;
    float pressure = 0.f;
    Vector2 radius{0};
};

class Input {
public:
    // Hook order inside Phase::Input; the UI event system runs after it.
    static constexpr int kHookOrder = -1000;

    // --- Injection (device backends, the scripted source, tests). Queued until the next frame.
    static void InjectPointer(const PointerEvent& e);
    static void InjectKey(Key key, bool down);
    // Converts a top-left-origin window position (SDL) into engine screen pixels.
    static Vector2 FromTopLeft(float x, float y);
    // Processes the queue now (the frame does this; tests stepping without frames may call it).
    static void ProcessQueue();

    // --- Finger service: down, move and up of every finger, raised while the queue is processed.
    static Signal<const Finger&>& onFingerDown();
    static Signal<const Finger&>& onFingerUpdate();
    static Signal<const Finger&>& onFingerUp();
    // Every pointer event, raised after the polled state took it in (action maps listen here).
    static Signal<const PointerEvent&>& onPointerEvent();
    static void SetExtendedTouchSupport(bool enabled);
    static bool extendedTouchSupport();
    // Fingers currently down (touches, the mouse's left button, the pen tip).
    static const std::vector<Finger>& fingers();

    // --- Polled state of this frame.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool simulateMouseWithTouches();
    // When on (the default) button i also reads touch i of the touch list.
    static void SetSimulateMouseWithTouches(bool on);
    static int touchCount();
    static Touch GetTouch(int index);  // a default Touch when out of range
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);

    // The pointer used last (mouse, pen or primary touch).
    static Vector2 pointerPosition();
    static bool pointerPressedThisFrame();
    static bool pointerHeld();
    static bool pointerReleasedThisFrame();
    // The touchscreen's primary touch: the first finger down while no other touch was.
    static bool touchscreenPrimaryPressedThisFrame();
    static bool touchscreenPrimaryHeld();
    static Vector2 touchscreenPrimaryPosition();
    static bool penTipPressedThisFrame();
    // Any present device among touchscreen, pen and mouse whose primary press went down this frame.
    static bool WasPressedThisFrame();

    // Devices present. Headless defaults: keyboard and mouse present, pen and touchscreen absent;
    // an injected touch or pen event makes its device present.
    static bool IsPresent(InputDevice device);
    static void SetPresent(InputDevice device, bool present);
    static bool pointerPresent();

    // This frame's pointer events in arrival order, positions in screen pixels.
    static const std::vector<PointerEvent>& frameEvents();
    // Pointer ids of frame events: touches keep their ids, mouse kMousePointerId, pen kPenPointerId.
    static int PointerIdOf(const PointerEvent& e);

    // Clears every state and subscriber (a fresh engine context does this by itself).
    static void ResetState();
    static void EnsureHooked();
};

}  // namespace eng
