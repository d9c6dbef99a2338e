#pragma once
// Base of the polled pointer handlers: every frame it reads the mouse (or one tracked touch) and
// turns press, hold and release into move start, moving, move end and tap hooks. A press over UI
// that does not carry "TagAcceptInputOnGUI" is refused.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace cafe {

class VQInputHandlerBase : public eng::Component {
public:
    VQInputHandlerBase();
    VQInputHandlerBase(const VQInputHandlerBase&) = default;

    virtual void Initialize() {}
    virtual void SetEnabled(bool enable) { _enabled = enable; }
    virtual bool GetEnabled() const { return _enabled; }
    bool IsTouched() const { return _touched; }
    int TrackTouchIndex() const { return _trackTouchIndex; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyUpdate() {}
    virtual void _OnMoveStart(eng::Vector3 /*position*/) {}
    virtual void _OnMoving(float /*dt*/, bool /*touched*/, eng::Vector3 /*position*/, float /*dx*/, float /*dy*/) {}
    virtual void _OnMoveEnd(eng::Vector3 /*position*/) {}
    virtual void _OnTap(eng::Vector3 /*position*/) {}

    eng::Vector3 _MoveScreenDeltaToWorldDelta(eng::Vector3 screenDelta) const;
    static bool _IsRefusedOverUI(eng::Vector3 position);

    ENG_DESIGNER_ACCESS;
    bool _enableAtAwake = false;
    bool _trackTouch = false;
    float _inputSpeed = 7.f;
    float _maxTimeForTap = 0.5f;

    bool _enabled = false;
    bool _touched = false;
    float _elapsedTimeFromTouch = 0.f;
    eng::Vector3 _inputPreviousPosition{0};
    int _trackTouchIndex = -1;
    float _inputRangeMaxInputWidth = 0.f;

private:
    void _UpdateMouse();
    void _UpdateTouch();
    // One step on a pointer: press, hold and release read from mouse button `button`.
    void _Step(eng::Vector3 position, int button, eng::Vector3 previousAtPress);
};

}  // namespace cafe
