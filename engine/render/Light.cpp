/*
 * Tracks enabled lights in one shared list and picks from it or from a caller's candidates.
 * OnEnable and OnDisable maintain the list, which All and Sun read, while Affecting filters and
 * ranks the candidates it is given.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace eng {
namespace {
std::vector<Ref<Light>>& L() {
    // Allocated once and never freed, so the list stays valid for lights disabled during program
    // exit.
    static auto* v = new std::vector<Ref<Light>>;
    return *v;
}

// An enabled point or spot light whose range touches `bounds`.
bool Reaches(Light* l, const Bounds& bounds) {
    if (!IsAlive(l) || !l->isActiveAndEnabled()) return false;
    if (l->type() == LightType::Directional || l->intensity() <= 0.f || l->range() <= 0.f) return false;
    const Vector3 p = l->transform()->position();
    // Clamping gives the box point nearest the light, or the light's own position when inside. A
    // light at x 5 beside a box ending at x 1 is 4 away. A spot's cone is not considered.
    const Vector3 nearest = glm::clamp(p, bounds.min(), bounds.max());
    return Math::Distance(p, nearest) < l->range();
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
    // Asked several times a frame: read the list in place.
    Light* best = nullptr;
    for (const Ref<Light>& r : L()) {
        Light* l = r.Get();
        // The strict comparison lets the light enabled first win a tie.
        if (l && l->type() == LightType::Directional && (!best || l->intensity() > best->intensity())) best = l;
    }
    return best;
}

float Light::RangeFalloff(float distance, float range) {
    if (range <= 0.f || distance >= range) return 0.f;
    const float t = distance / range;
    // Half the range gives 1 - 0.25 = 0.75, squared to 0.5625.
    const float f = 1.f - t * t;
    return f * f;
}

void Light::Affecting(const Bounds& bounds, const std::vector<Light*>& candidates, Vector3 viewer,
                      std::vector<Light*>& out, size_t max) {
    out.clear();
    for (Light* l : candidates)
        if (Reaches(l, bounds)) out.push_back(l);
    auto before = [viewer](Light* a, Light* b) {
        if (a->intensity() != b->intensity()) return a->intensity() > b->intensity();
        const Vector3 da = a->transform()->position() - viewer, db = b->transform()->position() - viewer;
        return glm::dot(da, da) < glm::dot(db, db);
    };
    if (out.size() > max) {
        // Only the kept lights need ordering, so the rest are left unsorted and cut off.
        std::partial_sort(out.begin(), out.begin() + std::ptrdiff_t(max), out.end(), before);
        out.resize(max);
    } else {
        std::sort(out.begin(), out.end(), before);
    }
}

}  // namespace eng
