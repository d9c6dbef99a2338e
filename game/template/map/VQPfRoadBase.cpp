/*
 * Keeps the floor texture's repeat in step with the road's z scale and recolours the floor. The
 * refresh runs in Awake and Start; code that stretches the root later must call it again.
 */
#include "game/template/map/VQPfRoadBase.h"

#include <vector>

#include "engine/render/Material.h"

namespace cafe {

void VQPfRoadBase::Awake() {
    // An incomplete setup also skips _MyAwake, while Start still runs _MyStart.
    if (!_scalingRoot || !_meshFloorTexture || _materialIndex < 0) return;
    RefreshTextureScale();
    _MyAwake();
}

void VQPfRoadBase::Start() {
    _MyStart();
    // Refreshing after the hook picks up a stretch made inside it.
    RefreshTextureScale();
}

void VQPfRoadBase::RefreshTextureScale() {
    eng::Transform* root = _scalingRoot.Get();
    eng::MeshRenderer* floor = _meshFloorTexture.Get();
    if (!root || !floor) return;
    // A z scale of 3 with the factor 5 repeats the texture 15 times along the road.
    if (eng::Material* m = floor->material())
        m->SetTextureScale(kBaseMap, {1, root->localScale().z * _meshTextureScalingFactor});
}

void VQPfRoadBase::SetRoadColor(eng::Color color) {
    eng::MeshRenderer* floor = _meshFloorTexture.Get();
    if (!floor) return;
    // Null entries are left in the list so that the other materials keep their slots when written
    // back.
    std::vector<eng::Material*> materials = floor->materials();
    for (eng::Material* m : materials)
        if (m) m->SetMainColor(color);
    floor->SetMaterials(materials);
}

}  // namespace cafe
