#pragma once
// The standard easing equations, mapping a tween's progress 0..1 to its eased progress.

namespace eng {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease of every tween that names none.
constexpr Ease kDefaultEase = Ease::OutQuad;
constexpr float kDefaultOvershoot = 1.70158f;

// t is clamped to 0..1 and the ends are exact: f(0) = 0 and f(1) = 1. `overshoot` shapes the
// back eases only.
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot);

// The same with the default overshoot as one plain function per ease, for per-step loops.
using EaseFunction = float (*)(float t);
EaseFunction EaseFunctionOf(Ease ease);

}  // namespace eng
