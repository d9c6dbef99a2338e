#pragma once
// What both trash cans share: the colliders, the stand points and the interactable fields.
#include "engine/core/Math.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace cafe {
class VQPfTrashCanBase;
}

namespace cafe::content {

// The solid body (`size`, standing on the origin, the can's interactable collider), the trigger
// over its opening, a kinematic body and outline on `go`, the stand and indicator points on the
// floor in front; `can` gets them all.
void AddTrashCanParts(eng::GameObject* go, VQPfTrashCanBase& can, eng::Vector3 size);

}  // namespace cafe::content
