#include "content/world/objects/WorldObjectTemplates.h"
#include "content/world/shelves/PlateContainerTemplate.h"

namespace cafe::content {

// Wooden shelf unit with three shelves of coffee and spice stock for the machines.
eng::GameObject* BuildVQPfPlateContainerBeanShelf(eng::Transform* parent) {
    const PlateContainerLook look{
        VQObjectPoolItemType::VQPfPlateContainerBeanShelf,
        VQInteractableType::VQType::PlateContainerBeanShelf_BeanShelf,
        VQInteractableType::VQType::Plate_BeanShelf,
        {1.0f, 1.5f, 0.45f},
        {},
        {{{0, 0.4f, 0.01f}, {0.9f, 0.38f}, false},
         {{0, 0.85f, 0.01f}, {0.9f, 0.38f}, false},
         {{0, 1.3f, 0.01f}, {0.9f, 0.38f}, false}},
        "WoodLight",
        false,
        "BeanShelf",
    };
    return BuildPlateContainer(parent, look);
}

}  // namespace cafe::content
