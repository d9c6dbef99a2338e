/*
 * Each function has a template build the object under `parent`, then sets its local pose and hands
 * back the component found on it. The plan's constants are used as local coordinates, so `parent`
 * must share the plan's frame. A template that yields no object gives null, which callers have to
 * expect.
 */
#include "content/world/city/CafeDeskStands.h"

#include "content/world/city/CityLayout.h"
#include "content/world/desks/DeskTemplates.h"
#include "content/world/trash/TrashCanTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/world/desks/VQPfCashierDeskBase.h"
#include "game/world/trash/VQPfTrashCanBase.h"

namespace cafe::content::city {

VQPfCashierDeskBase* PlaceFrontDesk(eng::Transform* parent, VQInteractableType::VQType type, float centreX,
                                    float length, int waitPoints) {
    eng::GameObject* go = BuildVQPfFrontDesk(parent, type, length, waitPoints);
    if (!go) return nullptr;
    // Only z comes from the plan, midway between the counter's front and back edges; the caller
    // picks x.
    go->transform()->SetLocalPosition({centreX, 0, (kCounterFrontZ + kCounterBackZ) * 0.5f});
    return go->GetComponent<VQPfCashierDeskBase>();
}

VQPfCashierDeskBase* PlaceDriveThruDesk(eng::Transform* parent) {
    // The desk's length is its north-south span, which the quarter turn below lays along z.
    eng::GameObject* go = BuildVQPfDriveThruDesk(parent, kDriveThruDeskNorthZ - kDriveThruDeskSouthZ);
    if (!go) return nullptr;
    // Depth serves only to centre the desk between its west edge and the east wall; the template
    // isn't given it, so moving that edge shifts the desk by half as much.
    const float depth = kInteriorEastX - kDriveThruDeskWestX;
    go->transform()->SetLocalPosition(
        {kDriveThruDeskWestX + depth * 0.5f, 0, (kDriveThruDeskSouthZ + kDriveThruDeskNorthZ) * 0.5f});
    // Its customer side faces the window in the east wall.
    go->transform()->SetLocalEulerAngles({0, -90, 0});
    return go->GetComponent<VQPfCashierDeskBase>();
}

VQPfTrashCanBase* PlaceTrashCan(eng::Transform* parent, bool outdoor, float x, float z, float yaw) {
    eng::GameObject* go = outdoor ? BuildVQPfTrashCan(parent) : BuildVQPfTrashCanIndoor(parent);
    if (!go) return nullptr;
    go->transform()->SetLocalPosition({x, 0, z});
    go->transform()->SetLocalEulerAngles({0, yaw, 0});
    return go->GetComponent<VQPfTrashCanBase>();
}

}  // namespace cafe::content::city
