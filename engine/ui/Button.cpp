/*
 * Turns left-button pointer events into the button's click, down and up events, running the base
 * class handler for presses and releases first.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    _onClick.Invoke();
}

void Button::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button == PointerEventData::InputButton::Left && IsInteractable()) _onDown.Invoke();
}

void Button::OnPointerUp(PointerEventData& e) {
    // Read before the base handler runs, because that call may change the pressed state.
    const bool wasDown = isPointerDown();
    Selectable::OnPointerUp(e);
    if (e.button == PointerEventData::InputButton::Left && wasDown) _onUp.Invoke();
}

}  // namespace eng
