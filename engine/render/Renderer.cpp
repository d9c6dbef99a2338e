/*
 * Manages the material slots of a renderer, the private copies it makes of them, and a
 * process-wide registry of enabled renderers. material() and materials() replace a shared material
 * by a copy on first use and note it in _instances, which OnDestroy later empties. OnEnable takes
 * a registry slot and OnDisable returns it; All() collects the live renderers and reclaims slots
 * whose renderer has vanished.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderLog.h"

namespace eng {
namespace {
// Enabled renderers; a slot goes null when its renderer leaves and is reused.
struct Registry {
    // A null slot has its index in freeSlots, and live counts the others.
    std::vector<Ref<Renderer>> slots;
    std::vector<int> freeSlots;
    size_t live = 0;
};
Registry& R() {
    static auto* r = new Registry;
    return *r;
}
}  // namespace

// _registryIndex is left at -1: a clone enters the registry through its own OnEnable, never
// through the source's slot.
Renderer::Renderer(const Renderer& o)
    : Component(o),
      _materials(o._materials),
      _lightmapIndex(o._lightmapIndex),
      _lightmapScaleOffset(o._lightmapScaleOffset),
      _castShadows(o._castShadows),
      _sortingOrder(o._sortingOrder) {
    // The source's own instances die with it, so a clone gets instances of its own.
    for (auto& slot : _materials) {
        Material* m = slot.Get();
        if (!m) continue;
        // Only copies made by the source are duplicated; shared materials stay shared between both
        // renderers.
        const bool owned =
            std::any_of(o._instances.begin(), o._instances.end(), [m](auto& r) { return r.Get() == m; });
        if (!owned) continue;
        Material* copy = Material::CreateCopy(m);
        copy->SetName(m->name());
        _instances.emplace_back(copy);
        slot = copy;
    }
}

Renderer::~Renderer() = default;

Material* Renderer::sharedMaterial() const {
    return _materials.empty() ? nullptr : _materials[0].Get();
}

void Renderer::SetSharedMaterial(Material* m) {
    if (_materials.empty()) {
        _materials.emplace_back(m);
    } else {
        _materials[0] = m;
    }
    if (RenderLog::recording())
        RenderLog::Record(RenderLog::Kind::MaterialSet, GetInstanceID(), m ? m->name() : "");
}

Material* Renderer::MaterialAt(int i) const {
    if (_materials.empty()) return nullptr;
    // With two materials, index 5 gives entry 1 and -3 gives entry 0. The empty check must come
    // first, as std::clamp needs an upper bound no lower than the lower one.
    return _materials[size_t(std::clamp(i, 0, int(_materials.size()) - 1))].Get();
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> v;
    v.reserve(_materials.size());
    for (auto& r : _materials)
        v.push_back(r.Get());
    return v;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& list) {
    _materials.assign(list.begin(), list.end());
    if (RenderLog::recording()) {
        for (Material* m : list)
            RenderLog::Record(RenderLog::Kind::MaterialSet, GetInstanceID(), m ? m->name() : "");
    }
}

Material* Renderer::material() {
    if (_materials.empty()) return nullptr;
    Material* cur = _materials[0].Get();
    if (!cur) return nullptr;
    // Repeated calls return the same copy. If the slot has since been given another shared
    // material, that one is copied in turn, and the earlier copy stays in _instances until
    // destruction.
    for (auto& own : _instances)
        if (own.Get() == cur) return cur;
    Material* copy = Material::CreateCopy(cur);
    _instances.emplace_back(copy);
    _materials[0] = copy;
    return copy;
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    for (auto& slot : _materials) {
        Material* cur = slot.Get();
        if (!cur) {
            // Empty slots keep their place so that entry i still belongs to sub-mesh i.
            out.push_back(nullptr);
            continue;
        }
        // Searches all instances, so a copy already made by material() is reused. One shared
        // material in two slots yields two separate copies.
        const bool owned =
            std::any_of(_instances.begin(), _instances.end(), [cur](auto& r) { return r.Get() == cur; });
        if (!owned) {
            cur = Material::CreateCopy(cur);
            _instances.emplace_back(cur);
            slot = cur;
        }
        out.push_back(cur);
    }
    return out;
}

Bounds Renderer::bounds() const {
    // A point at the transform; kinds with a real extent override this so that culling sees their
    // size.
    return Bounds{transform()->position(), Vector3{0}};
}

void Renderer::OnEnable() {
    auto& r = R();
    // Reuse means All() follows slot order, not enable order: with A, B, C enabled, disabling B
    // and enabling D gives A, D, C.
    if (!r.freeSlots.empty()) {
        _registryIndex = r.freeSlots.back();
        r.freeSlots.pop_back();
        r.slots[size_t(_registryIndex)] = this;
    } else {
        _registryIndex = int(r.slots.size());
        r.slots.emplace_back(this);
    }
    ++r.live;
}

void Renderer::OnDisable() {
    auto& r = R();
    // The index is reset to -1 below, so a second call cannot free the same slot twice.
    if (_registryIndex >= 0 && _registryIndex < int(r.slots.size())) {
        r.slots[size_t(_registryIndex)] = nullptr;
        r.freeSlots.push_back(_registryIndex);
        if (r.live > 0) --r.live;
    }
    _registryIndex = -1;
}

void Renderer::OnDestroy() {
    for (auto& own : _instances)
        if (own) Object::Destroy(own.Get());
    _instances.clear();
}

std::vector<Renderer*> Renderer::All() {
    std::vector<Renderer*> out;
    All(out);
    return out;
}

void Renderer::All(std::vector<Renderer*>& out) {
    auto& r = R();
    out.clear();
    out.reserve(r.live);
    for (size_t i = 0; i < r.slots.size(); ++i) {
        Renderer* p = r.slots[i].Get();
        if (p) {
            // A null id marks a slot that is already free; a non-null id without an object is one
            // to reclaim. Nulling it keeps the next pass from adding its index again.
            out.push_back(p);
        } else if (!r.slots[i].Id().IsNull()) {
            // Its engine context went away without disabling it.
            r.slots[i] = nullptr;
            r.freeSlots.push_back(int(i));
            if (r.live > 0) --r.live;
        }
    }
}

// Renderers that vanished without OnDisable stay in this count until All() next runs.
size_t Renderer::EnabledCount() {
    return R().live;
}

}  // namespace eng
