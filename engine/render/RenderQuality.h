#pragma once
// What each quality level (Application::qualityLevel(), 0..2) turns on in the renderer, and the
// box the sun's shadow map covers.
#include "engine/core/Math.h"

namespace eng {

struct RenderQuality {
    bool shadows = true;
    int msaaSamples = 0;  // 0: no multisampling
    float resolutionScale = 1.f;
    int shadowMapSize = kShadowMapSize;  // texels a side, when shadows are on
    // Light-mapped renderers cast into the shadow map too. Their shadows on the world are in
    // their light maps already; off, only what moves (characters, cars, carried things) casts.
    bool bakedCasters = true;

    // Levels outside 0..2 are clamped.
    static RenderQuality ForLevel(int level);
    // The level the application runs at now.
    static RenderQuality Current();

    // World units of the view the shadow map covers, in front of the camera.
    static constexpr float kShadowDistance = 40.f;
    static constexpr int kShadowMapSize = 2048;
    // The middle level's map: a quarter of the texels to clear and fill, 4 cm a texel.
    static constexpr int kMediumShadowMapSize = 1024;
};

// The sun's view and orthographic projection for the shadow map: a cube of `distance` around
// the part of the view in front of the camera, seen along `lightDirection`, with room behind it
// for casters out of view. Snapped to whole shadow texels so the edges do not crawl when the
// camera moves.
Matrix4 ShadowViewProjection(Vector3 cameraPosition, Vector3 cameraForward, Vector3 lightDirection,
                             float distance = RenderQuality::kShadowDistance,
                             int mapSize = RenderQuality::kShadowMapSize);

}  // namespace eng
