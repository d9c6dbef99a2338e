/*
 * Describes the pastry case as data for BuildPlateContainer.
 */
#include "content/world/objects/WorldObjectTemplates.h"
#include "content/world/shelves/PlateContainerTemplate.h"

namespace cafe::content {

// Glass display counter: three plates of cakes and pastries behind a glass front.
eng::GameObject* BuildVQPfPlateContainerPastryCase(eng::Transform* parent) {
    // Three plates share one height. Each is 0.56 wide and they are 0.58 apart, which leaves 0.02
    // between neighbours; the outer edges reach 0.86, inside the half width of 0.9.
    const PlateContainerLook look{
        VQObjectPoolItemType::VQPfPlateContainerPastryCase,
        VQInteractableType::VQType::PlateContainerPastryCase_PastryCase,
        VQInteractableType::VQType::Plate_Pastry,
        {1.8f, 1.15f, 0.7f},
        {},
        {{{-0.58f, 0.53f, 0.02f}, {0.56f, 0.58f}, true},
         {{0, 0.53f, 0.02f}, {0.56f, 0.58f}, true},
         {{0.58f, 0.53f, 0.02f}, {0.56f, 0.58f}, true}},
        "Light",
        true,
        "PastryCase",
    };
    return BuildPlateContainer(parent, look);
}

}  // namespace cafe::content
