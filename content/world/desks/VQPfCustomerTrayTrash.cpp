/*
 * Builds the used tray as one tappable object. The tray, napkin and crumbs hang straight from a
 * pivot, while the coffee cup, the glass and the cash each get a point of their own, so each can
 * be shown alone. Those three start hidden, and their points are handed to the trash component
 * once everything is built. The collider likewise has to exist before the component is set up with
 * it.
 */
#include "game/world/desks/VQPfCustomerTrayTrash.h"

#include "content/world/WorldModels.h"
#include "content/world/desks/DeskDesigner.h"
#include "content/world/desks/DeskTemplates.h"
#include "content/world/machines/MachineDesigner.h"
#include "content/world/machines/MachineParts.h"
#include "content/world/objects/ObjectShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/OutlineHighlight.h"

namespace cafe::content {

// Template 13012: the used tray left on a table, with a crumpled napkin and crumbs, and what the
// customer left: an empty paper coffee cup, a glass with juice dregs, notes under a coin.
eng::GameObject* BuildVQPfCustomerTrayTrash(eng::Transform* parent) {
    using P = eng::PrimitiveType;
    using machines::Point;
    auto* go = eng::GameObject::Create("VQPfCustomerTrayTrash", parent);
    // The visible parts hang from this pivot, while the tappable body and the component are made
    // on the root, so moving the pivot shifts the look without shifting the tap area.
    eng::Transform* pivot = Point("Pivot", go->transform(), {});
    WorldModels::Hang(kCounterModel, "CustomerTray", pivot);
    AddShapeParts(pivot, {{P::Cube, {0, 0.0125f, 0}, {0.39f, 0.001f, 0.26f}, "Paper"},
                          {P::Sphere, {0.12f, 0.03f, 0.07f}, {0.07f, 0.04f, 0.06f}, "Light"},
                          {P::Sphere, {-0.05f, 0.016f, 0.06f}, {0.012f, 0.006f, 0.01f}, "Pastry"},
                          {P::Sphere, {-0.02f, 0.016f, 0.09f}, {0.01f, 0.005f, 0.01f}, "Pastry"},
                          {P::Cylinder, {0.02f, 0.016f, -0.02f}, {0.12f, 0.006f, 0.12f}, "Light"}});

    eng::Transform* coffee = Point("TrashCoffeeCup", pivot, {-0.1f, 0.055f, -0.05f}, {0, 30, 80});
    // The paper cup lies on its side about its middle.
    WorldModels::Hang("Models/Cups", "CupCoffeeToGo", coffee, {0, -0.05f, 0});
    // Cup and lid sit at -0.05 and 0.05 on the point's own y axis, so its 80 degree turn lays both
    // down together and keeps the lid in line with the cup.
    WorldModels::Hang("Models/Cups", "LidCoffeeToGo", coffee, {0, 0.05f, 0});
    coffee->gameObject()->SetActive(false);

    eng::Transform* glass = Point("TrashGlassCup", pivot, {0.1f, 0.012f, -0.06f});
    WorldModels::Hang("Models/Cups", "CupJuice", glass);
    AddShapeParts(glass, {{P::Cylinder, {0, 0.012f, 0}, {0.06f, 0.012f, 0.06f}, "JuiceOrange"},
                          {P::Cylinder, {0.012f, 0.09f, 0}, {0.006f, 0.16f, 0.006f}, "Red", {0, 0, 12}}});
    glass->gameObject()->SetActive(false);

    eng::Transform* cash = Point("RootCash", pivot, {-0.15f, 0.014f, 0.08f}, {0, -20, 0});
    // The second note lies 0.0035 above the first, just over their thickness of 0.003, which
    // leaves a gap of 0.0005 between the two green faces. Its 12 degree turn keeps the lower note
    // visible.
    AddShapeParts(cash, {{P::Cube, {0, 0, 0}, {0.1f, 0.003f, 0.05f}, "OpenGreen"},
                         {P::Cube, {0.01f, 0.0035f, 0.004f}, {0.1f, 0.003f, 0.05f}, "OpenGreen", {0, 12, 0}},
                         {P::Cylinder, {0.02f, 0.007f, 0}, {0.024f, 0.004f, 0.024f}, "Gold"}});
    cash->gameObject()->SetActive(false);

    // Tapped away by the player.
    eng::Collider* collider = machines::MakeTappableBody(go, {0.46f, 0.1f, 0.33f}, {0, 0.05f, 0});
    auto* trash = go->AddComponent<VQPfCustomerTrayTrash>();
    machines::SetInteractable(*trash, VQInteractableType::VQType::CustomerTrayTrash, collider, true);
    // All four arguments are transforms, so swapped leftovers would still compile and the wrong
    // one would be shown.
    DeskDesigner::SetTrash(*trash, pivot, coffee, glass, cash);
    MachineDesigner::StampItemType(*trash, VQObjectPoolItemType::VQPfCustomerTrayTrash);
    return go;
}

}  // namespace cafe::content
