#include "content/world/desks/CashierDeskTemplate.h"

#include <algorithm>
#include <string>

#include "content/world/WorldModels.h"
#include "content/world/desks/DeskDesigner.h"
#include "content/world/desks/DeskTemplates.h"
#include "content/world/machines/MachineDesigner.h"
#include "content/world/machines/MachineParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/render/OutlineHighlight.h"
#include "game/world/mechanics/VQCustomerWaitLine.h"

namespace cafe::content {

namespace {

using machines::Point;

constexpr float kTopThickness = 0.05f;
constexpr float kWaitSpacing = 0.75f;
// The service station sits at the counter's middle: the tray on the customer edge, the terminal
// before the worker, the tip box at the customer's right hand.
constexpr eng::Vector3 kTrayPoint{-0.25f, kCounterHeight, -0.16f};
constexpr eng::Vector3 kPosPoint{0.3f, kCounterHeight, 0.14f};
constexpr eng::Vector3 kTipBoxPoint{0.62f, kCounterHeight, -0.2f};

void AddCounterModel(eng::Transform* root, float length) {
    // The model's pieces are a metre long: the carcass stretches to the counter, the slab
    // overhangs it by 2 cm at each end, and each bay of the customer face takes one panel.
    const float bodyTop = kCounterHeight - kTopThickness;
    const float halfDepth = kCounterDepth * 0.5f;
    auto stretch = [](eng::GameObject* go, float x) {
        if (go) go->transform()->SetLocalScale({x, 1, 1});
    };
    stretch(WorldModels::Place(kCounterModel, "CounterCarcass", root), length);
    stretch(WorldModels::Place(kCounterModel, "CounterSlab", root), length + 0.04f);
    WorldModels::Hang(kCounterModel, "CounterDrawer", root, {kPosPoint.x, bodyTop - 0.1f, halfDepth - 0.015f});
    // Upright panels along the customer face, about half a metre apart.
    const int panels = std::max(2, int(length / 0.5f));
    for (int i = 0; i < panels; ++i) {
        const float x = -length * 0.5f + length * (float(i) + 0.5f) / float(panels);
        stretch(WorldModels::Hang(kCounterModel, "CounterPanel", root,
                                  {x, 0.08f + (bodyTop - 0.2f) * 0.5f, -halfDepth + 0.012f}),
                length / float(panels) - 0.08f);
    }
}

eng::FreeLookCamera* AddDeskView(eng::Transform* root) {
    // Over the worker's shoulder onto the tray and the terminal, far enough back and looking up
    // enough that the customer across the counter stands under the top bar with the bubble in
    // sight, and the register's display stays above the payment screens.
    eng::Transform* lookAt = Point("ViewTarget", root, {0.05f, kCounterHeight + 0.2f, 0.02f});
    auto* cam = eng::GameObject::Create("CmFreeLookForPlayer", root)->AddComponent<eng::FreeLookCamera>();
    cam->SetLookAt(lookAt);
    cam->SetFollow(lookAt);
    cam->SetOrbit(0, {0.75f, 1.f});
    cam->SetOrbit(1, {0.4f, 1.25f});
    cam->SetOrbit(2, {0.2f, 1.1f});
    // The worker's side is +z, in the desk's own frame however the desk is turned.
    cam->SetBindingMode(eng::FreeLookCamera::BindingMode::LockToTargetWithWorldUp);
    cam->SetXAxisValue(180.f);
    cam->SetPriority(1);
    cam->SetEnabled(false);
    return cam;
}

VQCustomerWaitLine* AddWaitLine(eng::Transform* root, int points) {
    if (points <= 0) return nullptr;
    auto* line = eng::GameObject::Create("WaitLine", root);
    std::vector<eng::Transform*> list;
    for (int i = 0; i < points; ++i)
        list.push_back(Point("WaitPoint_" + std::to_string(i), line->transform(),
                             {kTrayPoint.x, 0, -kCounterDepth * 0.5f - 0.45f - kWaitSpacing * float(i)}));
    auto* waitLine = line->AddComponent<VQCustomerWaitLine>();
    waitLine->SetWaitPoints(list, true);
    return waitLine;
}

}  // namespace

eng::GameObject* BuildCashierDesk(eng::Transform* parent, const CashierDeskLook& look,
                                  VQPfCashierDeskBase* (*addDesk)(eng::GameObject*)) {
    // Creation callbacks run once every designer value below is set.
    eng::BuildScope scope;
    const float length = std::max(look.length, 1.4f);
    auto* go = eng::GameObject::Create("CashierDesk_" + std::to_string(int(look.deskType)), parent);
    eng::Transform* root = go->transform();
    AddCounterModel(root, length);

    eng::Transform* trayPoint = Point("PosTray", root, kTrayPoint);
    eng::Transform* changeFrom =
        Point("PointCashChangeFrom", root, {kPosPoint.x, kCounterHeight + 0.01f, 0.3f});
    eng::Transform* changeTo =
        Point("PointCashChangeTo", root, {kTrayPoint.x + 0.15f, kCounterHeight + 0.01f, -0.2f});
    eng::GameObject* pos = BuildVQPfPosDevice(root);
    pos->transform()->SetLocalPosition(kPosPoint);
    pos->transform()->SetLocalEulerAngles({0, 180, 0});
    eng::GameObject* tip = BuildVQPfTipBox(root);
    tip->transform()->SetLocalPosition(kTipBoxPoint);

    eng::Transform* working =
        Point("PosStaffWorking", root, {0.05f, 0, kCounterDepth * 0.5f + 0.45f}, {0, 180, 0});
    eng::Transform* ready =
        Point("PosStaffReady", root, {std::min(0.95f, length * 0.5f - 0.2f), 0, kCounterDepth * 0.5f + 0.95f},
              {0, 180, 0});
    eng::FreeLookCamera* view = AddDeskView(root);
    VQCustomerWaitLine* line = AddWaitLine(root, look.waitPoints);

    // The desk is aimed at over its whole counter, and nobody walks through it.
    eng::Collider* collider = machines::MakeTappableBody(go, {length + 0.04f, kCounterHeight, kCounterDepth},
                                                         {0, kCounterHeight * 0.5f, 0});
    auto* source = go->AddComponent<eng::NavMeshSource>();
    source->SetBox({length + 0.04f, kCounterHeight, kCounterDepth}, {0, kCounterHeight * 0.5f, 0});
    source->SetArea(eng::NavMesh::kNotWalkable);

    VQPfCashierDeskBase* desk = addDesk(go);
    machines::SetInteractable(*desk, look.deskType, collider, true);
    MachineDesigner::SetFacility(*desk, working, ready, view);
    DeskDesigner::SetWaitLine(*desk, line);
    DeskDesigner::SetIndicator(*desk, working);
    DeskDesigner::SetDesk(*desk, trayPoint, changeFrom, changeTo, pos->GetComponent<VQPfPosDeviceBase>(),
                          tip->GetComponent<VQPfTipBox>());
    return go;
}

void ConnectMachineAreas(VQPfCashierDeskBase& desk, const std::vector<VQPfFurnitureInstallableArea*>& areas) {
    DeskDesigner::SetMachineAreas(desk, areas);
}

}  // namespace cafe::content
