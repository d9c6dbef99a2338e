#pragma once
// Base of the collision shapes. A collider on an object with a Rigidbody moves with the body;
// one without is a static collider that follows its transform at each physics step.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class btCollisionObject;
class btCollisionShape;

namespace eng {

class Rigidbody;
class PhysicsWorld;

class Collider : public Component {
public:
    Collider();
    Collider(const Collider& other);
    ~Collider() override;

    // Triggers report overlaps and let everything pass through; queries still find them.
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool v);
    // Offset of the shape in the object's local space.
    Vector3 center() const { return _center; }
    void SetCenter(Vector3 c);
    // World-space box around the shape; empty while the collider is not in the world.
    Bounds bounds() const;
    // The body this collider moves with: its own object's, or the one it is part of the shape of.
    Rigidbody* attachedRigidbody() const;
    // The Bullet object that carries this shape (its own, or its body's); null when disabled.
    btCollisionObject* bulletObject() const { return _carrier; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Shape at the given world scale; centre offsets are applied by the world.
    virtual std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const = 0;
    // Call after a shape parameter changed.
    void ShapeChanged();

private:
    ENG_DESIGNER_ACCESS;
    friend class PhysicsWorld;

    bool _isTrigger = false;
    Vector3 _center{0};

    std::unique_ptr<btCollisionShape> _shape;
    std::unique_ptr<btCollisionObject> _object;  // own object when not carried by a body
    btCollisionObject* _carrier = nullptr;
    Vector3 _builtScale{1};
    Ref<Rigidbody> _partOf;  // set while a child shape of a compound body
    uint64_t _worldGeneration = 0;
};

}  // namespace eng
