#pragma once
// A virtual camera on three orbits (top, middle, bottom) around its look-at target. The
// horizontal axis turns around the target in degrees; the vertical axis (0 bottom, 1 top)
// moves along a smooth curve through the three orbits.
#include <array>
#include <optional>

#include "engine/camera/VirtualCamera.h"

namespace eng {

class FreeLookCamera : public VirtualCamera {
public:
    struct Orbit {
        float height = 0;
        float radius = 0;
    };
    // Which frame the horizontal axis counts in: the world's, or the follow target's heading
    // (its yaw only), so a view set up on an object keeps its side when the object is turned.
    enum class BindingMode { WorldSpace, LockToTargetWithWorldUp };
    FreeLookCamera() = default;
    FreeLookCamera(const FreeLookCamera&) = default;

    // 0 top, 1 middle, 2 bottom.
    const std::array<Orbit, 3>& orbits() const { return _orbits; }
    void SetOrbit(int index, Orbit o);
    float xAxisValue() const { return _xAxis; }
    void SetXAxisValue(float degrees);
    float yAxisValue() const { return _yAxis; }
    void SetYAxisValue(float v) { _yAxis = Math::Clamp01(v); }
    // Input deltas scaled by the axis speeds (degrees and units per second).
    void AddInput(float x, float y, float dt);
    float xAxisSpeed = 300.f;
    float yAxisSpeed = 2.f;
    BindingMode bindingMode() const { return _bindingMode; }
    void SetBindingMode(BindingMode mode) { _bindingMode = mode; }

    // When set, the camera stands at this world position instead of on its orbits and still
    // faces its target.
    const std::optional<Vector3>& cameraPosition() const { return _cameraPosition; }
    void SetCameraPosition(Vector3 worldPosition);
    void ClearCameraPosition() { _cameraPosition.reset(); }

    // Offset from the target for the given axes.
    Vector3 OrbitOffset(float xDegrees, float y) const;
    CameraState State() const override;

private:
    ENG_DESIGNER_ACCESS;
    std::array<Orbit, 3> _orbits{Orbit{4.5f, 1.75f}, Orbit{2.5f, 3.f}, Orbit{0.4f, 1.3f}};
    float _xAxis = 0;
    float _yAxis = 0.5f;
    std::optional<Vector3> _cameraPosition;
    BindingMode _bindingMode = BindingMode::WorldSpace;
};

}  // namespace eng
