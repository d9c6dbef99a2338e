/*
 * Builds the flying note as a pool object: three stacked shapes on the root, then the effect
 * component, then its pool item type. No collider and no path are set up here, so the template
 * holds just the look and the component.
 */
#include "game/world/desks/VQPfEffectMoneyForTipBox.h"

#include "content/world/desks/DeskDesigner.h"
#include "content/world/desks/DeskTemplates.h"
#include "content/world/machines/MachineDesigner.h"
#include "content/world/objects/ObjectShapes.h"
#include "engine/core/GameObject.h"

namespace cafe::content {

// Template 33901: a folded green note flying into the tip box.
eng::GameObject* BuildVQPfEffectMoneyForTipBox(eng::Transform* parent) {
    using P = eng::PrimitiveType;
    auto* go = eng::GameObject::Create("VQPfEffectMoneyForTipBox", parent);
    // The layers sit at heights 0, 0.002 and 0.003 and get smaller upwards, so each lower one
    // stays visible as a rim.
    AddShapeParts(go->transform(), {{P::Cube, {0, 0, 0}, {0.07f, 0.003f, 0.035f}, "OpenGreen"},
                                    {P::Cube, {0, 0.002f, 0}, {0.05f, 0.001f, 0.022f}, "Grass"},
                                    {P::Cylinder, {0, 0.003f, 0}, {0.014f, 0.001f, 0.014f}, "Light"}});
    auto* money = go->AddComponent<VQPfEffectMoneyForTipBox>();
    MachineDesigner::StampItemType(*money, VQObjectPoolItemType::VQPfEffectMoneyForTipBox);
    return go;
}

}  // namespace cafe::content
