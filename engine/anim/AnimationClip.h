#pragma once
// Keyframed curves on an object's local transform and colour over time.
#include <vector>

#include "engine/core/AnimationCurve.h"

namespace eng {

enum class AnimatedProperty {
    PositionX, PositionY, PositionZ,
    EulerX, EulerY, EulerZ,
    ScaleX, ScaleY, ScaleZ,
    ColorR, ColorG, ColorB, ColorA,
};

class GameObject;

class AnimationClip {
public:
    void SetCurve(AnimatedProperty property, AnimationCurve curve);
    // Time of the last key over every curve.
    float length() const;
    bool loop = false;
    // Writes every curve's value at time t onto the object; colour goes to the first
    // IColorTarget on it. A looped clip wraps t over its length; otherwise each curve's own
    // wrap modes apply outside its keys.
    void SampleAnimation(GameObject* go, float t) const;

private:
    struct Binding {
        AnimatedProperty property;
        AnimationCurve curve;
    };
    std::vector<Binding> _bindings;
};

}  // namespace eng
