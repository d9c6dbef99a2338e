/*
 * Describes the medium fridge as data and leaves the building to BuildPlateContainer.
 */
#include "content/world/objects/WorldObjectTemplates.h"
#include "content/world/shelves/PlateContainerTemplate.h"

namespace cafe::content {

// Two-door fridge: two columns of two shelves behind glass doors.
eng::GameObject* BuildVQPfPlateContainerFridgeMedium(eng::Transform* parent) {
    // Plates run along the lower row, then the upper. Columns at x -0.33 and 0.33, each 0.6 wide,
    // leave a gap of 0.06 and end at 0.63, inside the half width of 0.675.
    const PlateContainerLook look{
        VQObjectPoolItemType::VQPfPlateContainerFridgeMedium,
        VQInteractableType::VQType::PlateContainerFridge_Medium,
        VQInteractableType::VQType::Plate_Fridge,
        {1.35f, 1.8f, 0.65f},
        {},
        {{{-0.33f, 0.22f, 0}, {0.6f, 0.58f}, true},
         {{0.33f, 0.22f, 0}, {0.6f, 0.58f}, true},
         {{-0.33f, 0.9f, 0}, {0.6f, 0.58f}, true},
         {{0.33f, 0.9f, 0}, {0.6f, 0.58f}, true}},
        "Metal",
        true,
        "FridgeMedium",
    };
    return BuildPlateContainer(parent, look);
}

}  // namespace cafe::content
