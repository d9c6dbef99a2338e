#include "content/world/objects/WorldObjectTemplates.h"
#include "content/world/shelves/PlateContainerTemplate.h"

namespace cafe::content {

// Glass display counter: three plates of cakes and pastries behind a glass front.
eng::GameObject* BuildVQPfPlateContainerPastryCase(eng::Transform* parent) {
    using P = eng::PrimitiveType;
    const PlateContainerLook look{
        VQObjectPoolItemType::VQPfPlateContainerPastryCase,
        VQInteractableType::VQType::PlateContainerPastryCase_PastryCase,
        VQInteractableType::VQType::Plate_Pastry,
        {1.8f, 1.15f, 0.7f},
        {{P::Cube, {0, 0.25f, 0}, {1.8f, 0.5f, 0.7f}, "Light"},
         {P::Cube, {0, 0.25f, 0.351f}, {1.7f, 0.08f, 0.004f}, "Caramel"},
         {P::Cube, {0, 0.5f, 0}, {1.8f, 0.02f, 0.7f}, "WoodLight"},
         {P::Cube, {0, 0.81f, 0.34f}, {1.78f, 0.6f, 0.01f}, "Glass"},
         {P::Cube, {-0.89f, 0.81f, 0}, {0.02f, 0.6f, 0.7f}, "Glass"},
         {P::Cube, {0.89f, 0.81f, 0}, {0.02f, 0.6f, 0.7f}, "Glass"},
         {P::Cube, {0, 0.81f, -0.34f}, {1.78f, 0.6f, 0.01f}, "WoodDark"},
         {P::Cube, {0, 1.125f, 0}, {1.8f, 0.05f, 0.7f}, "WoodLight"}},
        {{{-0.58f, 0.53f, 0.02f}, {0.56f, 0.58f}, true},
         {{0, 0.53f, 0.02f}, {0.56f, 0.58f}, true},
         {{0.58f, 0.53f, 0.02f}, {0.56f, 0.58f}, true}},
        "Light",
        true,
    };
    return BuildPlateContainer(parent, look);
}

}  // namespace cafe::content
