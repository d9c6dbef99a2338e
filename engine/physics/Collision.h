#pragma once
// The record a collision notice carries: the other collider and the contact points.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
    Vector3 point{0};
    Vector3 normal{0};  // from the other collider towards this one
    float separation = 0;
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

struct Collision {
    Ref<Collider> colliderRef;  // the other collider
    // Velocity of this body relative to the other at the moment of the notice.
    Vector3 relativeVelocity{0};
    std::vector<ContactPoint> contacts;

    Collider* collider() const { return colliderRef.Get(); }
    Rigidbody* rigidbody() const;
    GameObject* gameObject() const;
    Transform* transform() const;
    int contactCount() const { return int(contacts.size()); }
};

}  // namespace eng
