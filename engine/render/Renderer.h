#pragma once
// Base of everything drawn in the world: an ordered list of shared materials (one per sub-mesh),
// per-renderer material instances made on demand, light-map index and scale-offset, and the
// list of enabled renderers the frame draws.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Material;

enum class RendererKind { Mesh = 0, SkinnedMesh = 1, Line = 2, Sprite = 3, Text = 4, Particles = 5 };

class Renderer : public Component {
public:
    Renderer() = default;
    Renderer(const Renderer& other);
    ~Renderer() override;

    virtual RendererKind kind() const = 0;

    // First shared material; null when the list is empty.
    Material* sharedMaterial() const;
    // Replaces the first entry (the list becomes one long when it was empty).
    void SetSharedMaterial(Material* m);
    std::vector<Material*> sharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& list);
    int materialCount() const { return int(_materials.size()); }
    // Material i; the last one for indices past the end; null when the list is empty.
    Material* MaterialAt(int i) const;

    // This renderer's own instance of the first material: the first call copies the shared one
    // and puts the copy in its place; the copy is destroyed with the renderer.
    Material* material();
    void SetMaterial(Material* m) { SetSharedMaterial(m); }
    // Instances of every material, made on first use as above.
    std::vector<Material*> materials();
    void SetMaterials(const std::vector<Material*>& list) { SetSharedMaterials(list); }

    // -1: no light map.
    int lightmapIndex() const { return _lightmapIndex; }
    void SetLightmapIndex(int i) { _lightmapIndex = i < 0 ? -1 : i; }
    // (scale x, scale y, offset x, offset y) of the light-map UVs.
    Vector4 lightmapScaleOffset() const { return _lightmapScaleOffset; }
    void SetLightmapScaleOffset(Vector4 v) { _lightmapScaleOffset = v; }

    bool castShadows() const { return _castShadows; }
    void SetCastShadows(bool v) { _castShadows = v; }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int o) { _sortingOrder = o; }

    // World-space bounds of what it draws.
    virtual Bounds bounds() const;

    // Enabled renderers on active objects (live ones only), in a stable order.
    static std::vector<Renderer*> All();
    // The same into `out`, which is replaced (a per-frame caller keeps its capacity).
    static void All(std::vector<Renderer*>& out);
    static size_t EnabledCount();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    ENG_DESIGNER_ACCESS;
    std::vector<Ref<Material>> _materials;
    std::vector<Ref<Material>> _instances;  // copies this renderer made and owns
    int _lightmapIndex = -1;
    Vector4 _lightmapScaleOffset{1, 1, 0, 0};
    bool _castShadows = true;
    int _sortingOrder = 0;
    int _registryIndex = -1;
};

}  // namespace eng
