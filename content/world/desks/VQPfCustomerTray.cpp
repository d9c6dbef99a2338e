/*
 * Builds the pooled tray as a small hierarchy: the root carries the tap detector and the tray
 * component, a pivot sits under it, and a body under the pivot holds the model, the mat and the
 * points. The parts come first, then one SetTray call links them to the component.
 */
#include "game/world/desks/VQPfCustomerTray.h"

#include <string>

#include "content/world/WorldModels.h"
#include "content/world/desks/DeskDesigner.h"
#include "content/world/desks/DeskTemplates.h"
#include "content/world/machines/MachineDesigner.h"
#include "content/world/machines/MachineParts.h"
#include "content/world/objects/ObjectShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace cafe::content {

namespace {
constexpr float kWidth = 0.46f;
constexpr float kDepth = 0.33f;
constexpr float kRim = 0.02f;
}  // namespace

// Template 13011: a brown serving tray with a paper mat. Six places, front row first, hold the
// largest order (three recipes) with room to spare.
eng::GameObject* BuildVQPfCustomerTray(eng::Transform* parent) {
    using P = eng::PrimitiveType;
    using machines::Point;
    auto* go = eng::GameObject::Create("VQPfCustomerTray", parent);
    eng::Transform* pivot = Point("Pivot", go->transform(), {});
    eng::Transform* body = Point("RootTray", pivot, {});
    WorldModels::Hang(kCounterModel, "CustomerTray", body);
    // The mat measures 0.39 by 0.26, which leaves 0.035 of tray on each side. Its top is at 0.0125
    // + 0.0005 = 0.013, the height of the places below, so keep the two in step.
    eng::GameObject* plate = AddShapePart(
        body, {P::Cube, {0, 0.0125f, 0}, {kWidth - 0.07f, 0.001f, kDepth - 0.07f}, "Paper"}, "ObjPlate");
    std::vector<eng::Transform*> places;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column)
            places.push_back(Point("PlacePoint_" + std::to_string(places.size()), body,
                                   {-0.14f + 0.14f * float(column), 0.013f, -0.075f + 0.15f * float(row)}));
    }
    eng::Transform* hand = Point("PosTutorialHandClick", body, {0, 0.12f, 0});
    machines::AddTapDetector(go);
    auto* tray = go->AddComponent<VQPfCustomerTray>();
    DeskDesigner::SetTray(*tray, pivot, body, plate, places, hand);
    MachineDesigner::StampItemType(*tray, VQObjectPoolItemType::VQPfCustomerTray);
    return go;
}

}  // namespace cafe::content
