#include "content/world/objects/WorldObjectTemplates.h"
#include "content/world/shelves/PlateContainerTemplate.h"

namespace cafe::content {

// Wooden stand with two wicker baskets of fruit for the juicer and the blender.
eng::GameObject* BuildVQPfPlateContainerBasket(eng::Transform* parent) {
    const PlateContainerLook look{
        VQObjectPoolItemType::VQPfPlateContainerBasket,
        VQInteractableType::VQType::PlateContainerBasket_Basket,
        VQInteractableType::VQType::Plate_Basket,
        {1.3f, 0.85f, 0.65f},
        {},
        {{{-0.32f, 0.72f, 0}, {0.54f, 0.56f}, false}, {{0.32f, 0.72f, 0}, {0.54f, 0.56f}, false}},
        "Wicker",
        false,
        "Basket",
    };
    return BuildPlateContainer(parent, look);
}

}  // namespace cafe::content
