/*
 * Holds where a ray struck and which collider it struck, keeping the collider as a Ref that is
 * resolved again on each collider() call.
 */
#pragma once
// One result of a ray cast.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct RaycastHit {
    Vector3 point{0};
    Vector3 normal{0};
    float distance = 0;
    Ref<Collider> colliderRef;

    Collider* collider() const { return colliderRef.Get(); }
    Rigidbody* rigidbody() const;
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace eng
