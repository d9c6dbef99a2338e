/*
 * Moves a content rectangle behind a viewport in response to drags, the wheel and a per-frame
 * step. GetBounds measures both rectangles in viewport space, and CalculateOffset turns that into
 * the correction that brings the content back within its limits. Drag, wheel and Step each work
 * out a wanted position and hand it to SetContentAnchoredPosition, which holds locked axes still
 * and raises the change event. OnBeginDrag records the start points OnDrag measures from; during
 * the drag Step samples the velocity that it later uses to glide after release.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
// Critically damped spring towards target (the classic smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps an elasticity of zero from dividing by zero below.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True once the result has reached or passed the target from the side it started on; it then
    // stops there with zero velocity instead of swinging back.
    if ((target - current > 0.f) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0.f;
    }
    return out;
}
}  // namespace

float ScrollRect::DeltaTime() {
    return Time::unscaledDeltaTime();
}

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = _viewport.Get()) return v;
    return RectTransform::Of(transform());
}

void ScrollRect::GetBounds(Vector2& viewMin, Vector2& viewMax, Vector2& contentMin,
                           Vector2& contentMax) const {
    RectTransform* view = viewport();
    RectTransform* c = content();
    viewMin = viewMax = contentMin = contentMax = Vector2{0};
    if (!view) return;
    const Rect vr = view->rect();
    viewMin = {vr.xMin(), vr.yMin()};
    viewMax = {vr.xMax(), vr.yMax()};
    // With no content its bounds equal the view's, so callers find nothing to correct and nothing
    // hidden.
    if (!c) {
        contentMin = viewMin;
        contentMax = viewMax;
        return;
    }
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    // Starting from inverted extremes lets the first corner set both ends. Taking all four corners
    // gives an enclosing box even when the content is scaled or rotated against the view.
    contentMin = Vector2{std::numeric_limits<float>::max()};
    contentMax = Vector2{std::numeric_limits<float>::lowest()};
    for (const Vector3& w : corners) {
        const Vector2 p = Vector2(view->InverseTransformPoint(w));
        contentMin = glm::min(contentMin, p);
        contentMax = glm::max(contentMax, p);
    }
    // Content smaller than the view counts as the view's size, placed by the content pivot.
    const Vector2 pivot = c->pivot();
    // For a view 100 high and content 60 high with pivot y 1, the missing 40 all goes below, so
    // the content rests against the top. With pivot 0.5, 20 goes to each side and it rests
    // centred.
    for (int a = 0; a < 2; ++a) {
        const float viewSize = viewMax[a] - viewMin[a];
        const float size = contentMax[a] - contentMin[a];
        if (size < viewSize) {
            const float grow = viewSize - size;
            contentMin[a] -= grow * pivot[a];
            contentMax[a] += grow * (1.f - pivot[a]);
        }
    }
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{0};
    if (_movementType == MovementType::Unrestricted) return offset;
    Vector2 vmin, vmax, cmin, cmax;
    GetBounds(vmin, vmax, cmin, cmax);
    // The delta is a move not yet made, so callers can test a position before applying it.
    cmin += delta;
    cmax += delta;
    if (_horizontal) {
        if (cmin.x > vmin.x)
            offset.x = vmin.x - cmin.x;
        else if (cmax.x < vmax.x)
            offset.x = vmax.x - cmax.x;
    }
    // If the view's top is at 100 and the content's top at 80, the offset is +20. GetBounds has
    // already grown short content to the view's size, so a gap opens at one end at a time.
    if (_vertical) {
        if (cmax.y < vmax.y)
            offset.y = vmax.y - cmax.y;
        else if (cmin.y > vmin.y)
            offset.y = vmin.y - cmin.y;
    }
    return offset;
}

// Maps a pull past the edge to the overshoot shown. It keeps the sign and approaches the view size
// without reaching it: a pull of 100 in a view of 100 shows about 35.5.
float ScrollRect::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0.f) return 0.f;
    return (1.f - 1.f / (std::fabs(over) * 0.55f / viewSize + 1.f)) * viewSize * Math::Sign(over);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    if (!_horizontal) p.x = current.x;
    if (!_vertical) p.y = current.y;
    // Leaving early when nothing moved keeps Step from raising the event on frames where the
    // position stays the same.
    if (p == current) return;
    c->SetAnchoredPosition(p);
    _onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content()) return;
    Vector2 local;
    if (!viewport()->ScreenPointToLocalPoint(e.position, local)) return;
    _pointerStartLocal = local;
    _contentStartPosition = content()->anchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging || e.button != PointerEventData::InputButton::Left || !content()) return;
    Vector2 local;
    if (!viewport()->ScreenPointToLocalPoint(e.position, local)) return;
    // Measured from the start of the drag, not added up per event; adding to the current position
    // would apply the rubber band again to an already shortened overshoot.
    const Vector2 delta = local - _pointerStartLocal;
    Vector2 position = _contentStartPosition + delta;
    const Vector2 offset = CalculateOffset(position - content()->anchoredPosition());
    // This puts the content exactly at its limit. For Elastic the shortened overshoot is then
    // subtracted, which moves it back out in the direction of the pull.
    position += offset;
    if (_movementType == MovementType::Elastic) {
        Vector2 vmin, vmax, cmin, cmax;
        GetBounds(vmin, vmax, cmin, cmax);
        if (offset.x != 0.f) position.x -= RubberDelta(offset.x, vmax.x - vmin.x);
        if (offset.y != 0.f) position.y -= RubberDelta(offset.y, vmax.y - vmin.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content()) return;
    Vector2 delta = e.scrollDelta;
    delta.y *= -1.f;  // wheel away from the user moves content down
    // A list that scrolls one way takes whichever wheel axis moved more, so an ordinary vertical
    // wheel also drives a horizontal list.
    if (_vertical && !_horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (_horizontal && !_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content()->anchoredPosition() + delta * _scrollSensitivity;
    // Elastic content may be wheeled past its end here; Step springs it back.
    if (_movementType == MovementType::Clamped)
        position += CalculateOffset(position - content()->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::Step(float dt) {
    RectTransform* c = content();
    if (!c) return;
    const Vector2 offset = CalculateOffset(Vector2{0});
    if (!_dragging && (offset != Vector2{0} || _velocity != Vector2{0})) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            // Decided per axis: one can spring back while the other still glides.
            if (_movementType == MovementType::Elastic && offset[a] != 0.f) {
                float speed = _velocity[a];
                position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, _elasticity, dt);
                if (std::fabs(speed) < 1.f) speed = 0.f;
                _velocity[a] = speed;
            } else if (_inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135,
                // 13.5% of the speed is left after one second however many steps that took.
                _velocity[a] *= std::pow(_decelerationRate, dt);
                if (std::fabs(_velocity[a]) < 1.f) _velocity[a] = 0.f;
                position[a] += _velocity[a] * dt;
            } else {
                _velocity[a] = 0.f;
            }
        }
        if (_movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (_dragging && _inertia && dt > 0.f) {
        // Blending smooths out jerky pointer input: a 0.02 s frame counts for 20%, one of 0.1 s or
        // more replaces the old value. Holding still before release lets the velocity fade, so the
        // content does not fly off.
        const Vector2 v = (c->anchoredPosition() - _prevPosition) / dt;
        _velocity = glm::mix(_velocity, v, std::min(1.f, dt * 10.f));
    }
    // Updated outside drags too, so the first sample of a drag covers one step and not the
    // distance moved since the last drag.
    _prevPosition = c->anchoredPosition();
}

Vector2 ScrollRect::normalizedPosition() const {
    Vector2 vmin, vmax, cmin, cmax;
    GetBounds(vmin, vmax, cmin, cmax);
    Vector2 out{0};
    for (int a = 0; a < 2; ++a) {
        const float hidden = (cmax[a] - cmin[a]) - (vmax[a] - vmin[a]);
        // Nothing is hidden, so there is no range to divide by and the answer is one end or the
        // other.
        if (hidden <= 0.f)
            out[a] = vmin[a] > cmin[a] ? 1.f : 0.f;
        else
            out[a] = (vmin[a] - cmin[a]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedPosition(p.x, 0);
    SetNormalizedPosition(p.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content();
    if (!c || axis < 0 || axis > 1 || !std::isfinite(value)) return;
    Vector2 vmin, vmax, cmin, cmax;
    GetBounds(vmin, vmax, cmin, cmax);
    const float hidden = (cmax[axis] - cmin[axis]) - (vmax[axis] - vmin[axis]);
    // With 200 hidden, 0 lines up the lower edges, 1 puts the content's lower edge 200 below the
    // view's, and 0.5 puts it 100 below. Values outside 0 to 1 are not clamped.
    const float targetMin = vmin[axis] - value * hidden;
    const float delta = targetMin - cmin[axis];
    if (std::fabs(delta) < 0.001f) return;
    Vector2 p = c->anchoredPosition();
    // Viewport units equal content parent units when the content sits directly in the viewport.
    p[axis] += delta;
    // Set directly, so this also moves an axis whose scrolling is switched off.
    c->SetAnchoredPosition(p);
    // A leftover glide would carry the content away from the requested place.
    _velocity[axis] = 0.f;
    _onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnDisable() {
    // Without this, a drag cut short by disabling would still count as held and block spring-back
    // after re-enabling.
    _dragging = false;
    _velocity = Vector2{0};
}

}  // namespace eng
