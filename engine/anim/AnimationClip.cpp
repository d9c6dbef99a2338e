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
    // What the clip moves, from its few curves: only a clip with colour curves looks for a colour
    // target, a search over the object's components that every sample used to pay.
    bool movePos = false, moveRot = false, moveScale = false, moveColor = false;
    float len = 0;
    for (const auto& b : _bindings) {
        if (!b.curve.keys().empty()) len = std::max(len, b.curve.keys().back().time);
        const int i = int(b.property);
        movePos |= i <= int(AnimatedProperty::PositionZ);
        moveRot |= i > int(AnimatedProperty::PositionZ) && i <= int(AnimatedProperty::EulerZ);
        moveScale |= i > int(AnimatedProperty::EulerZ) && i <= int(AnimatedProperty::ScaleZ);
        moveColor |= i > int(AnimatedProperty::ScaleZ);
    }
    // A looped clip wraps as a whole; past the end of one played once, each curve follows its
    // own wrap modes (the default clamp holds the last key).
    if (len > 0.f && loop) t = Math::Repeat(t, len);
    Transform* tr = go->transform();
    Vector3 pos = movePos ? tr->localPosition() : Vector3{0};
    Vector3 euler = moveRot ? tr->localEulerAngles() : Vector3{0};
    Vector3 scale = moveScale ? tr->localScale() : Vector3{1};
    IColorTarget* target = moveColor ? go->GetComponent<IColorTarget>() : nullptr;
    Color color = target ? target->GetTweenColor() : Color::White();
    for (const auto& b : _bindings) {
        const float v = b.curve.Evaluate(t);
        const int i = int(b.property);
        if (i <= int(AnimatedProperty::PositionZ)) {
            pos[i] = v;
        } else if (i <= int(AnimatedProperty::EulerZ)) {
            euler[i - int(AnimatedProperty::EulerX)] = v;
        } else if (i <= int(AnimatedProperty::ScaleZ)) {
            scale[i - int(AnimatedProperty::ScaleX)] = v;
        } else {
            float* channels[] = {&color.r, &color.g, &color.b, &color.a};
            *channels[i - int(AnimatedProperty::ColorR)] = v;
        }
    }
    // One change of the transform for the whole pose, none for a part that holds still.
    if (movePos && moveRot) {
        tr->SetLocalPositionAndRotation(pos, Math::Euler(euler));
    } else if (movePos) {
        if (pos != tr->localPosition()) tr->SetLocalPosition(pos);
    } else if (moveRot) {
        tr->SetLocalEulerAngles(euler);
    }
    if (moveScale && scale != tr->localScale()) tr->SetLocalScale(scale);
    if (target) target->SetTweenColor(color);
}

}  // namespace eng
