#pragma once
// Base of the click and show effects a designer places on a button's object: the buttons
// collect them and start them on every press. The engine callbacks reach the hooks below.
#include "game/core/util/SceneBehaviourProperty.h"

namespace cafe {

class VQFXBase : public SceneBehaviourProperty {
    ENG_DESIGNER_ACCESS;

public:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyUpdate() {}
    virtual void _MyOnDestroy() {}
    // Starts the effect; returns how long it lasts in seconds.
    virtual float StartFX() { return 0.f; }
    // Stops it and puts the object back as it was.
    virtual void ResetFX() {}
    // Stops it where it stands.
    virtual void StopFX() {}
    // Puts the object back as it was, leaving a running effect alone.
    virtual void ResetToOriginal() {}

    float Duration() const { return _duration; }

protected:
    void Awake() override { _MyAwake(); }
    void Start() override { _MyStart(); }
    void Update() override { _MyUpdate(); }
    void OnDestroy() override { _MyOnDestroy(); }

    float _duration = 0.1f;
};

}  // namespace cafe
