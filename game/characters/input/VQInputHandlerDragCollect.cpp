/*
 * Sends two notices for a touched move: the pointer position first, then, when a ray from the
 * camera through that point lands on a collider with the collecting tag, that collider's object.
 */
#include "game/characters/input/VQInputHandlerDragCollect.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/helpers/MyHelper.h"

namespace cafe {

void VQInputHandlerDragCollect::_OnMoving(float, bool touched, eng::Vector3 position, float, float) {
    if (!touched) return;
    OnMouseMoving(position);
    eng::Camera* camera = MyHelper::GetCamera();
    if (!camera) return;
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(camera->ScreenPointToRay(position), hit, eng::Physics::kInfinity,
                               eng::LayerMask::kDefaultRaycastLayers, eng::QueryTriggerInteraction::Ignore))
        return;
    // Only the one hit the ray gives back is tested, and an object that stays under the pointer is
    // reported again at each touched move.
    if (eng::Collider* c = hit.collider(); c && c->CompareTag(_tagCollectingObject))
        OnObjectCollecting(c->gameObject());
}

}  // namespace cafe
