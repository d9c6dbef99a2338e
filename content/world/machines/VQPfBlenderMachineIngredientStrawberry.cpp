// Template 11381: a strawberry for the blender, red with a green top.
#include "content/world/machines/BlenderPieces.h"
#include "content/world/machines/MachineContent.h"
#include "content/world/machines/MachineParts.h"
#include "engine/core/Templates.h"

namespace cafe::content::machines {

// Registers the strawberry piece's builder under its pool path; BuildBlenderPiece receives the
// item, the ingredient type and a callback that adds a berry and its leaves.
void RegisterBlenderIngredientStrawberryTemplate() {
    constexpr auto kItem = VQObjectPoolItemType::VQPfBlenderMachineIngredientStrawberry;
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(kItem), [](eng::Transform* parent) {
        return BuildBlenderPiece(parent, kItem, VQInteractableType::VQType::FoodIngredient_Strawberry, 0.03f,
                                 [](eng::Transform* root) {
                                     Shape(eng::PrimitiveType::Sphere, "Berry", root, {0, -0.002f, 0},
                                           {0.03f, 0.034f, 0.03f}, "Strawberry");
                                     // Cylinders are 2 units tall before scaling, so 0.003 gives a
                                     // 0.006 disc from y = 0.013 to 0.019, sunk 0.002 into the
                                     // berry's top at 0.015.
                                     Shape(eng::PrimitiveType::Cylinder, "Leaves", root, {0, 0.016f, 0},
                                           {0.024f, 0.003f, 0.024f}, "Plant");
                                 });
    });
}

}  // namespace cafe::content::machines
