#pragma once
// Puts its object under simulation. Its shape is made of every enabled collider on its object
// and on its children (down to a child with a Rigidbody of its own); with several, they form one
// compound shape. Kinematic bodies follow their transform and push dynamic ones; dynamic bodies
// write their pose back to the transform after every physics step.
#include <limits>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

class btRigidBody;
class btDefaultMotionState;
class btEmptyShape;
class btCompoundShape;

namespace eng {

class PhysicsWorld;
class Collider;

class Rigidbody : public Component {
public:
    Rigidbody();
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return _mass; }
    void SetMass(float m);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool v);
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool v);
    // Linear and angular drag: each step the velocity is divided by (1 + step * drag), so a
    // falling body settles at gravity / drag.
    float drag() const { return _drag; }
    void SetDrag(float d);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float d);

    Vector3 velocity() const;
    void SetVelocity(Vector3 v);
    // Radians per second, world axes.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 w);
    float maxLinearVelocity() const { return _maxLinearVelocity; }
    void SetMaxLinearVelocity(float v);
    float maxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float w);

    RigidbodyConstraints constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints c);
    bool freezeRotation() const { return HasConstraint(_constraints, RigidbodyConstraints::FreezeRotation); }
    void SetFreezeRotation(bool v);

    // Pose of the body (the transform's, for a body not yet simulated).
    Vector3 position() const;
    Quaternion rotation() const;
    // Teleports the body (and its transform).
    void MovePosition(Vector3 p);
    void MoveRotation(Quaternion q);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();
    // Below this speed (m/s) for a while, a body falls asleep.
    float sleepThreshold() const { return _sleepThreshold; }
    void SetSleepThreshold(float v);

    btRigidBody* bulletBody() const { return _body.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ENG_DESIGNER_ACCESS;
    friend class PhysicsWorld;

    bool Dynamic() const;
    void ApplySettings();
    void Impulse(Vector3 impulse, const Vector3* at);

    float _mass = 1.f;
    bool _useGravity = true;
    bool _isKinematic = false;
    float _drag = 0.f;
    float _angularDrag = 0.05f;
    float _maxLinearVelocity = std::numeric_limits<float>::infinity();
    float _maxAngularVelocity = 7.f;
    float _sleepThreshold = 0.1f;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    // Kept while out of the world so a rebuild or a re-enable keeps the motion.
    Vector3 _velocity{0};
    Vector3 _angularVelocity{0};

    std::unique_ptr<btRigidBody> _body;
    std::unique_ptr<btDefaultMotionState> _motionState;
    std::unique_ptr<btEmptyShape> _emptyShape;
    Collider* _shapeCollider =
        nullptr;  // the one collider giving the shape; valid while _body is in the world
    std::unique_ptr<btCompoundShape> _compound;  // several colliders; each child shape points to its collider
    uint64_t _worldGeneration = 0;
};

}  // namespace eng
