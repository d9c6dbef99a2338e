#pragma once
// What the event system knows about one pointer (a finger, the mouse, the pen) while routing its
// events, and one ray-cast hit. Handlers read them during the call and never keep them.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {

struct RaycastResult {
    Ref<GameObject> gameObject;  // the hit element
    int layer = 0;               // its layer
    int sortingOrder = 0;        // of the canvas it draws in
    int depth = 0;               // draw position inside its canvas (larger is in front)
    Vector2 screenPosition{0};
    bool IsValid() const { return gameObject.IsAlive(); }
};

class PointerEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position{0};  // screen pixels
    Vector2 delta{0};     // since the previous event of this pointer
    Vector2 pressPosition{0};
    Vector2 scrollDelta{0};
    double clickTime = 0.0;  // unscaled time of the last press
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool pressed = false;  // the button is down

    RaycastResult pointerCurrentRaycast;  // top-most hit at the current position
    RaycastResult pointerPressRaycast;    // at the press
    Ref<GameObject> pointerEnter;         // object the pointer is over (deepest handler chain)
    Ref<GameObject> pointerPress;         // object that took the press (its down handler or click handler)
    Ref<GameObject> rawPointerPress;      // object hit at the press
    Ref<GameObject> pointerDrag;          // object receiving drags
    Ref<GameObject> pointerClick;         // click handler found at the press

    bool used = false;
    void Use() { used = true; }
    void Reset() { used = false; }
    bool IsPointerMoving() const { return delta.x * delta.x + delta.y * delta.y > 0.f; }
};

}  // namespace eng
