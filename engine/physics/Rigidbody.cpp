/*
 * Keeps a body's settings and motion and passes them to its Bullet body while there is one.
 * Setters store the value first, and several then call ApplySettings, which does nothing without a
 * body, so settings may be changed before it exists. Enabling, disabling and switching kinematic
 * go through PhysicsWorld::Rebuild. Forces and torques act on a dynamic body alone and are dropped
 * otherwise, whereas velocities are stored here as well.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {
namespace {

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool NonNegative(float v) {
    return std::isfinite(v) && v >= 0.f;
}

}  // namespace

Rigidbody::Rigidbody() = default;

// Reads the motion through the accessors, so copying a moving body takes its live velocity, not
// the last one stored. The Bullet body and shapes are not copied; the copy starts without them.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Component(o),
      _mass(o._mass),
      _useGravity(o._useGravity),
      _isKinematic(o._isKinematic),
      _drag(o._drag),
      _angularDrag(o._angularDrag),
      _maxLinearVelocity(o._maxLinearVelocity),
      _maxAngularVelocity(o._maxAngularVelocity),
      _sleepThreshold(o._sleepThreshold),
      _constraints(o._constraints),
      _velocity(o.velocity()),
      _angularVelocity(o.angularVelocity()) {}

Rigidbody::~Rigidbody() {
    // The generation check skips a body that belonged to an earlier world. Existing() is used
    // because Get() could create a world during teardown.
    if (PhysicsWorld* w = PhysicsWorld::Existing(); w && _body && _worldGeneration == w->generation()) {
        if (GameObject* go = gameObject()) w->Rebuild(go, this);
    }
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().Rebuild(gameObject());
}

void Rigidbody::OnDisable() {
    // Passing this makes the rebuild treat the body as gone although it is still on the object.
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Rebuild(gameObject(), this);
}

bool Rigidbody::Dynamic() const {
    return _body && !_body->isStaticOrKinematicObject();
}

void Rigidbody::ApplySettings() {
    if (!_body) return;
    btRigidBody* b = _body.get();
    if (Dynamic()) {
        btVector3 inertia(0, 0, 0);
        // Without a collider there is no shape to derive inertia from, so each axis gets a tenth
        // of the mass: mass 5 gives 0.5. Zero inertia would make Bullet ignore torques.
        if (_shapeCollider || _compound) {
            b->getCollisionShape()->calculateLocalInertia(_mass, inertia);
        } else {
            inertia = btVector3(1, 1, 1) * (_mass * 0.1f);
        }
        b->setMassProps(_mass, inertia);
        // setMassProps changes only the local inertia; this refreshes the world-space tensor from
        // it.
        b->updateInertiaTensor();
    }
    int flags = b->getFlags();
    if (_useGravity) {
        b->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
        if (PhysicsWorld* w = PhysicsWorld::Existing()) b->setGravity(ToBt(w->gravity()));
    } else {
        // The flag keeps Bullet from giving the body the world's gravity again when that is set on
        // the world; the zero below clears what it already has.
        b->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
        b->setGravity(btVector3(0, 0, 0));
    }
    using C = RigidbodyConstraints;
    // A factor of 0 blocks motion along or about an axis and 1 leaves it free.
    auto factor = [this](C flag) { return HasConstraint(_constraints, flag) ? 0.f : 1.f; };
    b->setLinearFactor(
        btVector3(factor(C::FreezePositionX), factor(C::FreezePositionY), factor(C::FreezePositionZ)));
    b->setAngularFactor(
        btVector3(factor(C::FreezeRotationX), factor(C::FreezeRotationY), factor(C::FreezeRotationZ)));
    // The angular threshold, in radians per second, is three times the linear one: 0.1 gives 0.3.
    b->setSleepingThresholds(_sleepThreshold, _sleepThreshold * 3.f);
}

void Rigidbody::SetMass(float m) {
    if (!std::isfinite(m) || m <= 0.f) return;
    // The floor keeps tiny masses above zero, since Bullet treats a mass of 0 as static.
    _mass = std::max(m, 1e-7f);
    ApplySettings();
}

void Rigidbody::SetUseGravity(bool v) {
    _useGravity = v;
    ApplySettings();
    // A sleeping body would otherwise stay where it is after gravity is switched on.
    WakeUp();
}

void Rigidbody::SetIsKinematic(bool v) {
    if (_isKinematic == v) return;
    _isKinematic = v;
    if (v) {
        _velocity = Vector3{0};
        _angularVelocity = Vector3{0};
    }
    // Rebuilds only when a body exists; otherwise the stored flag waits for the next build.
    if (_body) PhysicsWorld::Get().Rebuild(gameObject());
}

void Rigidbody::SetDrag(float d) {
    if (NonNegative(d)) _drag = d;
}

void Rigidbody::SetAngularDrag(float d) {
    if (NonNegative(d)) _angularDrag = d;
}

Vector3 Rigidbody::velocity() const {
    if (Dynamic()) return FromBt(_body->getLinearVelocity());
    // A body that is not dynamic is moved by its transform, so its speed is read from Bullet's
    // interpolation velocity.
    if (_body) return FromBt(_body->getInterpolationLinearVelocity());
    return _velocity;
}

void Rigidbody::SetVelocity(Vector3 v) {
    if (!Finite(v) || _isKinematic) return;
    _velocity = v;
    if (Dynamic()) {
        _body->setLinearVelocity(ToBt(v));
        // Bullet does not move sleeping bodies, so a real velocity must wake this one; a near-zero
        // one lets it sleep on.
        if (!Math::IsApproximatelyZero(v)) _body->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    if (Dynamic()) return FromBt(_body->getAngularVelocity());
    if (_body) return FromBt(_body->getInterpolationAngularVelocity());
    return _angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
    if (!Finite(w) || _isKinematic) return;
    _angularVelocity = w;
    if (Dynamic()) {
        _body->setAngularVelocity(ToBt(w));
        if (!Math::IsApproximatelyZero(w)) _body->activate(true);
    }
}

void Rigidbody::SetMaxLinearVelocity(float v) {
    // Infinity, the default, is accepted and means no limit; NaN fails the comparison.
    if (v >= 0.f) _maxLinearVelocity = v;
}

void Rigidbody::SetMaxAngularVelocity(float w) {
    if (NonNegative(w)) _maxAngularVelocity = w;
}

void Rigidbody::SetConstraints(RigidbodyConstraints c) {
    _constraints = c;
    ApplySettings();
}

void Rigidbody::SetFreezeRotation(bool v) {
    // Clears the rotation bits first, so position constraints survive either way.
    uint32_t bits = uint32_t(_constraints) & ~uint32_t(RigidbodyConstraints::FreezeRotation);
    if (v) bits |= uint32_t(RigidbodyConstraints::FreezeRotation);
    SetConstraints(RigidbodyConstraints(bits));
}

Vector3 Rigidbody::position() const {
    if (_body && Dynamic()) {
        Vector3 p = FromBt(_body->getWorldTransform().getOrigin());
        // With a single collider the Bullet origin sits at the collider's centre, so the scaled,
        // rotated offset is taken off: centre y 1, scale 2, no rotation and origin y 5 give
        // position y 3.
        if (_shapeCollider) p -= rotation() * (_shapeCollider->center() * transform()->lossyScale());
        return p;
    }
    return transform()->position();
}

Quaternion Rigidbody::rotation() const {
    if (_body && Dynamic()) return glm::normalize(FromBt(_body->getWorldTransform().getRotation()));
    return transform()->rotation();
}

void Rigidbody::MovePosition(Vector3 p) {
    if (!Finite(p)) return;
    transform()->SetPosition(p);
}

void Rigidbody::MoveRotation(Quaternion q) {
    transform()->SetRotation(q);
}

// Force and Acceleration build up until the step, while Impulse and VelocityChange alter the
// velocity at once. With mass 2, an impulse of 10 adds 5 m/s and a velocity change of 10 adds 10.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!Finite(force) || !Dynamic()) return;
    btRigidBody* b = _body.get();
    switch (mode) {
        case ForceMode::Force:
            b->applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            b->applyCentralForce(ToBt(force * _mass));
            break;
        case ForceMode::Impulse:
            b->applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            // Setting the velocity directly bypasses the linear factor, so it is applied here to
            // keep frozen axes still.
            b->setLinearVelocity(b->getLinearVelocity() + ToBt(force) * b->getLinearFactor());
            break;
    }
    b->activate(true);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 at, ForceMode mode) {
    if (!Finite(force) || !Finite(at) || !Dynamic()) return;
    btRigidBody* b = _body.get();
    // Bullet wants the lever arm from the centre of mass in world axes, not a world point.
    btVector3 rel = ToBt(at) - b->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            b->applyForce(ToBt(force), rel);
            break;
        case ForceMode::Acceleration:
            b->applyForce(ToBt(force * _mass), rel);
            break;
        case ForceMode::Impulse:
            b->applyImpulse(ToBt(force), rel);
            break;
        case ForceMode::VelocityChange:
            // Multiplying by the mass cancels Bullet's division by it, so the linear change equals
            // the given vector on free axes.
            b->applyImpulse(ToBt(force * _mass), rel);
            break;
    }
    b->activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!Finite(torque) || !Dynamic()) return;
    btRigidBody* b = _body.get();
    switch (mode) {
        case ForceMode::Force:
            b->applyTorque(ToBt(torque));
            break;
        case ForceMode::Impulse:
            b->applyTorqueImpulse(ToBt(torque));
            break;
        case ForceMode::Acceleration:
        case ForceMode::VelocityChange: {
            // Mass-independent: scale by the inertia so the change in spin does not depend on it.
            btVector3 w = ToBt(torque) * b->getAngularFactor();
            if (mode == ForceMode::VelocityChange) {
                b->setAngularVelocity(b->getAngularVelocity() + w);
            } else {
                // Adds one fixed step's worth of spin at once: 10 with a step of 0.02 adds 0.2
                // rad/s.
                b->setAngularVelocity(b->getAngularVelocity() + w * Time::fixedDeltaTime());
            }
            break;
        }
    }
    b->activate(true);
}

bool Rigidbody::IsSleeping() const {
    if (!Dynamic()) return false;
    const int s = _body->getActivationState();
    // A body that is only waiting to be put to sleep still counts as awake.
    return s == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    if (!Dynamic()) return;
    // Motion is cleared first, so the body does not resume its old speed when woken.
    _body->setLinearVelocity(btVector3(0, 0, 0));
    _body->setAngularVelocity(btVector3(0, 0, 0));
    _body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (Dynamic()) _body->activate(true);
}

void Rigidbody::SetSleepThreshold(float v) {
    if (!NonNegative(v)) return;
    _sleepThreshold = v;
    ApplySettings();
}

}  // namespace eng
