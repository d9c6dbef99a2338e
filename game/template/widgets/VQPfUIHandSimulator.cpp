/*
 * Moves a hand image with the pointer and scales it on press and release. Awake claims the static
 * instance or destroys the newcomer's object. Update handles the visibility key first, then takes
 * one branch out of press, hold, release and hover, with _touched linking a press to its release.
 * Pointer positions go through SetPositionInScreen, which converts them for the moved object.
 */
#include "game/template/widgets/VQPfUIHandSimulator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "game/core/helpers/MyHelper.h"

namespace cafe {

void VQPfUIHandSimulator::Awake() {
    if (VQPfUIHandSimulator* other = _instance.Get(); other && other != this) {
        eng::Object::Destroy(gameObject());
        // Returns before claiming _instance or touching visibility, as this copy is about to go.
        return;
    }
    _instance = this;
    eng::SceneManager::DontDestroyOnLoad(gameObject());
    if (_moveObject) _ApplyShowing();
}

void VQPfUIHandSimulator::OnDestroy() {
    if (eng::RectTransform* m = _moveObject.Get()) eng::Tweens::Kill(m);
    // A duplicate being destroyed comes through here too, and the check keeps it from clearing the
    // surviving hand's registration.
    if (_instance.Get() == this) _instance = nullptr;
}

void VQPfUIHandSimulator::Update() {
    eng::RectTransform* move = _moveObject.Get();
    if (!move) return;
    using eng::Input;
    if (Input::IsPresent(eng::InputDevice::Keyboard) && Input::GetKeyDown(_keyCodeForShowHand)) {
        _showing = !_showing;
        _ApplyShowing();
    }
    if (!Input::pointerPresent()) return;
    if (Input::pointerPressedThisFrame()) {
        // A release tween may still be driving the same scale, so it is stopped before the press
        // tween starts.
        eng::Tweens::Kill(move);
        eng::Tweens::LocalScale(move, kPressedScale, _durationClickDown).SetUpdate(true);
        _touched = true;
        _MoveToPointer();
    } else if (_touched && Input::pointerHeld()) {
        _MoveToPointer();
    } else if (_touched && Input::pointerReleasedThisFrame()) {
        eng::Tweens::Kill(move);
        eng::Tweens::LocalScale(move, 1.f, _durationClickUp).SetUpdate(true);
        _touched = false;
    } else if (_followMouse && Input::IsPresent(eng::InputDevice::Mouse)) {
        // Plain hovering, reached when no press, tracked hold or tracked release applied this
        // frame.
        _MoveToPointer();
    }
}

void VQPfUIHandSimulator::ShowHand(bool show) {
    if (_showing == show) return;
    _showing = show;
    _ApplyShowing();
}

void VQPfUIHandSimulator::_ApplyShowing() {
    if (eng::Transform* pivot = _pivot.Get()) pivot->gameObject()->SetActive(_showing);
}

void VQPfUIHandSimulator::_MoveToPointer() { SetPositionInScreen(eng::Input::pointerPosition()); }

void VQPfUIHandSimulator::SetPositionInScreen(eng::Vector2 screenPoint) {
    eng::RectTransform* move = _moveObject.Get();
    if (!move) return;
    const eng::Vector3 p = MyHelper::ScreenToCVUIPoint({screenPoint.x, screenPoint.y, 0}, move->gameObject());
    move->SetAnchoredPosition({p.x, p.y});
}

void VQPfUIHandSimulator::SetPositionInWorld(eng::Vector3 worldPoint) {
    if (eng::RectTransform* move = _moveObject.Get()) move->SetPosition(MyHelper::WorldToScreenPoint(worldPoint));
}

void VQPfUIHandSimulator::SetPositionInCVUI(eng::Vector3 uiPoint) {
    // Takes a local position as it is, with no conversion, unlike the screen and world setters.
    if (eng::RectTransform* move = _moveObject.Get()) move->SetLocalPosition(uiPoint);
}

}  // namespace cafe
