#include "game/ui/widgets/VQContinuousButton.h"

#include "engine/core/Time.h"

namespace cafe {

void VQContinuousButton::OnPointerDown(eng::PointerEventData& e) {
    eng::Button::OnPointerDown(e);
    if (!_enableContinuousMode) return;
    _isHeld = true;
    _nextClickTime = eng::Time::time() + _delay;
}

void VQContinuousButton::OnPointerUp(eng::PointerEventData& e) {
    eng::Button::OnPointerUp(e);
    _isHeld = false;
}

void VQContinuousButton::OnEnable() {
    eng::Button::OnEnable();
    _nextClickTime = 0;
}

void VQContinuousButton::OnDisable() {
    eng::Button::OnDisable();
    _isHeld = false;
}

void VQContinuousButton::Update() {
    if (!_enableContinuousMode || !_isHeld) return;
    // The clock is a float sum of frame steps: without the slack a repeat due on exactly the
    // sixth frame would slip to the seventh.
    constexpr float kSlack = 0.0005f;
    const float now = eng::Time::time();
    if (now + kSlack < _nextClickTime) return;
    InvokeClick();
    _nextClickTime = now + _interval;
}

}  // namespace cafe
