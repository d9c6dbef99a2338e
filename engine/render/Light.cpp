#include "engine/render/Light.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace eng {
namespace {
std::vector<Ref<Light>>& L() {
    static auto* v = new std::vector<Ref<Light>>;
    return *v;
}
}  // namespace

void Light::OnEnable() {
    L().emplace_back(this);
}
void Light::OnDisable() {
    std::erase_if(L(), [this](const Ref<Light>& r) { return !r || r.Get() == this; });
}

std::vector<Light*> Light::All() {
    std::erase_if(L(), [](const Ref<Light>& r) { return !r; });
    std::vector<Light*> out;
    for (auto& r : L())
        out.push_back(r.Get());
    return out;
}

Light* Light::Sun() {
    Light* best = nullptr;
    for (Light* l : All())
        if (l->type() == LightType::Directional && (!best || l->intensity() > best->intensity())) best = l;
    return best;
}

float Light::RangeFalloff(float distance, float range) {
    if (range <= 0.f || distance >= range) return 0.f;
    const float t = distance / range;
    const float f = 1.f - t * t;
    return f * f;
}

std::vector<Light*> Light::Affecting(const Bounds& bounds, size_t max) {
    return Affecting(bounds, All(), max);
}

std::vector<Light*> Light::Affecting(const Bounds& bounds, const std::vector<Light*>& candidates,
                                     size_t max) {
    std::vector<Light*> out;
    for (Light* l : candidates) {
        if (!IsAlive(l) || !l->isActiveAndEnabled()) continue;
        if (l->type() == LightType::Directional || l->intensity() <= 0.f || l->range() <= 0.f) continue;
        const Vector3 p = l->transform()->position();
        const Vector3 nearest = glm::clamp(p, bounds.min(), bounds.max());
        if (Math::Distance(p, nearest) < l->range()) out.push_back(l);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](Light* a, Light* b) { return a->intensity() > b->intensity(); });
    if (out.size() > max) out.resize(max);
    return out;
}

}  // namespace eng
