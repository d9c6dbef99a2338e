#include "engine/physics/CharacterController.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {
namespace {

// Nearest solid hit that opposes the motion; hits the capsule slides away from are ignored,
// so a controller touching a wall can still move along or away from it.
class SweepCallback : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SweepCallback(const PhysicsWorld& w, const btCollisionObject* self, int layer, btVector3 from, btVector3 to)
        : ClosestConvexResultCallback(from, to), _w(w), _self(self), _layer(layer), _dir((to - from).normalized()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (o == _self || !o->hasContactResponse()) return false;
        auto* c = static_cast<Collider*>(o->getUserPointer());
        if (!c || c->isTrigger()) return false;
        return _w.LayersCollide(_layer, c->gameObject()->layer());
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.dot(_dir) >= -1e-4f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, true);
    }

private:
    const PhysicsWorld& _w;
    const btCollisionObject* _self;
    int _layer;
    btVector3 _dir;
};

}  // namespace

void CharacterController::SetRadius(float r) {
    if (!std::isfinite(r) || r <= 0.f) return;
    _radius = r;
    ShapeChanged();
}

void CharacterController::SetHeight(float h) {
    if (!std::isfinite(h) || h < 0.f) return;
    _height = h;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CharacterController::BuildShape(Vector3 scale) const {
    return CapsuleCollider::MakeShape(_radius, _height, 1, scale);
}

CollisionFlags CharacterController::Move(Vector3 motion) {
    _collisionFlags = CollisionFlags::None;
    Transform* t = transform();
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) return _collisionFlags;
    const Vector3 start = t->position();
    PhysicsWorld* w = PhysicsWorld::Existing();
    btCollisionObject* self = bulletObject();
    auto* shape = self ? dynamic_cast<btConvexShape*>(self->getCollisionShape()) : nullptr;
    if (!w || !shape || !isActiveAndEnabled()) {
        // Not in the world: nothing to collide with.
        t->SetPosition(start + motion);
        _velocity = Time::deltaTime() > 0.f ? motion / Time::deltaTime() : Vector3{0};
        return _collisionFlags;
    }
    if (Math::Magnitude(motion) < _minMoveDistance) {
        _velocity = Vector3{0};
        return _collisionFlags;
    }

    const float groundCos = std::cos(_slopeLimit * Math::Deg2Rad);
    btTransform xf = PhysicsWorld::CarrierTransform(this);
    const btQuaternion rot = xf.getRotation();
    btVector3 pos = xf.getOrigin();
    Vector3 remaining = motion;
    uint32_t flags = 0;
    constexpr float kContactGap = 1e-3f;
    for (int iteration = 0; iteration < 4; ++iteration) {
        float length = Math::Magnitude(remaining);
        if (length < 1e-6f) break;
        btVector3 target = pos + ToBt(remaining);
        SweepCallback cb(*w, self, gameObject()->layer(), pos, target);
        w->bullet().convexSweepTest(shape, btTransform(rot, pos), btTransform(rot, target), cb);
        if (!cb.hasHit()) {
            pos = target;
            break;
        }
        Vector3 dir = remaining / length;
        float travel = std::max(0.f, float(cb.m_closestHitFraction) * length - kContactGap);
        pos += ToBt(dir * travel);
        Vector3 n = Math::Normalize(FromBt(cb.m_hitNormalWorld));
        if (n.y >= groundCos) {
            flags |= uint32_t(CollisionFlags::Below);
        } else if (n.y <= -0.7f) {
            flags |= uint32_t(CollisionFlags::Above);
        } else {
            flags |= uint32_t(CollisionFlags::Sides);
        }
        // Slide: whatever is left of the move, minus its part into the surface.
        Vector3 left = remaining - dir * travel;
        remaining = left - n * Math::Dot(left, n);
    }
    _collisionFlags = CollisionFlags(flags);
    Quaternion r = Math::Sanitize(t->rotation());
    Vector3 end = FromBt(pos) - r * (center() * t->lossyScale());
    t->SetPosition(end);
    // Keep the world object with the controller, so later queries this frame see it moved.
    btTransform moved(rot, pos);
    self->setWorldTransform(moved);
    self->setInterpolationWorldTransform(moved);
    w->bullet().updateSingleAabb(self);
    float dt = Time::deltaTime();
    _velocity = dt > 0.f ? (end - start) / dt : Vector3{0};
    return _collisionFlags;
}

}  // namespace eng
