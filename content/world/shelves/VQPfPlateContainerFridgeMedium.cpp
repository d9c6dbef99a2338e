#include "content/world/objects/WorldObjectTemplates.h"
#include "content/world/shelves/PlateContainerTemplate.h"

namespace cafe::content {

// Two-door fridge: two columns of two shelves behind glass doors.
eng::GameObject* BuildVQPfPlateContainerFridgeMedium(eng::Transform* parent) {
    using P = eng::PrimitiveType;
    const PlateContainerLook look{
        VQObjectPoolItemType::VQPfPlateContainerFridgeMedium,
        VQInteractableType::VQType::PlateContainerFridge_Medium,
        VQInteractableType::VQType::Plate_Fridge,
        {1.35f, 1.8f, 0.65f},
        {{P::Cube, {-0.66f, 0.9f, 0}, {0.03f, 1.8f, 0.65f}, "Light"},
         {P::Cube, {0.66f, 0.9f, 0}, {0.03f, 1.8f, 0.65f}, "Light"},
         {P::Cube, {0, 0.9f, 0}, {0.03f, 1.8f, 0.65f}, "Light"},
         {P::Cube, {0, 0.9f, -0.31f}, {1.29f, 1.8f, 0.03f}, "Light"},
         {P::Cube, {0, 0.1f, 0}, {1.35f, 0.2f, 0.65f}, "Light"},
         {P::Cube, {0, 1.72f, 0}, {1.35f, 0.16f, 0.65f}, "Light"},
         {P::Cube, {0, 1.72f, 0.326f}, {0.9f, 0.07f, 0.004f}, "MilkBlue"},
         {P::Cube, {-0.33f, 0.92f, 0.32f}, {0.62f, 1.44f, 0.01f}, "Glass"},
         {P::Cube, {0.33f, 0.92f, 0.32f}, {0.62f, 1.44f, 0.01f}, "Glass"},
         {P::Cube, {-0.05f, 0.92f, 0.335f}, {0.02f, 0.5f, 0.02f}, "Metal"},
         {P::Cube, {0.05f, 0.92f, 0.335f}, {0.02f, 0.5f, 0.02f}, "Metal"}},
        {{{-0.33f, 0.22f, 0}, {0.6f, 0.58f}, true},
         {{0.33f, 0.22f, 0}, {0.6f, 0.58f}, true},
         {{-0.33f, 0.9f, 0}, {0.6f, 0.58f}, true},
         {{0.33f, 0.9f, 0}, {0.6f, 0.58f}, true}},
        "Metal",
        true,
    };
    return BuildPlateContainer(parent, look);
}

}  // namespace cafe::content
