// Template 11383: an ice cube for the blender.
#include "content/world/machines/BlenderPieces.h"
#include "content/world/machines/MachineContent.h"
#include "content/world/machines/MachineParts.h"
#include "engine/core/Templates.h"

namespace cafe::content::machines {

// Registers a builder under the ice item's pool path; when run, it hands BuildBlenderPiece the
// item, the ingredient type and a callback that draws the piece.
void RegisterBlenderIngredientIceTemplate() {
    constexpr auto kItem = VQObjectPoolItemType::VQPfBlenderMachineIngredientIce;
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(kItem), [](eng::Transform* parent) {
        return BuildBlenderPiece(
            parent, kItem, VQInteractableType::VQType::FreeFoodIngredient_Ice, 0.028f,
            [](eng::Transform* root) {
                // The edge equals the 0.028 passed above; "Ice" resolves to a transparent machine
                // material.
                Shape(eng::PrimitiveType::Cube, "Cube", root, {}, {0.028f, 0.028f, 0.028f}, "Ice");
            });
    });
}

}  // namespace cafe::content::machines
