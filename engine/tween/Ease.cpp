/*
 * Computes eased progress along two routes that share the one switch in Evaluate. EvaluateEase
 * picks the ease at run time and takes an overshoot; EaseFunctionOf looks up a ready function in a
 * table with one instance per ease. Both routes settle the ends before the formulas run, so
 * Evaluate deals only with progress strictly between 0 and 1.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace eng {
namespace {

constexpr double kPi = std::numbers::pi;

// Four parabolas of equal steepness that meet at height 1, each shifted to its own centre. For t =
// 0.5 the second applies: 0.5 - 1.5 / 2.75 is about -0.045, which gives 0.0156 + 0.75 = 0.7656.
double OutBounce(double t) {
    constexpr double n1 = 7.5625;
    constexpr double d1 = 2.75;
    if (t < 1 / d1) return n1 * t * t;
    if (t < 2 / d1) {
        t -= 1.5 / d1;
        return n1 * t * t + 0.75;
    }
    if (t < 2.5 / d1) {
        t -= 2.25 / d1;
        return n1 * t * t + 0.9375;
    }
    t -= 2.625 / d1;
    return n1 * t * t + 0.984375;
}

// Plays `in` at double speed and half height, then its mirror image. With InQuad, t = 0.75 gives 1
// - 0.25 / 2 = 0.875.
double InOut(double t, double (*in)(double)) {
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

double InSine(double t) {
    return 1 - std::cos(t * kPi / 2);
}
double InQuad(double t) {
    return t * t;
}
double InCubic(double t) {
    return t * t * t;
}
double InQuart(double t) {
    return t * t * t * t;
}
double InQuint(double t) {
    return t * t * t * t * t;
}
// At t = 0 this is 2^-10, about 0.001, not 0; the end checks outside Evaluate make the start
// exact.
double InExpo(double t) {
    return std::pow(2.0, 10 * t - 10);
}
double InCirc(double t) {
    return 1 - std::sqrt(1 - t * t);
}
double InBounce(double t) {
    return 1 - OutBounce(1 - t);
}

inline double Evaluate(Ease ease, double t, double s) {
    constexpr double c4 = 2 * kPi / 3;
    constexpr double c5 = 2 * kPi / 4.5;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return InSine(t);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return InQuad(t);
        case Ease::OutQuad:
            return 1 - InQuad(1 - t);
        case Ease::InOutQuad:
            return InOut(t, InQuad);
        case Ease::InCubic:
            return InCubic(t);
        case Ease::OutCubic:
            return 1 - InCubic(1 - t);
        case Ease::InOutCubic:
            return InOut(t, InCubic);
        case Ease::InQuart:
            return InQuart(t);
        case Ease::OutQuart:
            return 1 - InQuart(1 - t);
        case Ease::InOutQuart:
            return InOut(t, InQuart);
        case Ease::InQuint:
            return InQuint(t);
        case Ease::OutQuint:
            return 1 - InQuint(1 - t);
        case Ease::InOutQuint:
            return InOut(t, InQuint);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return 1 - InExpo(1 - t);
        case Ease::InOutExpo:
            return InOut(t, InExpo);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return 1 - InCirc(1 - t);
        case Ease::InOutCirc:
            return InOut(t, InCirc);
        case Ease::InElastic:
            return -std::pow(2.0, 10 * t - 10) * std::sin((t * 10 - 10.75) * c4);
        case Ease::OutElastic:
            return std::pow(2.0, -10 * t) * std::sin((t * 10 - 0.75) * c4) + 1;
        case Ease::InOutElastic:
            return t < 0.5 ? -(std::pow(2.0, 20 * t - 10) * std::sin((20 * t - 11.125) * c5)) / 2
                           : std::pow(2.0, -20 * t + 10) * std::sin((20 * t - 11.125) * c5) / 2 + 1;
        case Ease::InBack:
            return (s + 1) * t * t * t - s * t * t;
        case Ease::OutBack: {
            const double u = t - 1;
            return 1 + (s + 1) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, so the overshoot is widened to keep the swing:
            // with 1.70158 it stays about 10 percent of the range.
            const double s2 = s * 1.525;
            return t < 0.5 ? (std::pow(2 * t, 2) * ((s2 + 1) * 2 * t - s2)) / 2
                           : (std::pow(2 * t - 2, 2) * ((s2 + 1) * (t * 2 - 2) + s2) + 2) / 2;
        }
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, InBounce);
    }
    // Reached only by a value outside the enum, which then moves linearly.
    return t;
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshoot) {
    // Clamping also turns NaN into 0, so a broken progress never escapes as NaN.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return static_cast<float>(Evaluate(ease, t, overshoot));
}

namespace {

// One ease fixed at compile time: the switch folds away.
template <Ease E>
float Fixed(float t) {
    // The same end checks as EvaluateEase, so both routes agree for the default overshoot.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return static_cast<float>(Evaluate(E, t, kDefaultOvershoot));
}

template <size_t... I>
constexpr std::array<EaseFunction, sizeof...(I)> FixedTable(std::index_sequence<I...>) {
    return {&Fixed<Ease(I)>...};
}

// Entry i is the ease numbered i, so the enum must run from 0 without gaps and InOutBounce must
// stay last, as the table's size comes from it.
constexpr auto kFixed = FixedTable(std::make_index_sequence<size_t(Ease::InOutBounce) + 1>{});

}  // namespace

EaseFunction EaseFunctionOf(Ease ease) {
    const auto i = size_t(ease);
    // A negative value turns into a huge index, so one comparison catches both sides.
    return i < kFixed.size() ? kFixed[i] : kFixed[size_t(kDefaultEase)];
}

}  // namespace eng
