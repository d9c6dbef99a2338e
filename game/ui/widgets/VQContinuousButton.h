#pragma once
// A toolkit button that, in continuous mode, repeats its click while held: first after `Delay`
// seconds of game time, then every `Interval`. The repeat calls the click handlers directly, as
// a tap would, and the ordinary click on release still follows.
#include "engine/ui/Button.h"

namespace cafe {

class VQContinuousButton : public eng::Button {
    ENG_DESIGNER_ACCESS;

public:
    bool EnableContinuousMode() const { return _enableContinuousMode; }
    void SetEnableContinuousMode(bool v) { _enableContinuousMode = v; }
    float Delay() const { return _delay; }
    void SetDelay(float v) { _delay = v; }
    float Interval() const { return _interval; }
    void SetInterval(float v) { _interval = v; }
    bool IsHeld() const { return _isHeld; }

    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool _enableContinuousMode = false;
    float _delay = 0.3f;
    float _interval = 0.1f;
    bool _isHeld = false;
    float _nextClickTime = 0;
};

}  // namespace cafe
