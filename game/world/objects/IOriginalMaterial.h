#pragma once
// Through this one operation an interactable caches the authored shared materials of its
// renderers, so that placement highlights can be undone. A nested component may fill its own
// subtree with materials of its own choosing.
#include <vector>

#include "engine/core/Object.h"
#include "engine/io/OrderedMap.h"
#include "game/world/managers/WeakSet.h"

namespace eng {
class Material;
class Renderer;
class Transform;
}  // namespace eng

namespace cafe {

class IOriginalMaterial {
public:
    struct RendererMaterials {
        eng::Ref<eng::Renderer> Renderer;
        std::vector<eng::Ref<eng::Material>> Materials;
    };
    // Keyed by the renderer's handle; a later entry for a renderer replaces the earlier one.
    using MaterialCache = eng::OrderedMap<eng::HandleId, RendererMaterials>;

    virtual ~IOriginalMaterial() = default;
    virtual void FindOriginalSharedMaterials(eng::Transform* parent, MaterialCache& materials) = 0;
};

}  // namespace cafe
