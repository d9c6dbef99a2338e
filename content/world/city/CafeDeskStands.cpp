#include "content/world/city/CafeDeskStands.h"

#include <string>

#include "content/world/city/CityDesigner.h"
#include "content/world/city/CityLayout.h"
#include "content/world/city/CityShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/vocabulary/VQEnumNames.h"
#include "game/world/desks/VQPfDriveThruDesk.h"
#include "game/world/desks/VQPfFrontDesk.h"
#include "game/world/mechanics/VQCustomerWaitLine.h"
#include "game/world/trash/VQPfTrashCan.h"
#include "game/world/trash/VQPfTrashCanIndoor.h"

namespace cafe::content::city {

namespace {

// The counter body every desk stands on: dark wood with a pale top.
void CounterBody(eng::Transform* parent, float length, float depth) {
    Solid("Counter", parent, {-length * 0.5f, 0, -depth * 0.5f}, {length * 0.5f, kCounterHeight - 0.04f, depth * 0.5f},
          "CounterDark");
    Slab("CounterTop", parent, {-length * 0.5f - 0.02f, kCounterHeight - 0.04f, -depth * 0.5f - 0.03f},
         {length * 0.5f + 0.02f, kCounterHeight, depth * 0.5f + 0.03f}, "CounterTop");
}

VQCustomerWaitLine* AddWaitLine(eng::GameObject* desk, int points) {
    std::vector<eng::Transform*> line;
    const float front = kLineFirstZ - (kCounterFrontZ + kCounterBackZ) * 0.5f;
    for (int i = 0; i < points; ++i) {
        line.push_back(Point("WaitPoint_" + std::to_string(i), desk->transform(),
                             {0, 0, front - kWaitSpacing * float(i)}, 0));
    }
    auto* waitLine = desk->AddComponent<VQCustomerWaitLine>();
    waitLine->SetWaitPoints(line, true);
    return waitLine;
}

}  // namespace

VQPfCashierDeskBase* PlaceFrontDesk(eng::Transform* parent, VQInteractableType::VQType type, float centreX,
                                    float length, int waitPoints) {
    auto* go = eng::GameObject::Create(std::string(VQEnumNames::NameOf(type)), parent);
    go->transform()->SetLocalPosition({centreX, 0, (kCounterFrontZ + kCounterBackZ) * 0.5f});
    CounterBody(go->transform(), length, kCounterBackZ - kCounterFrontZ);
    auto* desk = go->AddComponent<VQPfFrontDesk>();
    CityDesigner::SetType(*desk, type);
    CityDesigner::SetWaitLine(*desk, AddWaitLine(go, waitPoints));
    return desk;
}

VQPfCashierDeskBase* PlaceDriveThruDesk(eng::Transform* parent) {
    auto* go = eng::GameObject::Create("CashierDesk_DriveThru1", parent);
    const float depth = kInteriorEastX - kDriveThruDeskWestX;
    go->transform()->SetLocalPosition(
        {kDriveThruDeskWestX + depth * 0.5f, 0, (kDriveThruDeskSouthZ + kDriveThruDeskNorthZ) * 0.5f});
    // Its customer side faces the window in the east wall.
    go->transform()->SetLocalEulerAngles({0, -90, 0});
    CounterBody(go->transform(), kDriveThruDeskNorthZ - kDriveThruDeskSouthZ, depth);
    auto* desk = go->AddComponent<VQPfDriveThruDesk>();
    CityDesigner::SetType(*desk, VQInteractableType::VQType::CashierDesk_DriveThru1);
    return desk;
}

VQPfTrashCanBase* PlaceTrashCan(eng::Transform* parent, bool outdoor, float x, float z, float yaw) {
    auto* go = eng::GameObject::Create(outdoor ? "VQPfTrashCan" : "VQPfTrashCanIndoor", parent);
    go->transform()->SetLocalPosition({x, 0, z});
    go->transform()->SetLocalEulerAngles({0, yaw, 0});
    Solid("Bin", go->transform(), {-0.28f, 0, -0.28f}, {0.28f, 0.9f, 0.28f}, outdoor ? "FrameGreen" : "Metal");
    if (outdoor) return go->AddComponent<VQPfTrashCan>();
    return go->AddComponent<VQPfTrashCanIndoor>();
}

}  // namespace cafe::content::city
