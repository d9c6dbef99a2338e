#include "content/world/objects/WorldObjectTemplates.h"
#include "content/world/shelves/PlateContainerTemplate.h"

namespace cafe::content {

// Small white drinks fridge with a glass door and two shelves.
eng::GameObject* BuildVQPfPlateContainerFridgeSmall(eng::Transform* parent) {
    using P = eng::PrimitiveType;
    const PlateContainerLook look{
        VQObjectPoolItemType::VQPfPlateContainerFridgeSmall,
        VQInteractableType::VQType::PlateContainerFridge_Small,
        VQInteractableType::VQType::Plate_Fridge,
        {0.75f, 1.4f, 0.65f},
        {{P::Cube, {-0.36f, 0.7f, 0}, {0.03f, 1.4f, 0.65f}, "Light"},
         {P::Cube, {0.36f, 0.7f, 0}, {0.03f, 1.4f, 0.65f}, "Light"},
         {P::Cube, {0, 0.7f, -0.31f}, {0.69f, 1.4f, 0.03f}, "Light"},
         {P::Cube, {0, 0.1f, 0}, {0.75f, 0.2f, 0.65f}, "Light"},
         {P::Cube, {0, 1.35f, 0}, {0.75f, 0.1f, 0.65f}, "Light"},
         {P::Cube, {0, 1.35f, 0.326f}, {0.5f, 0.05f, 0.004f}, "MilkBlue"},
         {P::Cube, {0, 0.77f, 0.32f}, {0.69f, 1.06f, 0.01f}, "Glass"},
         {P::Cube, {0.3f, 0.77f, 0.335f}, {0.02f, 0.4f, 0.02f}, "Metal"}},
        {{{0, 0.22f, 0}, {0.66f, 0.58f}, true}, {{0, 0.78f, 0}, {0.66f, 0.58f}, true}},
        "Metal",
        true,
    };
    return BuildPlateContainer(parent, look);
}

}  // namespace cafe::content
