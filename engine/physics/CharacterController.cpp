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
    SweepCallback(const PhysicsWorld& w, const btCollisionObject* self, int layer, btVector3 from,
                  btVector3 to)
        : ClosestConvexResultCallback(from, to),
          _w(w),
          _self(self),
          _layer(layer),
          _dir((to - from).normalized()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (o == _self || !o->hasContactResponse()) return false;
        auto* c = static_cast<Collider*>(o->getUserPointer());
        if (!c || c->isTrigger()) return false;
        return _w.LayersCollide(_layer, c->gameObject()->layer());
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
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
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z))
        return _collisionFlags;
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
    const int layer = gameObject()->layer();
    // The skin is the gap kept to what the capsule meets. Without one a ray cast from inside the
    // capsule (a first-person camera's near plane) would start too close to the face touched:
    // the physics ray does not see faces within a few millimetres of its start.
    const float skin = std::max(_skinWidth, 1e-3f);

    // Sweeps from `pos` by `motion`, sliding along what it meets (up to four bounces). Slopes
    // steeper than the limit act as upright walls when sliding would climb them.
    auto slide = [&](btVector3 pos, Vector3 motion, uint32_t& flags, btVector3* firstHit, int bounces = 4) {
        Vector3 remaining = motion;
        for (int iteration = 0; iteration < bounces; ++iteration) {
            float length = Math::Magnitude(remaining);
            if (length < 1e-6f) break;
            Vector3 dir = remaining / length;
            // Look a skin further than the move, so it never ends inside the gap.
            const float reach = length + skin;
            btVector3 target = pos + ToBt(dir * reach);
            SweepCallback cb(*w, self, layer, pos, target);
            w->bullet().convexSweepTest(shape, btTransform(rot, pos), btTransform(rot, target), cb);
            if (!cb.hasHit()) {
                pos += ToBt(remaining);
                break;
            }
            Vector3 n = Math::Normalize(FromBt(cb.m_hitNormalWorld));
            // Stop so the gap across the face is the skin; already closer (placed there), step
            // back out along the face's normal.
            const float facing = std::max(-Math::Dot(dir, n), 0.25f);
            const float ahead = float(cb.m_closestHitFraction) * reach;
            const float travel = Math::Clamp(ahead - skin / facing, 0.f, length);
            pos += ToBt(dir * travel);
            if (const float gap = ahead * facing; gap < skin) pos += ToBt(n * (skin - gap));
            if (firstHit && iteration == 0) *firstHit = cb.m_hitPointWorld;
            if (n.y >= groundCos) {
                flags |= uint32_t(CollisionFlags::Below);
            } else if (n.y <= -0.7f) {
                flags |= uint32_t(CollisionFlags::Above);
            } else {
                flags |= uint32_t(CollisionFlags::Sides);
            }
            Vector3 left = remaining - dir * travel;
            remaining = left - n * Math::Dot(left, n);
            Vector3 flat{n.x, 0, n.z};
            if (n.y > 0.f && n.y < groundCos && remaining.y > 0.f && Math::SqrMagnitude(flat) > 1e-8f) {
                flat = Math::Normalize(flat);
                remaining = left - flat * Math::Dot(left, flat);
                remaining.y = std::min(remaining.y, 0.f);
            }
        }
        return pos;
    };

    const btVector3 startPos = xf.getOrigin();
    uint32_t flags = 0;
    btVector3 pos = slide(startPos, motion, flags, nullptr);
    const Vector3 flatMotion{motion.x, 0, motion.z};
    const float wanted = Math::Magnitude(flatMotion);
    auto flatGain = [&](btVector3 p) {
        Vector3 d = FromBt(p - startPos);
        return Math::Dot(Vector3{d.x, 0, d.z}, flatMotion) / std::max(wanted, 1e-6f);
    };
    if (_stepOffset > 0.f && wanted > 1e-5f && flags != 0 && flatGain(pos) < wanted * 0.99f) {
        // Step up: rise by the step offset, go across, then come down onto what is there.
        uint32_t stepFlags = 0, ignored = 0;
        btVector3 up = slide(startPos, Vector3{0, _stepOffset, 0}, ignored, nullptr);
        const float rise = float(up.y() - startPos.y());
        btVector3 across = slide(up, flatMotion, stepFlags, nullptr);
        const float drop = rise + std::max(0.f, -motion.y) + skin * 2.f;
        btVector3 foot(0, 0, 0);
        uint32_t downFlags = 0;
        btVector3 down = slide(across, Vector3{0, -drop, 0}, downFlags, &foot, 1);
        stepFlags |= downFlags;
        // The capsule's round bottom meets a ledge's edge at a slant; what counts is the face it
        // stands on, read by a short ray just past the edge.
        bool landed = false;
        if (downFlags != 0) {
            Vector3 ahead = Math::Normalize(flatMotion) * 0.02f;
            btVector3 from = foot + ToBt(ahead) + btVector3(0, 0.05f, 0), to = from - btVector3(0, 0.2f, 0);
            btCollisionWorld::ClosestRayResultCallback ray(from, to);
            w->bullet().rayTest(from, to, ray);
            btVector3 mn, mx;
            shape->getAabb(btTransform(rot, startPos), mn, mx);
            landed = ray.hasHit() && ray.m_collisionObject != self &&
                     ray.m_collisionObject->hasContactResponse() &&
                     ray.m_hitNormalWorld.normalized().y() >= groundCos &&
                     ray.m_hitPointWorld.y() - mn.y() <= _stepOffset + 0.02f;
            if (landed) stepFlags |= uint32_t(CollisionFlags::Below);
        }
        if (landed && flatGain(down) > flatGain(pos) + 1e-4f) {
            pos = down;
            flags = stepFlags;
            if (motion.y > 0.f) pos = slide(pos, Vector3{0, motion.y, 0}, flags, nullptr);
        }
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
