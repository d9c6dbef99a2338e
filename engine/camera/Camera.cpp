/*
 * Keeps a global list of enabled cameras and converts points between world, viewport and screen
 * space for each of them. OnEnable and OnDisable maintain the list that main() and allCameras()
 * search. Screen conversions go through viewport coordinates by way of pixelRect(), and viewport
 * points reach the world through CameraToWorldMatrix(). World points take the opposite route
 * through ViewMatrix() and ProjectionMatrix(). The lens setters drop non-finite values, keeping
 * the previous ones.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng {
namespace {

// Enabled cameras in the order they were enabled; handles read null once a camera dies.
std::vector<Ref<Camera>>& Registry() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

void Prune() {
    auto& r = Registry();
    r.erase(std::remove_if(r.begin(), r.end(), [](const Ref<Camera>& c) { return !c; }), r.end());
}

bool Finite(float v) { return std::isfinite(v); }

}  // namespace

Camera* Camera::main() {
    // Dead handles must go first, because the loop dereferences each entry without a null check.
    Prune();
    for (const auto& ref : Registry()) {
        Camera* c = ref.Get();
        if (c->isActiveAndEnabled() && c->gameObject()->CompareTag(Tags::kMainCamera)) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    Prune();
    std::vector<Camera*> out;
    for (const auto& ref : Registry()) {
        if (ref->isActiveAndEnabled()) out.push_back(ref.Get());
    }
    // The sort has to be stable: two cameras of equal depth keep their enable order, which a plain
    // sort could swap.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    return out;
}

void Camera::OnEnable() {
    Prune();
    // Appending means a camera that is disabled and enabled again moves to the back of the order.
    Registry().push_back(this);
}

void Camera::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove_if(r.begin(), r.end(), [this](const Ref<Camera>& c) { return !c || c.Get() == this; }),
            r.end());
}

void Camera::SetFieldOfView(float degrees) {
    // The upper bound stays below 180 degrees, where the tangent of the half angle has no finite
    // value; 200 is stored as 179.
    if (Finite(degrees)) _fieldOfView = Math::Clamp(degrees, 1e-5f, 179.f);
}

void Camera::SetNearClipPlane(float d) {
    // Perspective needs a positive near distance: at zero the near point would coincide with the
    // camera and leave a viewport ray without direction.
    if (Finite(d) && d > 0.f) _nearClipPlane = d;
}

void Camera::SetFarClipPlane(float d) {
    if (Finite(d) && d > 0.f) _farClipPlane = d;
}

void Camera::SetOrthographicSize(float size) {
    if (Finite(size)) _orthographicSize = size;
}

void Camera::SetRect(Rect r) {
    // Clipped to the screen, as a viewport outside it shows nothing.
    float x0 = Math::Clamp01(r.x), y0 = Math::Clamp01(r.y);
    // Clamping the far edges, not the size, trims the rect instead of moving it: x = -0.25 with
    // width 0.75 becomes x = 0 with width 0.5.
    float x1 = Math::Clamp01(r.x + r.width), y1 = Math::Clamp01(r.y + r.height);
    _rect = Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

Rect Camera::pixelRect() const {
    float w = float(Screen::width()), h = float(Screen::height());
    return Rect{_rect.x * w, _rect.y * h, _rect.width * w, _rect.height * h};
}

int Camera::pixelWidth() const { return int(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return int(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    Rect p = pixelRect();
    if (p.width <= 0.f || p.height <= 0.f) return 1.f;
    return p.width / p.height;
}

Matrix4 Camera::CameraToWorldMatrix() const {
    const Transform* t = transform();
    // Unit scale keeps the matrix invertible for ViewMatrix() even when the object is scaled to
    // zero.
    return Math::TRS(t->position(), Math::Sanitize(t->rotation()), Vector3{1.f});
}

Matrix4 Camera::ViewMatrix() const { return glm::inverse(CameraToWorldMatrix()); }

Matrix4 Camera::ProjectionMatrix(float aspectRatio) const {
    // The negated comparison also catches NaN.
    if (!(aspectRatio > 0.f) || !Finite(aspectRatio)) aspectRatio = 1.f;
    float n = _nearClipPlane, f = _farClipPlane;
    // Near and far are set independently, so their order is settled here: near 10 with far 5 uses
    // 10.001, avoiding a zero or negative depth range.
    if (f <= n) f = n + 1e-3f;
    if (_orthographic) {
        float h = _orthographicSize, w = h * aspectRatio;
        return glm::orthoLH_NO(-w, w, -h, h, n, f);
    }
    return glm::perspectiveLH_NO(_fieldOfView * Math::Deg2Rad, aspectRatio, n, f);
}

Vector3 Camera::ViewportToCamera(Vector2 viewport, float depth) const {
    float ndcX = viewport.x * 2.f - 1.f, ndcY = viewport.y * 2.f - 1.f;
    // Perspective extent grows with depth, while orthographic extent ignores it. With a 90 degree
    // field of view at depth 10, halfH is 10, so viewport y = 0.75 maps to 5.
    float halfH = _orthographic ? _orthographicSize : depth * std::tan(_fieldOfView * 0.5f * Math::Deg2Rad);
    float halfW = halfH * aspect();
    return Vector3{ndcX * halfW, ndcY * halfH, depth};
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    Matrix4 toWorld = CameraToWorldMatrix();
    Vector3 nearPoint = Vector3(toWorld * Vector4(ViewportToCamera(viewport, _nearClipPlane), 1.f));
    // Orthographic rays are all parallel to the camera's forward axis; perspective rays fan out
    // from its position.
    if (_orthographic) return Ray{nearPoint, transform()->forward()};
    return Ray{nearPoint, nearPoint - transform()->position()};
}

Ray Camera::ScreenPointToRay(Vector2 screenPx) const {
    Vector3 v = ScreenToViewportPoint(Vector3{screenPx, 0.f});
    return ViewportPointToRay(Vector2{v.x, v.y});
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector4 cam = ViewMatrix() * Vector4(world, 1.f);
    Vector4 clip = ProjectionMatrix() * cam;
    float w = clip.w;
    // A point in the camera plane has no projection; keep the result finite.
    if (std::fabs(w) < 1e-7f) w = w < 0.f ? -1e-7f : 1e-7f;
    // Depth comes from camera space, not clip space, so ViewportToWorldPoint can take the result
    // back as its z.
    return Vector3{(clip.x / w + 1.f) * 0.5f, (clip.y / w + 1.f) * 0.5f, cam.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Vector3 cam = ViewportToCamera(Vector2{viewport.x, viewport.y}, viewport.z);
    return Vector3(CameraToWorldMatrix() * Vector4(cam, 1.f));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect p = pixelRect();
    // An empty rect divides by 1 instead of 0. With p.x = 400 and a width of 800, screen x = 600
    // gives 0.25.
    float w = p.width > 0.f ? p.width : 1.f, h = p.height > 0.f ? p.height : 1.f;
    return Vector3{(screen.x - p.x) / w, (screen.y - p.y) / h, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect p = pixelRect();
    return Vector3{p.x + viewport.x * p.width, p.y + viewport.y * p.height, viewport.z};
}

}  // namespace eng
