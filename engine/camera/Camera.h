#pragma once
// A view into the world: lens, viewport and the conversions between screen pixels, viewport
// coordinates and world space. Screen pixels run from the bottom-left corner of the screen
// (`Screen::width()` x `Screen::height()`); the viewport rect is normalised 0..1 of the screen.
// Camera space is left-handed like the world: +X right, +Y up, +Z forward.
#include <vector>

#include "engine/camera/Ray.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Component {
public:
    Camera() = default;
    Camera(const Camera&) = default;

    // The first enabled camera, in enable order, on an active object tagged "MainCamera"; null
    // when there is none.
    static Camera* main();
    // Enabled cameras on active objects, lowest depth first (render order), then enable order.
    static std::vector<Camera*> allCameras();

    // Vertical field of view in degrees (perspective only).
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float d);
    float farClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float d);
    bool orthographic() const { return _orthographic; }
    void SetOrthographic(bool v) { _orthographic = v; }
    // Half the viewport's height in world units (orthographic only).
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size);

    // Normalised viewport rect on the screen; (0, 0, 1, 1) is the whole screen.
    Rect rect() const { return _rect; }
    void SetRect(Rect r);
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the pixel rect; 1 when the rect is empty.
    float aspect() const;

    Color backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color c) { _backgroundColor = c; }
    CameraClearFlags clearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags f) { _clearFlags = f; }
    // Cameras draw from the lowest depth up.
    float depth() const { return _depth; }
    void SetDepth(float d) { _depth = d; }
    int cullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }

    // World to camera space (scale of the object ignored).
    Matrix4 ViewMatrix() const;
    Matrix4 CameraToWorldMatrix() const;
    // Camera space to clip space with OpenGL depth (-1 at the near plane, +1 at the far one).
    Matrix4 ProjectionMatrix(float aspect) const;
    Matrix4 ProjectionMatrix() const { return ProjectionMatrix(aspect()); }

    // From the near plane through the pixel, in world space.
    Ray ScreenPointToRay(Vector2 screenPx) const;
    Ray ScreenPointToRay(Vector3 screenPx) const { return ScreenPointToRay(Vector2{screenPx.x, screenPx.y}); }
    Ray ViewportPointToRay(Vector2 viewport) const;
    // x and y in pixels; z is the depth in front of the camera in world units, negative behind.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // x and y in 0..1 of the viewport; z as above.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // The world point under pixel (x, y) at depth z in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ENG_DESIGNER_ACCESS;

    // Camera-space point on the plane at `depth` through the viewport point.
    Vector3 ViewportToCamera(Vector2 viewport, float depth) const;

    float _fieldOfView = 60.f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.f;
    bool _orthographic = false;
    float _orthographicSize = 5.f;
    Rect _rect{0, 0, 1, 1};
    Color _backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.f};
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    float _depth = 0.f;
    int _cullingMask = -1;
};

}  // namespace eng
