#include "engine/render/Light.h"

#include <algorithm>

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

}  // namespace eng
