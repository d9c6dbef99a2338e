#pragma once
// How lit colour lands on the screen. The light meter picks an exposure from the scene's ambient
// and sun, as a camera would: a scene lit by a bright ambient and a full sun together is stopped
// down so a sunlit surface keeps its colour, a dim one is left as it is. Above a knee the curve
// rolls off towards white instead of clipping, scaling the whole colour so that a strongly lit
// surface stays its own hue (a wooden floor under lamps reads warm brown, not white).
#include <string>

#include "engine/core/Math.h"

namespace eng {

class ToneMapping {
public:
    // Light on a surface facing a full sun and sky that still shows as it is.
    static constexpr float kMeterKey = 1.2f;
    // The darkest exposure the meter picks (no scene is stopped down further).
    static constexpr float kMinExposure = 0.4f;
    // Brightest channel left untouched; above it the roll-off begins.
    static constexpr float kKnee = 0.6f;

    // Exposure for a scene lit by `ambient` (already times its intensity) and a sun of `sunColor`
    // times `sunIntensity`: 1 when their sum is within the key, less when it is brighter.
    static float MeteredExposure(Color ambient, Color sunColor, float sunIntensity);
    // `c` (lit, before exposure) as shown with `exposure`; alpha is kept.
    static Color Apply(Color c, float exposure);
    // The same curve in GLSL: `vec3 ToneMap(vec3 c, float exposure)`.
    static std::string GlslFunction();
};

}  // namespace eng
