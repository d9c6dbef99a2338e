#include "content/world/objects/WorldObjectTemplates.h"
#include "content/world/shelves/PlateContainerTemplate.h"

namespace cafe::content {

// Open light-wood shelf for mugs and tumblers.
eng::GameObject* BuildVQPfPlateContainerProductShelf(eng::Transform* parent) {
    using P = eng::PrimitiveType;
    const PlateContainerLook look{
        VQObjectPoolItemType::VQPfPlateContainerProductShelf,
        VQInteractableType::VQType::PlateContainerProductShelf_Shelf,
        VQInteractableType::VQType::Plate_ProductShelf,
        {1.0f, 1.5f, 0.42f},
        {{P::Cube, {-0.485f, 0.75f, 0}, {0.03f, 1.5f, 0.42f}, "WoodLight"},
         {P::Cube, {0.485f, 0.75f, 0}, {0.03f, 1.5f, 0.42f}, "WoodLight"},
         {P::Cube, {0, 0.75f, -0.2f}, {0.94f, 1.5f, 0.02f}, "WoodLight"},
         {P::Cube, {0, 0.04f, 0}, {0.94f, 0.08f, 0.42f}, "WoodLight"},
         {P::Cube, {0, 1.49f, 0}, {1.0f, 0.02f, 0.42f}, "WoodLight"}},
        {{{0, 0.1f, 0.01f}, {0.94f, 0.4f}, true},
         {{0, 0.55f, 0.01f}, {0.94f, 0.4f}, true},
         {{0, 1.0f, 0.01f}, {0.94f, 0.4f}, true}},
        "WoodLight",
        true,
    };
    return BuildPlateContainer(parent, look);
}

}  // namespace cafe::content
