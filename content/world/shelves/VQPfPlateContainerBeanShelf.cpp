#include "content/world/objects/WorldObjectTemplates.h"
#include "content/world/shelves/PlateContainerTemplate.h"

namespace cafe::content {

// Wooden shelf unit with three shelves of coffee and spice stock for the machines.
eng::GameObject* BuildVQPfPlateContainerBeanShelf(eng::Transform* parent) {
    using P = eng::PrimitiveType;
    const PlateContainerLook look{
        VQObjectPoolItemType::VQPfPlateContainerBeanShelf,
        VQInteractableType::VQType::PlateContainerBeanShelf_BeanShelf,
        VQInteractableType::VQType::Plate_BeanShelf,
        {1.0f, 1.5f, 0.45f},
        {{P::Cube, {-0.485f, 0.75f, 0}, {0.03f, 1.5f, 0.45f}, "WoodLight"},
         {P::Cube, {0.485f, 0.75f, 0}, {0.03f, 1.5f, 0.45f}, "WoodLight"},
         {P::Cube, {0, 0.75f, -0.21f}, {0.94f, 1.5f, 0.03f}, "WoodDark"},
         {P::Cube, {0, 0.05f, 0}, {0.94f, 0.1f, 0.45f}, "WoodDark"},
         {P::Cube, {0, 0.39f, 0}, {0.94f, 0.02f, 0.42f}, "WoodLight"},
         {P::Cube, {0, 0.84f, 0}, {0.94f, 0.02f, 0.42f}, "WoodLight"},
         {P::Cube, {0, 1.29f, 0}, {0.94f, 0.02f, 0.42f}, "WoodLight"},
         {P::Cube, {0, 1.49f, 0}, {1.0f, 0.02f, 0.45f}, "WoodDark"}},
        {{{0, 0.4f, 0.01f}, {0.9f, 0.38f}, false},
         {{0, 0.85f, 0.01f}, {0.9f, 0.38f}, false},
         {{0, 1.3f, 0.01f}, {0.9f, 0.38f}, false}},
        "WoodLight",
        false,
    };
    return BuildPlateContainer(parent, look);
}

}  // namespace cafe::content
