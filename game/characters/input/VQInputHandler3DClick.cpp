/*
 * Listens to the global touch router while the component is enabled and follows one finger at a
 * time. A press stores the finger, the time and the collider under it; the release casts again and
 * fires the callback if collider, finger and time all fit.
 */
#include "game/characters/input/VQInputHandler3DClick.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/characters/input/VQPfGlobalTouchHandler.h"
#include "game/core/helpers/MyHelper.h"

namespace cafe {

void VQInputHandler3DClick::OnEnable() {
    VQPfGlobalTouchHandler* router = VQPfGlobalTouchHandler::Instance();
    if (!router) return;
    router->AddListenerOnPressed(gameObject(), [this](const eng::Finger& f) { _OnPressed(f); });
    router->AddListenerOnMove(gameObject(), [](const eng::Finger&) {});
    router->AddListenerOnReleased(gameObject(), [this](const eng::Finger& f) { _OnReleased(f); });
}

void VQInputHandler3DClick::OnDisable() {
    // The listeners capture this object, so they must not stay registered once it is disabled.
    if (VQPfGlobalTouchHandler* router = VQPfGlobalTouchHandler::Instance()) router->RemoveListener(gameObject());
}

eng::Collider* VQInputHandler3DClick::_ColliderAt(eng::Vector2 screen) {
    eng::Camera* camera = MyHelper::GetCamera();
    if (!camera) return nullptr;
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(camera->ScreenPointToRay(screen), hit, eng::Physics::kInfinity,
                               eng::LayerMask::kDefaultRaycastLayers, eng::QueryTriggerInteraction::Ignore))
        return nullptr;
    return hit.collider();
}

void VQInputHandler3DClick::_OnPressed(const eng::Finger& finger) {
    // While one finger is watched, further presses are ignored and cannot replace its collider or
    // start time.
    if (!_enabled || _touchFinger) return;
    if (MyHelper::PointOverGui(finger.screenPosition)) return;
    _touchFinger = finger.index;
    _timeToTouch = eng::Time::unscaledTimeAsDouble();
    // A press that hits nothing is still watched, but its null collider makes the release yield no
    // click.
    _touchCollider = _ColliderAt(finger.screenPosition);
}

void VQInputHandler3DClick::_OnReleased(const eng::Finger& finger) {
    // Both values are read before the watch is cleared below, which happens even if the handler
    // was switched off during the press.
    eng::Collider* pressed = _touchCollider.Get();
    const bool watched = _touchFinger && *_touchFinger == finger.index;
    // Any finger's release ends the watch, so lifting a second finger abandons the click.
    _touchFinger.reset();
    _touchCollider = nullptr;
    if (!_enabled || !watched || !pressed) return;
    if (_ColliderAt(finger.screenPosition) != pressed) return;
    if (eng::Time::unscaledTimeAsDouble() - _timeToTouch <= double(_thresholdForTouch)) _onClickObject(pressed);
}

}  // namespace cafe
