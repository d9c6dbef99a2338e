/*
 * Describes the product shelf as data for BuildPlateContainer.
 */
#include "content/world/objects/WorldObjectTemplates.h"
#include "content/world/shelves/PlateContainerTemplate.h"

namespace cafe::content {

// Open light-wood shelf for mugs and tumblers.
eng::GameObject* BuildVQPfPlateContainerProductShelf(eng::Transform* parent) {
    // The plates' front edges at 0.01 + 0.2 = 0.21 meet the half depth exactly, so the price tags,
    // centred at z 0.214, hang just outside the body's collider.
    const PlateContainerLook look{
        VQObjectPoolItemType::VQPfPlateContainerProductShelf,
        VQInteractableType::VQType::PlateContainerProductShelf_Shelf,
        VQInteractableType::VQType::Plate_ProductShelf,
        {1.0f, 1.5f, 0.42f},
        {},
        {{{0, 0.1f, 0.01f}, {0.94f, 0.4f}, true},
         {{0, 0.55f, 0.01f}, {0.94f, 0.4f}, true},
         {{0, 1.0f, 0.01f}, {0.94f, 0.4f}, true}},
        "WoodLight",
        true,
        "ProductShelf",
    };
    return BuildPlateContainer(parent, look);
}

}  // namespace cafe::content
