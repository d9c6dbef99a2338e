/*
 * Builds pointer events and passes them to the input system, with a short helper for each phase of
 * a touch or mouse gesture. A gesture is a down, any number of moves and an up, sent by the test
 * in that order.
 */
#pragma once
// Finger events injected the way a device sends them, for the character tests.
#include "engine/input/Input.h"
#include "engine/input/PointerEvent.h"

namespace cafe::test {

// The finger number becomes the event's id, so use the same one from down to up; different numbers
// make separate touches.
inline void InjectTouch(eng::PointerPhase phase, int finger, eng::Vector2 p) {
    eng::PointerEvent e;
    e.kind = eng::PointerKind::Touch;
    e.phase = phase;
    e.id = finger;
    e.position = p;
    eng::Input::InjectPointer(e);
}
inline void TouchDown(int finger, eng::Vector2 p) { InjectTouch(eng::PointerPhase::Down, finger, p); }
inline void TouchMove(int finger, eng::Vector2 p) { InjectTouch(eng::PointerPhase::Move, finger, p); }
inline void TouchUp(int finger, eng::Vector2 p) { InjectTouch(eng::PointerPhase::Up, finger, p); }

// Mouse events leave the id at its default.
inline void InjectMouse(eng::PointerPhase phase, eng::Vector2 p) {
    eng::PointerEvent e;
    e.kind = eng::PointerKind::Mouse;
    e.phase = phase;
    e.position = p;
    eng::Input::InjectPointer(e);
}
inline void MouseDown(eng::Vector2 p) { InjectMouse(eng::PointerPhase::Down, p); }
inline void MouseMove(eng::Vector2 p) { InjectMouse(eng::PointerPhase::Move, p); }
inline void MouseUp(eng::Vector2 p) { InjectMouse(eng::PointerPhase::Up, p); }

}  // namespace cafe::test
