/*
 * Holds the settings and state of a timed removal, with setters that keep both times in range.
 */
#pragma once
// Destroys its object a set time after creation, shrinking it away first. On game time.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace cafe {

class VQAutoDestroy : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    float DestroyAfterSecond() const { return _destroyAfterSecond; }
    // Can change while the clock runs, as Update compares against the current value: with 2 s
    // elapsed, setting 1 ends the wait on the next Update. Negative values become 0.
    void SetDestroyAfterSecond(float s) { _destroyAfterSecond = s > 0 ? s : 0; }
    bool UseScaleDownWhenDestroy() const { return _useScaleDownWhenDestroy; }
    void SetUseScaleDownWhenDestroy(bool v) { _useScaleDownWhenDestroy = v; }
    eng::Vector3 ScaleDownScale() const { return _scaleDownScale; }
    void SetScaleDownScale(eng::Vector3 s) { _scaleDownScale = s; }
    float ScaleDownDuration() const { return _scaleDownDuration; }
    // Zero and negative values become 0.01, so the tween gets a positive duration.
    void SetScaleDownDuration(float s) { _scaleDownDuration = s > 0.01f ? s : 0.01f; }

    bool IsDestroying() const { return _destroying; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    eng::Routine _Destroy();

    float _destroyAfterSecond = 3;
    bool _useScaleDownWhenDestroy = true;
    eng::Vector3 _scaleDownScale{0};
    float _scaleDownDuration = 0.5f;
    float _elapsed = 0;
    // Set once and not cleared, so the routine starts a single time.
    bool _destroying = false;
};

}  // namespace cafe
