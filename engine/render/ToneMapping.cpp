/*
 * Computes an exposure from scene light and applies a roll-off curve to colours, on the CPU in
 * Apply and as shader source from GlslFunction. The two forms of the curve must be changed
 * together.
 */
#include "engine/render/ToneMapping.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

float Luminance(Color c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

float Finite(float v) {
    return std::isfinite(v) ? std::max(0.f, v) : 0.f;
}

}  // namespace

float ToneMapping::MeteredExposure(Color ambient, Color sunColor, float sunIntensity) {
    const float light = Finite(Luminance(ambient)) + Finite(Luminance(sunColor)) * Finite(sunIntensity);
    // Also keeps zero light away from the division. A light of 1.8 gives 1.2 / 1.8 = 0.67; from
    // 3.0 upwards the floor of 0.4 holds.
    if (!(light > kMeterKey)) return 1.f;
    return std::max(kMinExposure, kMeterKey / light);
}

Color ToneMapping::Apply(Color c, float exposure) {
    const float e = Finite(exposure);
    Color out{Finite(c.r) * e, Finite(c.g) * e, Finite(c.b) * e, c.a};
    const float peak = std::max({out.r, out.g, out.b});
    if (peak <= kKnee) return out;
    const float span = 1.f - kKnee;
    // Value and slope both match the straight part at the knee, and the result approaches 1. A
    // peak of 1.0 gives 0.6 + 0.4 * (1 - exp(-1)) = 0.85.
    const float shown = kKnee + span * (1.f - std::exp(-(peak - kKnee) / span));
    const float s = shown / peak;
    return {out.r * s, out.g * s, out.b * s, c.a};
}

std::string ToneMapping::GlslFunction() {
    const std::string knee = std::to_string(kKnee);
    return "vec3 ToneMap(vec3 c, float exposure) {\n"
           "    c = max(c, vec3(0.0)) * exposure;\n"
           "    float peak = max(max(c.r, c.g), c.b);\n"
           "    const float knee = " + knee + ";\n"
           "    if (peak <= knee) return c;\n"
           "    float shown = knee + (1.0 - knee) * (1.0 - exp(-(peak - knee) / (1.0 - knee)));\n"
           "    return c * (shown / peak);\n"
           "}\n";
}

}  // namespace eng
