#include "game/world/desks/VQPfPaymentMethod.h"

#include "content/world/desks/DeskDesigner.h"
#include "content/world/desks/DeskTemplates.h"
#include "content/world/machines/MachineParts.h"
#include "content/world/objects/ObjectShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/OutlineHighlight.h"

namespace cafe::content {

// What a customer holds out to pay: a blue card with its chip and stripe, or a fold of green
// notes. It hangs from the hand point of a customer or driver template and is hidden until shown.
eng::GameObject* BuildVQPfPaymentMethod(eng::Transform* parent) {
    using P = eng::PrimitiveType;
    using machines::Point;
    eng::BuildScope scope;
    auto* go = eng::GameObject::Create("VQPfPaymentMethod", parent);
    eng::Transform* root = go->transform();

    eng::Transform* credit = Point("RootCredit", root, {}, {0, 0, 70});
    AddShapeParts(credit, {{P::Cube, {0, 0, 0}, {0.085f, 0.054f, 0.003f}, "MilkBlue"},
                           {P::Cube, {-0.022f, 0.006f, -0.002f}, {0.012f, 0.01f, 0.001f}, "Gold"},
                           {P::Cube, {0, -0.018f, 0.002f}, {0.085f, 0.01f, 0.001f}, "Dark"}});
    eng::Transform* cash = Point("RootCash", root, {}, {0, 0, 70});
    AddShapeParts(cash, {{P::Cube, {0, 0, 0}, {0.11f, 0.05f, 0.003f}, "OpenGreen"},
                         {P::Cube, {0.006f, 0.004f, 0.0035f}, {0.11f, 0.05f, 0.003f}, "OpenGreen", {0, 0, 8}},
                         {P::Cylinder, {0, 0.002f, -0.002f}, {0.022f, 0.001f, 0.022f}, "Light", {90, 0, 0}}});

    // Tapped by the player to start the checkout.
    eng::Collider* collider = machines::MakeTappableBody(go, {0.13f, 0.13f, 0.05f}, {});
    machines::AddTapDetector(go);
    auto* token = go->AddComponent<VQPfPaymentMethod>();
    machines::SetInteractable(*token, VQInteractableType::VQType::CustomerPaymentType, collider, true);
    DeskDesigner::SetToken(*token, credit, cash);
    return go;
}

}  // namespace cafe::content
