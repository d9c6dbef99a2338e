/*
 * Draws a textured line on screen toward a world target and hides it whenever the target can't be
 * seen. ShowLineToTarget stores the two ends and the range and starts the circle's pulse, but
 * shows nothing itself. Update then asks _CanSee each frame, toggles the pivot and, while visible,
 * aims the line and scrolls its texture. Cleanup stops the pulse and returns the run's state to
 * its defaults for the next use from the pool.
 */
#include "game/director/tutorial/VQPfUITutorialDirectionToTarget.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/core/helpers/TagName.h"
#include "game/world/objects/VQPfInteractableObjectBase.h"
#include "game/director/tutorial/VQPoolReturn.h"
#include "game/director/tutorial/VQTutorialScreenLine.h"

namespace cafe {

void VQPfUITutorialDirectionToTarget::Awake() {
    if (!_pivot || !_rootForImage || !_imageAimCircle) return;
    _Show(false);
    _imageAimCircle->SetColor(_aimCircleColorStart);
}

// targetInteractable may be null: it is just kept for GetTargetObject, while visibility and aiming
// use the two transforms.
void VQPfUITutorialDirectionToTarget::ShowLineToTarget(VQPfInteractableObjectBase* targetInteractable, eng::Transform* from,
                                                       eng::Transform* target, float minDistance) {
    if (!eng::IsAlive(from) || !eng::IsAlive(target) || minDistance <= 0.f) return;
    _targetInteractableObject = targetInteractable;
    _fromObject = from;
    _targetObject = target;
    _minDistance = minDistance;
    // Scrolling starts again from the texture's origin, since Update keeps shifting uv.x during a
    // run.
    if (eng::RawImage* line = _imageLineToTarget.Get()) {
        eng::Rect uv = line->uvRect();
        uv.x = 0.f;
        uv.y = 0.f;
        line->SetUvRect(uv);
    }
    // A second call without Cleanup would otherwise leave two pulses driving the same colour.
    _aimPulse.Kill();
    if (eng::Image* circle = _imageAimCircle.Get()) {
        circle->SetColor(_aimCircleColorStart);
        // Loops without end until killed. With a fade of 0.5 s, the colour goes out and back in 1
        // s.
        _aimPulse = eng::Tweens::ColorTo(circle, _aimCircleColorEnd, _durationAimCircleFade)
                        .SetLoops(-1, eng::LoopType::Yoyo)
                        .SetEase(eng::Ease::InOutSine);
    }
    _flagStarted = true;
}

VQPfInteractableObjectBase* VQPfUITutorialDirectionToTarget::GetTargetObject() const {
    return _targetInteractableObject.Get();
}

bool VQPfUITutorialDirectionToTarget::IsVisible() const {
    eng::RectTransform* pivot = _pivot.Get();
    return pivot && pivot->gameObject()->activeSelf();
}

void VQPfUITutorialDirectionToTarget::_Show(bool show) {
    eng::RectTransform* pivot = _pivot.Get();
    if (pivot && pivot->gameObject()->activeSelf() != show) pivot->gameObject()->SetActive(show);
}

// Cheap tests come first and the raycast last. _minDistance works as an upper limit: a target
// farther away than that is not shown.
bool VQPfUITutorialDirectionToTarget::_CanSee() const {
    eng::Transform* from = _fromObject.Get();
    eng::Transform* target = _targetObject.Get();
    if (!_flagStarted || !_canShow || !from || !target) return false;
    const eng::Vector3 a = from->position();
    const eng::Vector3 b = target->position();
    const float distance = glm::distance(a, b);
    if (distance > _minDistance) return false;
    eng::Camera* camera = eng::Camera::main();
    // A negative depth means the target is behind the camera, where its projected x and y would
    // mislead the line.
    if (!camera || camera->WorldToScreenPoint(b).z < 0.f) return false;
    // With both ends at the same point there is nothing in between, and the division below would
    // be by zero.
    if (distance <= 0.f) return true;
    // The ray is as long as the gap between the ends, so obstacles beyond the target don't count.
    return !eng::Physics::Raycast(a, (b - a) / distance, distance, TagName::GetLayerMaskForObstacle());
}

void VQPfUITutorialDirectionToTarget::Update() {
    if (!_flagStarted) return;
    eng::Transform* target = _targetObject.Get();
    eng::RectTransform* origin = _rootForImage.Get();
    eng::RawImage* line = _imageLineToTarget.Get();
    eng::Image* end = _imageEndCircle.Get();
    if (!_fromObject || !target || !origin || !line || !end) return;
    if (!_CanSee()) {
        _Show(false);
        return;
    }
    _Show(true);
    // The main camera needs no null check here, because _CanSee returned true just above and that
    // requires one.
    const eng::Vector3 screen = eng::Camera::main()->WorldToScreenPoint(target->position());
    const float length = VQTutorialScreenLine::Aim(origin, end->rectTransform(), screen.x, screen.y);
    eng::RectTransform* lineRect = line->rectTransform();
    lineRect->SetSizeDelta({length, lineRect->sizeDelta().y});
    // The pattern keeps its size as the line grows and moves toward the target.
    eng::Rect uv = line->uvRect();
    uv.x -= _lineFlowSpeed * eng::Time::deltaTime();
    // Tying the width to the length repeats the pattern instead of stretching it: a length of 400
    // with base width 5 gives 400 * 5 * 0.01 = 20.
    uv.width = length * _lineUVBaseWidth * 0.01f;
    line->SetUvRect(uv);
}

void VQPfUITutorialDirectionToTarget::Cleanup() {
    _aimPulse.Kill();
    // Killing the pulse can leave the circle between its two colours, so the start colour is put
    // back.
    if (eng::Image* circle = _imageAimCircle.Get()) circle->SetColor(_aimCircleColorStart);
    _Show(false);
    _fromObject = nullptr;
    _targetObject = nullptr;
    _targetInteractableObject = nullptr;
    // Lifts a SetCanShow(false) from the last run, which would otherwise keep the next line
    // hidden.
    _canShow = true;
    _minDistance = 0.f;
    _flagStarted = false;
}

void VQPfUITutorialDirectionToTarget::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    VQPoolReturn::ReturnOrDestroy(this);
}

}  // namespace cafe
