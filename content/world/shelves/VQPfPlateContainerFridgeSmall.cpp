/*
 * Describes the small fridge as data for BuildPlateContainer.
 */
#include "content/world/objects/WorldObjectTemplates.h"
#include "content/world/shelves/PlateContainerTemplate.h"

namespace cafe::content {

// Small white drinks fridge with a glass door and two shelves.
eng::GameObject* BuildVQPfPlateContainerFridgeSmall(eng::Transform* parent) {
    // The body list is empty because the named model is drawn instead. Plates 0.58 deep put their
    // tags at z 0.294, within the half depth of 0.325.
    const PlateContainerLook look{
        VQObjectPoolItemType::VQPfPlateContainerFridgeSmall,
        VQInteractableType::VQType::PlateContainerFridge_Small,
        VQInteractableType::VQType::Plate_Fridge,
        {0.75f, 1.4f, 0.65f},
        {},
        {{{0, 0.22f, 0}, {0.66f, 0.58f}, true}, {{0, 0.78f, 0}, {0.66f, 0.58f}, true}},
        "Metal",
        true,
        "FridgeSmall",
    };
    return BuildPlateContainer(parent, look);
}

}  // namespace cafe::content
