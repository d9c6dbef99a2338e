/*
 * Records pointer presses and positions while the game state is Playing; in other states Update
 * leaves its fields untouched.
 */
#include "game/core/flow/ControllerInput.h"

#include "engine/input/Input.h"
#include "game/core/flow/GameState.h"

namespace cafe {

void ControllerInput::Update() {
    if (GameState::gameState() != GameState::State::Playing) return;
    if (eng::Input::pointerPressedThisFrame()) {
        touchDowned = true;
        // Both positions start equal, so a new drag begins with no distance.
        _touchDownPosition = _last = eng::Input::pointerPosition();
    } else if (eng::Input::pointerHeld()) {
        _last = eng::Input::pointerPosition();
    }
    if (eng::Input::pointerReleasedThisFrame()) touchDowned = false;
}

}  // namespace cafe
