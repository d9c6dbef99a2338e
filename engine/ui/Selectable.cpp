/*
 * Tracks hover, press and the interactable flag, and colours the target graphic to match. The
 * selection state is not stored: pointer handlers and setters change their field and then call
 * UpdateVisualState, which works the state out afresh and applies its tint. Code that changes one
 * of these inputs has to make that call too, since nothing polls for changes.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform* Selectable::rectTransform() const {
    return RectTransform::Of(transform());
}

void Selectable::Awake() {
    // A graphic assigned beforehand wins over the one on this object.
    if (!_targetGraphic && gameObject()) _targetGraphic = gameObject()->GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    UpdateVisualState();
}

void Selectable::OnDisable() {
    // Cleared so that the widget does not come back highlighted or pressed from before it was
    // disabled.
    _pointerInside = false;
    _pointerDown = false;
    if (Graphic* g = targetGraphic(); g && _transition == Transition::ColorTint) g->SetTint(Color::White());
}

void Selectable::SetInteractable(bool v) {
    if (_interactable == v) return;
    _interactable = v;
    // Drops a press in progress, so switching back on while the button is held does not show
    // Pressed.
    if (!v) _pointerDown = false;
    UpdateVisualState();
}

bool Selectable::IsInteractable() const {
    return _interactable;
}

void Selectable::SetColors(const ColorBlock& c) {
    _colors = c;
    UpdateVisualState();
}

void Selectable::SetTargetGraphic(Graphic* g) {
    _targetGraphic = g;
    UpdateVisualState();
}

// Order is priority: disabled hides a press, and a press hides hover, so a widget held down stays
// Pressed after the pointer slides off.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown) return SelectionState::Pressed;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::UpdateVisualState() {
    Graphic* g = targetGraphic();
    if (!g || _transition != Transition::ColorTint) return;
    Color c = _colors.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Disabled:
            c = _colors.disabledColor;
            break;
        case SelectionState::Pressed:
            c = _colors.pressedColor;
            break;
        case SelectionState::Highlighted:
            c = _colors.highlightedColor;
            break;
        case SelectionState::Selected:
            c = _colors.selectedColor;
            break;
        default:
            break;
    }
    // Alpha is scaled as well: a multiplier of 0.5 also halves the opacity.
    const float m = _colors.colorMultiplier;
    g->SetTint({c.r * m, c.g * m, c.b * m, c.a * m});
}

void Selectable::OnPointerEnter(PointerEventData&) {
    // Recorded even while not interactable, so enabling the widget under the pointer highlights it
    // at once.
    _pointerInside = true;
    UpdateVisualState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    UpdateVisualState();
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // A press that begins while disabled is not remembered as one.
    _pointerDown = IsInteractable();
    UpdateVisualState();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    _pointerDown = false;
    UpdateVisualState();
}

}  // namespace eng
