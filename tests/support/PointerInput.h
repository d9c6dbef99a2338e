#pragma once
// One finger's touch events fed through the input layer, for tests that are not UI tests.
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace cafe::test {

inline void InjectTouch(eng::PointerPhase phase, eng::Vector2 p, int finger = 0) {
    eng::PointerEvent e;
    e.kind = eng::PointerKind::Touch;
    e.phase = phase;
    e.id = finger;
    e.position = p;
    eng::Input::InjectPointer(e);
}

}  // namespace cafe::test
