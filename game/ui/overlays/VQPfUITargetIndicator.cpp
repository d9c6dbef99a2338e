/*
 * Steers an edge arrow, and optionally a marker, from a world position projected through the
 * camera each frame. Update calls _Place, which decides what is visible and stores a goal position
 * and rotation; Update then eases the arrow toward those goals. When _Place lacks a target, canvas
 * or camera it returns early and the last goals stay in force.
 */
#include "game/ui/overlays/VQPfUITargetIndicator.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/helpers/MyHelper.h"
#include "game/core/hub/Managers.h"
#include "game/ui/widgets/WidgetShow.h"

namespace cafe {

namespace {
// A screen point in the space the arrow's anchored position is measured in: its parent's
// rectangle (the canvas's own one when the arrow sits straight on the canvas).
eng::Vector3 LocalIn(const eng::RectTransform* arrow, const eng::Canvas* canvas, float x, float y) {
    const eng::RectTransform* space = eng::RectTransform::Of(arrow->parent());
    if (!space) space = eng::RectTransform::Of(canvas->transform());
    eng::Vector2 local{0, 0};
    if (space) space->ScreenPointToLocalPoint({x, y}, local);
    return {local.x, local.y, 0};
}
}  // namespace

void VQPfUITargetIndicator::Awake() {
    // The marker starts hidden because _Place touches it only when _useTarget is on.
    WidgetShow::Set(_rootTarget.Get(), false);
}

void VQPfUITargetIndicator::Cleanup() {
    _target = nullptr;
    _targetOffset = eng::Vector3{0};
    ShowObject(true, false);
}

bool VQPfUITargetIndicator::IsArrowShown() const {
    const eng::RectTransform* arrow = _arrowImage.Get();
    return arrow && arrow->gameObject()->activeSelf();
}

bool VQPfUITargetIndicator::IsMarkerShown() const {
    const eng::RectTransform* marker = _rootTarget.Get();
    return marker && marker->gameObject()->activeSelf();
}

void VQPfUITargetIndicator::_Place() {
    eng::Transform* target = _target.Get();
    eng::RectTransform* arrow = _arrowImage.Get();
    eng::Canvas* canvas = _canvas.Get();
    eng::Camera* cam = MyHelper::GetCamera();
    if (!target || !arrow || !canvas || !cam) return;
    // Taken from the pool, the canvas may not have been fitted to the screen by a drawing frame.
    canvas->FitToScreen();
    eng::Vector3 p = cam->WorldToScreenPoint(target->position() + _targetOffset);
    const float w = float(eng::Screen::width()), h = float(eng::Screen::height());
    const bool inFront = p.z > 0;
    // The margin counts as off screen: with a gap of 32 on an 800 wide screen, x must lie from 32
    // to 768.
    const bool inside = inFront && p.x >= _gap && p.x <= w - _gap && p.y >= _gap && p.y <= h - _gap;
    if (_useTarget) {
        if (eng::RectTransform* marker = _rootTarget.Get()) {
            WidgetShow::Set(marker, inside);
            if (inside) {
                // The point is converted into the arrow's parent, so the marker lands right only
                // if it is measured in the same space.
                const eng::Vector3 local = LocalIn(arrow, canvas, p.x, p.y);
                marker->SetAnchoredPosition({local.x, local.y});
            }
        }
    }
    if (inside) {
        // The goals are left alone while the target is in view, so the hidden arrow goes on easing
        // toward the last ones.
        WidgetShow::Set(arrow, false);
        return;
    }
    WidgetShow::Set(arrow, true);
    if (!inFront) p = -p;
    _targetAnchoredPos =
        LocalIn(arrow, canvas, eng::Math::Clamp(p.x, _gap, w - _gap), eng::Math::Clamp(p.y, _gap, h - _gap));
    // The angle uses the unclamped point, so the arrow aims at the target and not at its own edge
    // spot. On 800 by 600, a point at (400, 900) gives dx 0, dy 600 and 90 degrees.
    const float dx = p.x - float(eng::Screen::width() / 2), dy = p.y - float(eng::Screen::height() / 2);
    const float angle = (dx == 0 && dy == 0) ? 0.f : std::atan2(dy, dx) * 57.29577951308232f;
    _targetRotation = eng::Math::Euler(0, 0, angle);
}

void VQPfUITargetIndicator::Update() {
    _Place();
    if (eng::Image* sign = _imageExclamation.Get()) sign->transform()->SetRotation(eng::Math::Identity());
    eng::RectTransform* arrow = _arrowImage.Get();
    if (!arrow) return;
    const float f = MyHelper::DampenFactor(kDampening, eng::Time::deltaTime());
    const eng::Vector2 pos = arrow->anchoredPosition();
    // Clamped so that a step cannot pass the goal; with k at 0.5, x goes from 100 to 200 on the
    // way to 300.
    const float k = eng::Math::Clamp01(f);
    arrow->SetAnchoredPosition(
        {pos.x + (_targetAnchoredPos.x - pos.x) * k, pos.y + (_targetAnchoredPos.y - pos.y) * k});
    arrow->SetRotation(eng::Math::Slerp(arrow->rotation(), _targetRotation, k));
}

void VQPfUITargetIndicator::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    _ReturnToPoolOrDestroy();
}

}  // namespace cafe
