/*
 * Keeps a number inside a range and mirrors it in the anchors of a fill and a handle rectangle.
 * Value changes go through Set, which clamps, stores, moves the visuals and then notifies, so
 * listeners see the slider already updated. Pointer presses and drags become a 0..1 fraction of
 * the track and take the same route.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace eng {

// A NaN or infinite input falls back to the current value. The limits are ordered first, so a
// range with its minimum above its maximum still clamps.
float Slider::ClampValue(float v) const {
    if (!std::isfinite(v)) v = _value;
    float c = Math::Clamp(v, std::min(_min, _max), std::max(_min, _max));
    if (_whole) c = std::round(c);
    return c;
}

void Slider::Set(float v, bool notify) {
    const float nv = ClampValue(v);
    if (nv == _value) return;
    _value = nv;
    UpdateVisuals();
    if (notify) _onValueChanged.Invoke(nv);
}

float Slider::normalizedValue() const {
    // Equal limits leave no span to divide by, so the fraction is 0.
    if (Math::Approximately(_min, _max)) return 0.f;
    return Math::InverseLerp(_min, _max, _value);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Math::Lerp(_min, _max, v));
}

void Slider::SetMinValue(float v) {
    if (_whole) v = std::round(v);
    if (v == _min) return;
    _min = v;
    Set(_value, true);
    // Set returns early when the value survives the new limit, yet its fraction has moved: 5 in
    // 0..10 is 0.5, but in 4..10 it is about 0.17. Hence the extra refresh.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    if (_whole) v = std::round(v);
    if (v == _max) return;
    _max = v;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    if (_whole == v) return;
    _whole = v;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
    _direction = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
    _fillRect = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    _handleRect = r;
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Assigned directly rather than through Set, so enabling raises no event.
    _value = ClampValue(_value);
    UpdateVisuals();
}

// Works through anchors alone. At a fraction of 0.25 the fill spans 0..0.25 on the slider's axis,
// or 0.75..1 when reversed, and the handle's two anchors meet at 0.25 or 0.75.
void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect()) {
        Vector2 amin{0, 0}, amax{1, 1};
        if (Reversed())
            amin[axis] = 1.f - n;
        else
            amax[axis] = n;
        fill->SetAnchors(amin, amax);
    }
    if (RectTransform* handle = handleRect()) {
        Vector2 amin{0, 0}, amax{1, 1};
        amin[axis] = amax[axis] = Reversed() ? 1.f - n : n;
        handle->SetAnchors(amin, amax);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* area = nullptr;
    // The track is the handle's parent, else the fill's parent, else the slider's own rectangle.
    if (RectTransform* h = handleRect()) area = RectTransform::Of(h->parent());
    if (!area)
        if (RectTransform* f = fillRect()) area = RectTransform::Of(f->parent());
    if (!area) area = RectTransform::Of(transform());
    if (!area) return;
    Vector2 local;
    if (!area->ScreenPointToLocalPoint(e.position, local)) return;
    const Rect r = area->rect();
    const int axis = Axis();
    const float len = axis == 0 ? r.width : r.height;
    if (len <= 0.f) return;
    // On a track with x = -100 and width 200, a local x of 50 gives 150 / 200 = 0.75, or 0.25 once
    // reversed. Positions past either end clamp to it.
    float t = Math::Clamp01(((axis == 0 ? local.x - r.x : local.y - r.y)) / len);
    if (Reversed()) t = 1.f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable() || e.button != PointerEventData::InputButton::Left) return;
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (!IsInteractable() || e.button != PointerEventData::InputButton::Left) return;
    UpdateDrag(e);
}

}  // namespace eng
