/*
 * Follows one pointer from press to release and turns its position into a stick value and a handle
 * offset. OnPointerDown claims the pointer, and OnDrag and OnPointerUp ignore others by its id.
 * Release recentres the stick, also when the component is disabled in mid-drag.
 */
#include "engine/ui/Joystick.h"

#include <cmath>

namespace eng {

void Joystick::OnPointerDown(PointerEventData& e) {
    if (_held) return;  // one finger steers
    _held = true;
    _pointerId = e.pointerId;
    RectTransform* bg = background();
    if (_mode == Mode::Floating && bg) {
        if (auto* parent = RectTransform::Of(bg->parent())) {
            Vector2 local;
            if (parent->ScreenPointToLocalPoint(e.position, local)) {
                // Local point to anchored position: remove the anchor reference of the background.
                const Vector2 current = Vector2(bg->localPosition());
                bg->SetAnchoredPosition(bg->anchoredPosition() + (local - current));
            }
        }
    }
    // Handling the press as a drag sets the value at once, measured after a floating background
    // has moved.
    OnDrag(e);
}

void Joystick::OnDrag(PointerEventData& e) {
    if (!_held || e.pointerId != _pointerId) return;
    RectTransform* bg = background();
    if (!bg) return;
    Vector2 local;
    if (!bg->ScreenPointToLocalPoint(e.position, local)) return;
    const Rect r = bg->rect();
    const Vector2 radius = r.size() * 0.5f;
    if (radius.x <= 0.f || radius.y <= 0.f) return;
    // Each axis is divided by its own radius, so an oval background also maps to the unit circle.
    // With radius 50, a finger 80 to the right gives 1.6, which is cut to 1 below.
    Vector2 input = (local - r.center()) / radius;
    const float mag = std::sqrt(input.x * input.x + input.y * input.y);
    if (mag < _deadZone || mag <= 1e-6f)
        input = Vector2{0};
    else if (mag > 1.f)
        input /= mag;
    _value = input;
    if (RectTransform* h = handle()) h->SetAnchoredPosition(input * radius * _handleRange);
}

void Joystick::OnPointerUp(PointerEventData& e) {
    if (e.pointerId != _pointerId) return;
    Release();
}

void Joystick::Release() {
    _held = false;
    _value = Vector2{0};
    if (RectTransform* h = handle()) h->SetAnchoredPosition(Vector2{0});
}

}  // namespace eng
