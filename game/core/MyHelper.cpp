/*
 * Supplies small camera, smoothing and geometry calculations; only the camera cache keeps state
 * between calls.
 */
#include "game/core/MyHelper.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"

namespace cafe {

namespace {
eng::Ref<eng::Camera>& CameraCache() {
    static eng::Ref<eng::Camera> c;
    return c;
}
}  // namespace

eng::Camera* MyHelper::GetCamera() {
    auto& cache = CameraCache();
    // The main camera is looked up again only when the cached reference yields none.
    if (eng::Camera* c = cache.Get()) return c;
    cache = eng::Camera::main();
    return cache.Get();
}

void MyHelper::ResetCamera() {
    CameraCache() = nullptr;
}

float MyHelper::DampenFactor(float dampening, float elapsed) {
    // A negative dampening jumps the whole way. With 5 and 0.1 s the factor is 1 - e^-0.5, about
    // 0.39; two steps of 0.05 s leave the same remainder.
    if (dampening < 0) return 1.f;
    float e = std::pow(2.7182817f, -dampening * elapsed);
    return 1.f - std::min(1.f, e);
}

eng::Vector3 MyHelper::GetClosestOnLineFromPoint(eng::Vector3 start, eng::Vector3 end, eng::Vector3 point) {
    eng::Vector3 d = end - start;
    float len2 = eng::Math::Dot(d, d);
    if (len2 == 0.f) return start;
    // t is not clamped, so the result may lie beyond the end: from (0,0,0) to (2,0,0), point
    // (5,1,0) gives t = 2.5 and (5,0,0).
    float t = eng::Math::Dot(point - start, d) / len2;
    return start + d * t;
}

eng::Vector3 MyHelper::TranslateScaleAgainst(eng::Vector3 myScale, eng::Vector3 parentScale) {
    return myScale / parentScale;
}

bool MyHelper::IsValidMouseInput(eng::Vector3 p) {
    return p.x <= float(eng::Screen::width()) + 100.f && p.y < float(eng::Screen::height()) + 100.f &&
           p.x >= 0 && p.y >= 0;
}

}  // namespace cafe
