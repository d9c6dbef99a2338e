#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/core/ColorTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace eng {

void AnimationClip::SetCurve(AnimatedProperty property, AnimationCurve curve) {
    for (auto& b : _bindings) {
        if (b.property == property) {
            b.curve = std::move(curve);
            return;
        }
    }
    _bindings.push_back(Binding{property, std::move(curve)});
}

float AnimationClip::length() const {
    float end = 0;
    for (const auto& b : _bindings) {
        if (!b.curve.keys().empty()) end = std::max(end, b.curve.keys().back().time);
    }
    return end;
}

void AnimationClip::SampleAnimation(GameObject* go, float t) const {
    if (!go || _bindings.empty()) return;
    const float len = length();
    // A looped clip wraps as a whole; past the end of one played once, each curve follows its
    // own wrap modes (the default clamp holds the last key).
    if (len > 0.f && loop) t = Math::Repeat(t, len);
    Transform* tr = go->transform();
    Vector3 pos = tr->localPosition(), euler = tr->localEulerAngles(), scale = tr->localScale();
    bool movePos = false, moveRot = false, moveScale = false, moveColor = false;
    auto* target = go->GetComponent<IColorTarget>();
    Color color = target ? target->GetTweenColor() : Color::White();
    for (const auto& b : _bindings) {
        const float v = b.curve.Evaluate(t);
        const int i = int(b.property);
        if (i <= int(AnimatedProperty::PositionZ)) {
            pos[i] = v;
            movePos = true;
        } else if (i <= int(AnimatedProperty::EulerZ)) {
            euler[i - int(AnimatedProperty::EulerX)] = v;
            moveRot = true;
        } else if (i <= int(AnimatedProperty::ScaleZ)) {
            scale[i - int(AnimatedProperty::ScaleX)] = v;
            moveScale = true;
        } else {
            float* channels[] = {&color.r, &color.g, &color.b, &color.a};
            *channels[i - int(AnimatedProperty::ColorR)] = v;
            moveColor = true;
        }
    }
    if (movePos) tr->SetLocalPosition(pos);
    if (moveRot) tr->SetLocalEulerAngles(euler);
    if (moveScale) tr->SetLocalScale(scale);
    if (moveColor && target) target->SetTweenColor(color);
}

}  // namespace eng
