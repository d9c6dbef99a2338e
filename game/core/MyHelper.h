#pragma once
// Helpers around the main camera and the UI: a cached main camera, a frame-rate independent
// smoothing factor, and small geometry helpers. UI hit tests come with the UI toolkit.
#include "engine/core/Math.h"

namespace eng {
class Camera;
}

namespace cafe {

class MyHelper {
public:
    enum class MyDirection : int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3, Forward = 4, Backward = 5 };
    static constexpr int kUILayerMask = 32;

    static eng::Camera* GetCamera();
    static void ResetCamera();
    static float DampenFactor(float dampening, float elapsed);
    static eng::Vector3 GetClosestOnLineFromPoint(eng::Vector3 start, eng::Vector3 end, eng::Vector3 point);
    static eng::Vector3 TranslateScaleAgainst(eng::Vector3 myScale, eng::Vector3 parentScale);
    static bool IsValidMouseInput(eng::Vector3 mousePosition);
};

}  // namespace cafe
