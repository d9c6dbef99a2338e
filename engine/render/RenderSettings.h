#pragma once
// Scene-wide lighting: ambient sky colour and intensity, the skybox material, exposure and fog.
// Per engine context: a fresh context starts from the defaults.
#include "engine/core/Math.h"

namespace eng {

class Material;

class RenderSettings {
public:
    static Color ambientSkyColor();
    static void SetAmbientSkyColor(Color c);
    static float ambientIntensity();
    static void SetAmbientIntensity(float v);
    // Null: a plain gradient sky. Exposure comes from the material's "_Exposure".
    static Material* skybox();
    static void SetSkybox(Material* m);
    static bool fog();
    static void SetFog(bool on);
    static Color fogColor();
    static void SetFogColor(Color c);
    static float fogDensity();
    static void SetFogDensity(float d);
    // Back to the defaults.
    static void Reset();
};

}  // namespace eng
