// Template 11382: a cube of mango for the blender.
#include "content/world/machines/BlenderPieces.h"
#include "content/world/machines/MachineContent.h"
#include "content/world/machines/MachineParts.h"
#include "engine/core/Templates.h"

namespace cafe::content::machines {

// Registers the mango piece's builder under its pool path, leaving the shared assembly to
// BuildBlenderPiece and supplying only the two-part look.
void RegisterBlenderIngredientMangoTemplate() {
    constexpr auto kItem = VQObjectPoolItemType::VQPfBlenderMachineIngredientMango;
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(kItem), [](eng::Transform* parent) {
        return BuildBlenderPiece(
            parent, kItem, VQInteractableType::VQType::FoodIngredient_Mango, 0.03f, [](eng::Transform* root) {
                Shape(eng::PrimitiveType::Cube, "Flesh", root, {}, {0.03f, 0.026f, 0.03f}, "Mango");
                // The flesh ends at y = -0.013 and this slab spans -0.0165 to -0.0125, so they
                // overlap by 0.0005 and show no gap.
                Shape(eng::PrimitiveType::Cube, "Skin", root, {0, -0.0145f, 0}, {0.031f, 0.004f, 0.031f},
                      "Orange");
            });
    });
}

}  // namespace cafe::content::machines
