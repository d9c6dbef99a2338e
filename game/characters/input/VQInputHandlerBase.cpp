/*
 * Update picks mouse or touch polling, and both feed _Step, which compares the position with the
 * previous one and calls the hooks that subclasses override. The elapsed time is advanced before
 * _Step, so a release is judged with the current frame included. While the handler is disabled no
 * pointer is read, but _MyUpdate still runs.
 */
#include "game/characters/input/VQInputHandlerBase.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/helpers/MyHelper.h"
#include "game/core/helpers/TagName.h"

namespace cafe {
namespace {

eng::Vector3 To3(eng::Vector2 p) { return {p.x, p.y, 0.f}; }

}  // namespace

// The screen width is read once, at construction, and stays the divisor for later deltas.
VQInputHandlerBase::VQInputHandlerBase() : _inputRangeMaxInputWidth(float(eng::Screen::width())) {}

void VQInputHandlerBase::Awake() {
    // Enabling comes first, so _MyAwake sees the final flag and may still change it.
    if (_enableAtAwake) SetEnabled(true);
    _MyAwake();
}

void VQInputHandlerBase::Start() { _MyStart(); }

void VQInputHandlerBase::Update() {
    if (_trackTouch)
        _UpdateTouch();
    else
        _UpdateMouse();
    _MyUpdate();
}

eng::Vector3 VQInputHandlerBase::_MoveScreenDeltaToWorldDelta(eng::Vector3 screenDelta) const {
    if (_inputRangeMaxInputWidth <= 0.f) return eng::Vector3{0};
    // A drag of 100 on a width of 1000 at speed 7 gives 0.7, so a full-width drag gives the speed
    // itself.
    return screenDelta / _inputRangeMaxInputWidth * _inputSpeed;
}

bool VQInputHandlerBase::_IsRefusedOverUI(eng::Vector3 position) {
    return MyHelper::PointOverGuiExclude({position.x, position.y}, TagName::TagAcceptInputOnGUI);
}

void VQInputHandlerBase::_UpdateMouse() {
    if (!_enabled) return;
    _elapsedTimeFromTouch += eng::Time::deltaTime();
    const eng::Vector3 pointer = To3(eng::Input::mousePosition());
    _Step(pointer, 0, pointer);
}

void VQInputHandlerBase::_UpdateTouch() {
    if (!_enabled) return;
    const int count = eng::Input::touchCount();
    if (count == 0) {
        _trackTouchIndex = -1;
        return;
    }
    _elapsedTimeFromTouch += eng::Time::deltaTime();
    if (count == 1) {
        _trackTouchIndex = 0;
    } else if (_trackTouchIndex < 0) {
        // Index 0 is the fallback when no touch began this frame outside refused UI.
        _trackTouchIndex = 0;
        for (int i = 0; i < count; ++i) {
            const eng::Touch t = eng::Input::GetTouch(i);
            if (t.phase == eng::TouchPhase::Began && !_IsRefusedOverUI(To3(t.position))) {
                _trackTouchIndex = i;
                break;
            }
        }
    }
    // The tracked touch gives the position; its press state is read from the mouse button of
    // the same number, and a press starts from the mouse pointer.
    const eng::Vector3 position = To3(eng::Input::GetTouch(_trackTouchIndex).position);
    _Step(position, _trackTouchIndex, To3(eng::Input::mousePosition()));
}

void VQInputHandlerBase::_Step(eng::Vector3 position, int button, eng::Vector3 previousAtPress) {
    const float dt = eng::Time::deltaTime();
    if (eng::Input::GetMouseButtonDown(button) && !_IsRefusedOverUI(position)) {
        _inputPreviousPosition = previousAtPress;
        _elapsedTimeFromTouch = 0.f;
        _touched = true;
        _OnMoveStart(position);
        // The press frame reports zero movement with touched false; real deltas start on the next
        // held frame.
        _OnMoving(0.f, false, position, 0.f, 0.f);
    } else if (eng::Input::GetMouseButton(button) && _touched) {
        const eng::Vector3 delta = position - _inputPreviousPosition;
        _OnMoving(dt, true, position, delta.x, delta.y);
        _inputPreviousPosition = position;
    } else if (eng::Input::GetMouseButtonUp(button)) {
        // A release ends a move and may tap even when its press was refused.
        _OnMoving(dt, false, position, 0.f, 0.f);
        // Cleared before _OnMoveEnd and _OnTap, so IsTouched() is already false inside them.
        _touched = false;
        _OnMoveEnd(position);
        // With the default limit, a release 0.3 s after the press taps and one after 0.6 s does
        // not.
        if (_elapsedTimeFromTouch <= _maxTimeForTap) _OnTap(position);
    } else {
        // This idle call carries a zero position, not the pointer's, so overrides should check
        // touched before using it.
        _OnMoving(dt, false, eng::Vector3{0}, 0.f, 0.f);
    }
}

}  // namespace cafe
