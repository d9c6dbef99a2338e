#include "content/world/objects/WorldObjectTemplates.h"
#include "content/world/shelves/PlateContainerTemplate.h"

namespace cafe::content {

// Wooden stand with two wicker baskets of fruit for the juicer and the blender.
eng::GameObject* BuildVQPfPlateContainerBasket(eng::Transform* parent) {
    using P = eng::PrimitiveType;
    const PlateContainerLook look{
        VQObjectPoolItemType::VQPfPlateContainerBasket,
        VQInteractableType::VQType::PlateContainerBasket_Basket,
        VQInteractableType::VQType::Plate_Basket,
        {1.3f, 0.85f, 0.65f},
        {{P::Cube, {-0.6f, 0.35f, 0.28f}, {0.05f, 0.7f, 0.05f}, "WoodDark"},
         {P::Cube, {0.6f, 0.35f, 0.28f}, {0.05f, 0.7f, 0.05f}, "WoodDark"},
         {P::Cube, {-0.6f, 0.35f, -0.28f}, {0.05f, 0.7f, 0.05f}, "WoodDark"},
         {P::Cube, {0.6f, 0.35f, -0.28f}, {0.05f, 0.7f, 0.05f}, "WoodDark"},
         {P::Cube, {0, 0.68f, 0}, {1.3f, 0.04f, 0.65f}, "WoodLight"},
         {P::Cube, {-0.32f, 0.76f, 0.295f}, {0.6f, 0.12f, 0.03f}, "Wicker"},
         {P::Cube, {-0.32f, 0.76f, -0.295f}, {0.6f, 0.12f, 0.03f}, "Wicker"},
         {P::Cube, {-0.605f, 0.76f, 0}, {0.03f, 0.12f, 0.56f}, "Wicker"},
         {P::Cube, {-0.035f, 0.76f, 0}, {0.03f, 0.12f, 0.56f}, "Wicker"},
         {P::Cube, {0.32f, 0.76f, 0.295f}, {0.6f, 0.12f, 0.03f}, "Wicker"},
         {P::Cube, {0.32f, 0.76f, -0.295f}, {0.6f, 0.12f, 0.03f}, "Wicker"},
         {P::Cube, {0.035f, 0.76f, 0}, {0.03f, 0.12f, 0.56f}, "Wicker"},
         {P::Cube, {0.605f, 0.76f, 0}, {0.03f, 0.12f, 0.56f}, "Wicker"}},
        {{{-0.32f, 0.72f, 0}, {0.54f, 0.56f}, false}, {{0.32f, 0.72f, 0}, {0.54f, 0.56f}, false}},
        "Wicker",
        false,
    };
    return BuildPlateContainer(parent, look);
}

}  // namespace cafe::content
