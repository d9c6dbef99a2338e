#pragma once
// The player's touch surface: the on-screen stick for walking, a drag anywhere else to look, and
// taps and holds on the interactable object or staff member under the finger. It reports; the
// player acts. Touches that begin over the UI are never tracked.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/core/Transform.h"
#include "engine/input/Finger.h"
#include "engine/ui/Joystick.h"

namespace cafe {

class VQPfInteractableObjectBase;
class IVQPfNPCStaffBase;

class VQPfUIInputHandlerSimulator : public eng::Component {
public:
    static constexpr float DefaultCorrectionValue = 0.0075f;
    // Layers 0 to 23.
    static constexpr int kDefaultInteractableMask = 0x00FFFFFF;

    eng::Callback<float, float> OnRotatingDelta;
    eng::Callback<VQPfInteractableObjectBase*> OnHoldBegin;
    eng::Callback<VQPfInteractableObjectBase*, float> OnHolding;
    eng::Callback<VQPfInteractableObjectBase*, bool> OnHoldEnd;
    eng::Callback<IVQPfNPCStaffBase*> OnHoldStaffBegin;
    eng::Callback<IVQPfNPCStaffBase*, float> OnHoldingStaff;
    eng::Callback<IVQPfNPCStaffBase*, bool> OnHoldStaffEnd;
    eng::Callback<VQPfInteractableObjectBase*> OnTapObject;
    eng::Callback<IVQPfNPCStaffBase*> OnTapStaff;

    // Shows or hides the stick; look, tap and hold go on either way.
    void SetEnabled(bool enable);
    bool GetEnabled() const { return _enabled; }
    float GetJoystickHorizontal() const;
    float GetJoystickVertical() const;
    // The last look deltas, cleared by reading (the vertical one negated).
    float GetRotationAxisHorizontal();
    float GetRotationAxisVertical();
    void StartMonitoringHold() { _monitorHolding = true; }
    void StopMonitoringHold();
    void StartMonitorTap() { _monitorTap = true; }
    void StopMonitorTap() { _monitorTap = false; }
    void ResetHoldTouch();
    void Initialize();
    // The look multiplier for a sensitivity of 0..1.
    float GetSensitiveOf(float factor) const;

    float ScreenCorrectionValue() const { return _screenCorrectionValue; }
    bool IsMonitoringHold() const { return _monitorHolding; }
    bool IsMonitoringTap() const { return _monitorTap; }
    bool IsTracking() const { return _touchFinger.has_value(); }
    bool InvokeTapEvent() const { return _invokeTapEvent; }
    VQPfInteractableObjectBase* CurrentTouchObject() const;
    IVQPfNPCStaffBase* CurrentTouchStaff() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    ENG_DESIGNER_ACCESS;
    void _OnPressed(const eng::Finger& finger);
    void _OnMove(const eng::Finger& finger);
    void _OnReleased(const eng::Finger& finger);
    bool _HasTouchTarget() const;
    float _LookMultiplier() const;

    eng::Ref<eng::Transform> _pivot;
    eng::Ref<eng::Joystick> _joystick;
    float _holdingDuration = 2.f;
    float _holdingCancelHoldOnMoveDistance = 32.f;
    int _layerMaskForInteractable = kDefaultInteractableMask;
    float _tapShresholdDuration = 0.2f;
    bool _invokeTapEvent = false;
    eng::Vector2 _sensitivenessRange{1.f, 5.f};

    float _screenCorrectionValue = DefaultCorrectionValue;
    bool _enabled = false;
    bool _monitorHolding = false;
    bool _monitorTap = false;
    std::optional<int> _touchFinger;
    eng::Vector2 _previousFingerTouch{0};
    double _timeToTouch = 0.0;
    eng::Ref<VQPfInteractableObjectBase> _currentTouchObject;
    eng::Ref<IVQPfNPCStaffBase> _currentTouchStaff;
    eng::Vector2 _holdBeginPosition{0};
    float _holdingElapsed = 0.f;
    float _currentRotateDeltaX = 0.f;
    float _currentRotateDeltaY = 0.f;
};

}  // namespace cafe
