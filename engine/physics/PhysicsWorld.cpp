/*
 * Mirrors the scene's colliders and rigid bodies into one lazily created Bullet world and steps it
 * from the engine's fixed-step hook. Rebuild decides how the colliders around an object become
 * Bullet objects: the shape of a body, children of a compound, or objects of their own. A step
 * pushes changed transforms in, applies drag, simulates, writes awake bodies' poses back and turns
 * contact manifolds into enter, stay and exit notices. The change flag on Transform marks outside
 * edits, so code here that writes a pose clears it again. Components own their Bullet objects and
 * shapes while the world holds raw pointers, so removal comes before freeing.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"

namespace eng {
namespace {

std::unique_ptr<PhysicsWorld> g_world;
// Lives inside the engine hook; expires with the engine context that owns the hook.
std::weak_ptr<int> g_context;
// Starts at 1 because Remove writes 0 into a component's generation, which must not match a live
// world.
uint64_t g_nextGeneration = 1;

// Objects that move by themselves (bodies and character controllers) carry user index 1.
constexpr int kMover = 1;

// The user pointer is null for a body without a usable shape. For a compound it is the first part,
// which stands for the whole body.
Collider* ColliderOf(const btCollisionObject* o) {
    return o ? static_cast<Collider*>(o->getUserPointer()) : nullptr;
}

// Decides in the broadphase whether two objects may form a pair at all. The answer is only asked
// when a pair forms, so a later change to the layer matrix needs PurgeFilteredPairs.
class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld& w) : _w(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
        Collider* c0 = ColliderOf(o0);
        Collider* c1 = ColliderOf(o1);
        // A body with an empty shape has no collider and so no layer; Bullet's usual group and
        // mask test decides instead.
        if (!c0 || !c1) {
            return (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) &&
                   (p1->m_collisionFilterGroup & p0->m_collisionFilterMask);
        }
        // Two colliders that never move by themselves never meet.
        if (o0->getUserIndex() != kMover && o1->getUserIndex() != kMover) return false;
        // For a compound this is the layer of its first part, whatever layers the other parts
        // have.
        return _w.LayersCollide(c0->gameObject()->layer(), c1->gameObject()->layer());
    }

private:
    const PhysicsWorld& _w;
};

// Bullet skips static/kinematic pairs; triggers between them must still be seen.
class Dispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        if (!a->isActive() && !b->isActive()) return false;
        if (!a->checkCollideWith(b) || !b->checkCollideWith(a)) return false;
        if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) {
            // Neither side can be pushed here, so contacts are worth computing only if at least
            // one of them is a trigger.
            return !a->hasContactResponse() || !b->hasContactResponse();
        }
        return true;
    }
};

// One callback waiting to be sent. It holds refs, not pointers, because a notice delivered earlier
// may destroy either collider.
struct PendingNotice {
    Ref<Collider> self, other;
    int kind;  // 0 enter, 1 stay, 2 exit
    bool trigger;
    Collision collision;
};

// `targets` is the caller's scratch list, reused from notice to notice.
void Deliver(const PhysicsWorld& world, const PendingNotice& n, std::vector<Ref<Component>>& targets) {
    Collider* self = n.self.Get();
    Collider* other = n.other.Get();
    if (!self || !other) return;
    GameObject* go = self->gameObject();
    targets.clear();
    // The components are copied as refs before any callback runs, since a callback may add or
    // remove components and upset a direct loop.
    for (size_t i = 0; i < go->componentCount(); ++i)
        targets.emplace_back(go->componentAt(i));
    // A child collider of a compound also tells its body's object.
    if (Rigidbody* rb = world.BodyCarrying(self); rb && rb->gameObject() != go) {
        GameObject* owner = rb->gameObject();
        for (size_t i = 0; i < owner->componentCount(); ++i)
            targets.emplace_back(owner->componentAt(i));
    }
    for (const auto& ref : targets) {
        Component* c = ref.Get();
        // Checked again for each target: the callback just before may have destroyed this
        // component or the other collider.
        if (!c || !n.other) continue;
        other = n.other.Get();
        if (n.trigger) {
            if (n.kind == 0) c->OnTriggerEnter(other);
            if (n.kind == 1) c->OnTriggerStay(other);
            if (n.kind == 2) c->OnTriggerExit(other);
        } else {
            // There is no stay case for solid contacts; ReportContacts emits kind 1 for trigger
            // pairs only.
            if (n.kind == 0) c->OnCollisionEnter(n.collision);
            if (n.kind == 2) c->OnCollisionExit(n.collision);
        }
    }
}

Vector3 VelocityOf(const PhysicsWorld& world, const Collider* c) {
    if (Rigidbody* rb = world.BodyCarrying(c)) return rb->velocity();
    if (auto* cc = dynamic_cast<const CharacterController*>(c)) return cc->velocity();
    return Vector3{0};
}

}  // namespace

// Returns the world, building a new one on first use or once the engine context is gone. The
// hook's lambda holds the only lasting copy of the token, so when the engine drops its hooks the
// weak pointer expires and the next call starts afresh, with a new generation and a new hook.
PhysicsWorld& PhysicsWorld::Get() {
    if (!g_world || g_context.expired()) {
        g_world.reset();
        g_world = std::make_unique<PhysicsWorld>();
        auto token = std::make_shared<int>(0);
        g_context = token;
        Engine::Instance().AddHook(Phase::FixedStep, 0, [token] {
            if (g_world) g_world->Step(Time::fixedDeltaTime());
        });
    }
    return *g_world;
}

// For callers that must not create a world as a side effect. A world left over from an expired
// context counts as none.
PhysicsWorld* PhysicsWorld::Existing() {
    return (g_world && !g_context.expired()) ? g_world.get() : nullptr;
}

PhysicsWorld::PhysicsWorld() : _generation(g_nextGeneration++) {
    _config = std::make_unique<btDefaultCollisionConfiguration>();
    _dispatcher = std::make_unique<Dispatcher>(_config.get());
    _broadphase = std::make_unique<btDbvtBroadphase>();
    _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    _world = std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _config.get());
    // Installed before any object is added, because Bullet asks the filter at the moment a pair
    // forms.
    _filter = std::make_unique<PairFilter>(*this);
    _world->getPairCache()->setOverlapFilterCallback(_filter.get());
    // Only awake objects need their boxes refreshed; moved static ones are refreshed by hand.
    _world->setForceUpdateAllAabbs(false);
    _world->setGravity(ToBt(_gravity));
    _layerMasks.fill(0xFFFFFFFFu);
}

PhysicsWorld::~PhysicsWorld() {
    // Objects belong to their components; detach whatever is still here.
    for (int i = _world->getNumCollisionObjects() - 1; i >= 0; --i) {
        // Taken from the end, so that removal does not shift the entries still to be visited.
        _world->removeCollisionObject(_world->getCollisionObjectArray()[i]);
    }
}

// Sets the bit on both sides so the lookup gives the same answer in either order: for layers 3 and
// 5, bit 5 of mask 3 and bit 3 of mask 5. Layers outside 0 to 31 are ignored, which also keeps the
// shifts in range.
void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    if (collide) {
        _layerMasks[a] |= 1u << b;
        _layerMasks[b] |= 1u << a;
    } else {
        _layerMasks[a] &= ~(1u << b);
        _layerMasks[b] &= ~(1u << a);
    }
    // Existing pairs were let through under the old matrix; the next Step drops those now barred.
    _matrixChanged = true;
}

void PhysicsWorld::SetGravity(Vector3 g) {
    _gravity = g;
    _world->setGravity(ToBt(g));
    // Bullet's own setGravity also writes into awake bodies, so each body's settings are applied
    // again on top.
    for (Rigidbody* rb : _bodies)
        rb->ApplySettings();
}

// Pose of a collider's shape in the world: the centre is scaled, rotated, then added to the
// position. With position (10,0,0), centre (1,0,0), scale 2 and a quarter turn about Z, the offset
// (2,0,0) becomes (0,2,0) and the origin (10,2,0). Scale affects only the offset here; the shape's
// size takes it in when it is built.
btTransform PhysicsWorld::CarrierTransform(const Collider* c) {
    const Transform* t = c->transform();
    Quaternion r = Math::Sanitize(t->rotation());
    Vector3 p = t->position() + r * (c->center() * t->lossyScale());
    return btTransform(ToBt(glm::normalize(r)), ToBt(p));
}

bool PhysicsWorld::QueryAccepts(const Collider* c, int layerMask, QueryTriggerInteraction q) const {
    if (!c || !c->isActiveAndEnabled()) return false;
    // One bit per layer: a mask of 4 accepts layer 2 and no other.
    if (((layerMask >> c->gameObject()->layer()) & 1) == 0) return false;
    if (c->isTrigger()) {
        if (q == QueryTriggerInteraction::Ignore) return false;
        if (q == QueryTriggerInteraction::UseGlobal && !queriesHitTriggers) return false;
    }
    return true;
}

// Leaves the world untouched if the object belongs to an earlier generation, as it is not
// registered here. A part of a compound has no object of its own, so its body must be removed
// first: the compound still points at the shape freed here.
void PhysicsWorld::Remove(Collider* c) {
    if (c->_worldGeneration == _generation && c->_object) {
        _world->removeCollisionObject(c->_object.get());
        _colliders.erase(std::remove(_colliders.begin(), _colliders.end(), c), _colliders.end());
    }
    c->_object.reset();
    c->_shape.reset();
    c->_carrier = nullptr;
    c->_worldGeneration = 0;
    c->_partOf = nullptr;
}

// Takes the body out of the world and frees what it was built from. Only a single shape collider
// is unlinked here; the parts of a compound keep their links until Remove runs on each of them.
void PhysicsWorld::Remove(Rigidbody* rb) {
    if (rb->_body) {
        if (rb->_worldGeneration == _generation) {
            if (rb->Dynamic()) {
                // Saved so that AddBody can restore the motion; without this a rebuild would stop
                // a moving body.
                rb->_velocity = FromBt(rb->_body->getLinearVelocity());
                rb->_angularVelocity = FromBt(rb->_body->getAngularVelocity());
            }
            _world->removeRigidBody(rb->_body.get());
            _bodies.erase(std::remove(_bodies.begin(), _bodies.end(), rb), _bodies.end());
        }
    }
    // The body points at the motion state and the shapes, so it goes before them.
    rb->_body.reset();
    rb->_motionState.reset();
    rb->_emptyShape.reset();
    rb->_compound.reset();
    if (rb->_shapeCollider) {
        rb->_shapeCollider->_carrier = nullptr;
        rb->_shapeCollider->_partOf = nullptr;
    }
    rb->_shapeCollider = nullptr;
    rb->_worldGeneration = 0;
}

// Gives a collider a Bullet object of its own, apart from any body. If no shape can be built, it
// stays out of the world with no object and no carrier.
void PhysicsWorld::AddStatic(Collider* c) {
    Vector3 scale = c->transform()->lossyScale();
    c->_shape = c->BuildShape(glm::abs(scale));
    // The signed scale is stored although the shape uses the absolute one, because SyncTransforms
    // compares it with lossyScale as it stands. With 1 stored for a scale of -1, each move would
    // look like a rescale and force a rebuild.
    c->_builtScale = scale;
    if (!c->_shape) return;
    auto obj = std::make_unique<btCollisionObject>();
    obj->setCollisionShape(c->_shape.get());
    obj->setWorldTransform(CarrierTransform(c));
    int flags = obj->getCollisionFlags();
    if (dynamic_cast<CharacterController*>(c)) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // Never put to sleep, so the dispatcher's test for one awake side still passes when the
        // character stands still.
        obj->setActivationState(DISABLE_DEACTIVATION);
        obj->setUserIndex(kMover);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    }
    // Contacts are still computed for a trigger, but the solver does not push anything with them.
    if (c->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    obj->setCollisionFlags(flags);
    obj->setUserPointer(c);
    _world->addCollisionObject(obj.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    c->_object = std::move(obj);
    c->_carrier = c->_object.get();
    c->_worldGeneration = _generation;
    _colliders.push_back(c);
}

// Builds the Bullet body from the colliders chosen by Rebuild, which has already removed the old
// body and shapes. The shape is one of three: the body's only collider, a compound of several or
// of colliders on child objects, or an empty shape when nothing usable is left.
void PhysicsWorld::AddBody(Rigidbody* rb, const std::vector<Collider*>& members) {
    btCollisionShape* shape = nullptr;
    Collider* sc = nullptr;
    std::vector<Collider*> parts;
    if (members.size() == 1 && members[0]->gameObject() == rb->gameObject()) {
        // One collider on the body's own object: its shape is the body's, centre offset included.
        sc = members[0];
        Vector3 scale = sc->transform()->lossyScale();
        sc->_shape = sc->BuildShape(glm::abs(scale));
        sc->_builtScale = scale;
        shape = sc->_shape.get();
        if (!shape) sc = nullptr;
    } else if (!members.empty()) {
        rb->_compound = std::make_unique<btCompoundShape>(true, int(members.size()));
        // Children are placed relative to the body: with the body at (5,0,0) and a part at
        // (5,2,0), neither turned, the part sits at (0,2,0).
        const btTransform toBody = BodyTransform(rb).inverse();
        for (Collider* c : members) {
            Vector3 scale = c->transform()->lossyScale();
            c->_shape = c->BuildShape(glm::abs(scale));
            c->_builtScale = scale;
            if (!c->_shape) continue;
            // Lets PartOf turn the child index of a contact back into its collider.
            c->_shape->setUserPointer(c);
            rb->_compound->addChildShape(toBody * CarrierTransform(c), c->_shape.get());
            parts.push_back(c);
        }
        if (parts.empty()) {
            rb->_compound.reset();
        } else {
            shape = rb->_compound.get();
        }
    }
    // Bullet needs a shape for any body; the empty one lets a body without colliders still fall
    // and be moved by forces.
    if (!shape) {
        rb->_emptyShape = std::make_unique<btEmptyShape>();
        shape = rb->_emptyShape.get();
    }
    const bool concave = sc && shape->isConcave();
    // With a single collider the Bullet body's origin is the collider's centre, not the object's
    // position. PullTransforms takes that offset off again.
    btTransform xf = sc ? CarrierTransform(sc) : BodyTransform(rb);
    rb->_motionState = std::make_unique<btDefaultMotionState>(xf);
    rb->_shapeCollider = sc;
    // Bullet cannot simulate a moving concave mesh as a dynamic body, so such a body is treated as
    // kinematic with mass 0.
    const bool dynamic = !rb->_isKinematic && !concave;
    btScalar mass = dynamic ? btScalar(rb->_mass) : btScalar(0);
    btVector3 inertia(0, 0, 0);
    if (dynamic) {
        if (sc || rb->_compound) {
            shape->calculateLocalInertia(mass, inertia);
        } else {
            // An empty shape has no inertia to compute. A tenth of the mass per axis, so 1 for a
            // mass of 10, keeps the body able to turn; Bullet reads zero inertia as no rotation.
            inertia = btVector3(1, 1, 1) * (mass * 0.1f);
        }
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, rb->_motionState.get(), shape, inertia);
    // Left at zero because Step applies drag itself; damping here would slow bodies twice.
    info.m_linearDamping = 0;
    info.m_angularDamping = 0;
    info.m_friction = 0.6f;
    rb->_body = std::make_unique<btRigidBody>(info);
    btRigidBody* body = rb->_body.get();
    int flags = body->getCollisionFlags();
    if (!dynamic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // A kinematic body must stay awake, or Bullet would stop following its pose.
        body->setActivationState(DISABLE_DEACTIVATION);
    }
    // Compounds are all solid or all triggers (see Rebuild).
    const bool trigger = sc ? sc->isTrigger() : (!parts.empty() && parts.front()->isTrigger());
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body->setCollisionFlags(flags);
    body->setUserPointer(sc ? sc : (parts.empty() ? nullptr : parts.front()));
    body->setUserIndex(kMover);
    _world->addRigidBody(body, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    if (sc) {
        sc->_carrier = body;
        sc->_worldGeneration = _generation;
        // The body that carries it, as for a compound's children: contacts find it without a
        // component search (a rebuild leaves a compound alone for a collider with no compound).
        sc->_partOf = rb;
    }
    for (Collider* c : parts) {
        c->_carrier = body;
        c->_worldGeneration = _generation;
        c->_partOf = rb;
    }
    rb->_worldGeneration = _generation;
    _bodies.push_back(rb);
    // Comes after addRigidBody, which writes the world's gravity into the body and would overwrite
    // a setting made earlier.
    rb->ApplySettings();
    if (dynamic) {
        body->setLinearVelocity(ToBt(rb->_velocity));
        body->setAngularVelocity(ToBt(rb->_angularVelocity));
    }
}

// Finds the nearest object, from this one upwards, that has a rigid body. The leaving component is
// skipped because it is still attached while it goes. A disabled body still counts as owner;
// Rebuild then gives its colliders objects of their own.
GameObject* PhysicsWorld::BodyOwner(GameObject* go, const Component* leaving) {
    for (Transform* t = go->transform(); t; t = t->parent()) {
        Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>();
        if (rb && rb != leaving && !rb->IsDestroyed()) return t->gameObject();
    }
    return nullptr;
}

// Collects the colliders on an object and, if asked to descend, on the objects below it. Disabled
// and leaving colliders are included, so that Rebuild can also remove them from the world.
std::vector<Collider*> PhysicsWorld::Members(GameObject* go, bool descend, const Component* leaving) {
    std::vector<Collider*> out;
    go->transform()->Walk([&](Transform* t) {
        GameObject* g = t->gameObject();
        if (g != go) {
            if (!descend) return WalkResult::Stop;
            Rigidbody* rb = g->GetComponent<Rigidbody>();
            // A child with a body of its own keeps its whole subtree.
            if (rb && rb != leaving && !rb->IsDestroyed()) return WalkResult::SkipChildren;
        }
        for (Collider* c : g->GetComponents<Collider>())
            out.push_back(c);
        return descend ? WalkResult::Continue : WalkResult::Stop;
    });
    return out;
}

// Tears down the Bullet objects of a body's whole group, or of a lone object, and builds them
// again from the components' current state. Pass the component being removed as leaving, since it
// can still be found on its object.
void PhysicsWorld::Rebuild(GameObject* go, const Component* leaving) {
    if (!go) return;
    GameObject* owner = BodyOwner(go, leaving);
    auto* leavingBody = dynamic_cast<const Rigidbody*>(leaving);
    // A body going away hands the colliders below it back (to a body higher up, or to static).
    const bool bodyLeavesHere = leavingBody && leavingBody->gameObject() == go;
    // A change to one collider rebuilds everything under its body, starting from the body's object
    // however deep the collider lies.
    GameObject* root = owner ? owner : go;
    auto cols = Members(root, owner != nullptr || bodyLeavesHere, leaving);
    Rigidbody* rb = owner ? owner->GetComponent<Rigidbody>() : nullptr;
    // Bodies go before their colliders, because a body or compound points at shapes the colliders
    // own.
    if (bodyLeavesHere) Remove(const_cast<Rigidbody*>(leavingBody));
    if (rb) Remove(rb);
    // Colliders taken from another body's compound: that body is rebuilt without them.
    std::vector<Ref<Rigidbody>> robbed;
    for (Collider* c : cols) {
        Rigidbody* from = c->_partOf.Get();
        // Remove clears the compound, so a body that loses several parts is listed only once.
        if (!from || from == rb || from == leaving || !from->_compound) continue;
        Remove(from);
        robbed.emplace_back(from);
    }
    for (Collider* c : cols)
        Remove(c);
    const bool bodyOn = rb && rb->isActiveAndEnabled();
    std::vector<Collider*> live, shape;
    for (Collider* c : cols) {
        if (c != leaving && c->isActiveAndEnabled() && !c->IsDestroyed()) live.push_back(c);
    }
    if (bodyOn) {
        std::vector<Collider*> solid, triggers;
        for (Collider* c : live) {
            // A character controller moves by itself and keeps its own kinematic object even below
            // a body.
            if (dynamic_cast<CharacterController*>(c)) continue;
            (c->isTrigger() ? triggers : solid).push_back(c);
        }
        // A lone collider on the body's own object serves directly as its shape, meshes included.
        // A lone box on a child object does not qualify and becomes a compound of one.
        if (solid.size() + triggers.size() == 1 &&
            (solid.empty() ? triggers : solid)[0]->gameObject() == root) {
            shape = solid.empty() ? triggers : solid;
        } else {
            // Bullet has no per-child triggers: with solid colliders present, triggers stay
            // objects of their own. Meshes are level geometry and never join a compound.
            for (Collider* c : solid.empty() ? triggers : solid) {
                if (!dynamic_cast<MeshCollider*>(c)) shape.push_back(c);
            }
        }
    }
    for (Collider* c : live) {
        // Whatever the body did not take gets an object of its own: triggers beside solids,
        // meshes, characters, and the whole list when the body is off or absent.
        if (std::find(shape.begin(), shape.end(), c) == shape.end()) AddStatic(c);
    }
    if (bodyOn) AddBody(rb, shape);
    root->transform()->SetHasChanged(false);
    // Done last, when the taken colliders already have their new carrier, so rebuilding the other
    // body does not claim them back.
    for (const auto& r : robbed) {
        if (Rigidbody* other = r.Get()) Rebuild(other->gameObject());
    }
}

btTransform PhysicsWorld::BodyTransform(const Rigidbody* rb) {
    const Transform* t = rb->transform();
    return btTransform(ToBt(glm::normalize(Math::Sanitize(t->rotation()))), ToBt(t->position()));
}

// Finds the collider behind a contact. The index is used only for compounds, as for a mesh it
// would mean a triangle; an index of -1 falls back to the object's user pointer.
Collider* PhysicsWorld::PartOf(const btCollisionObject* o, int childIndex) {
    if (!o) return nullptr;
    const btCollisionShape* s = o->getCollisionShape();
    if (s && s->isCompound()) {
        auto* cs = static_cast<const btCompoundShape*>(s);
        if (childIndex >= 0 && childIndex < cs->getNumChildShapes()) {
            return static_cast<Collider*>(cs->getChildShape(childIndex)->getUserPointer());
        }
    }
    return static_cast<Collider*>(o->getUserPointer());
}

bool PhysicsWorld::IsCompound(const btCollisionObject* o) {
    return o && o->getCollisionShape() && o->getCollisionShape()->isCompound();
}

// Moves the parts of a compound to match their transforms. Returns true once a part's scale has
// changed, which needs new shapes; parts already moved are then left half updated, so the caller
// must rebuild the body.
bool PhysicsWorld::UpdateParts(Rigidbody* rb) {
    btCompoundShape* cs = rb->_compound.get();
    const Transform* bodyT = rb->transform();
    const btTransform toBody = BodyTransform(rb).inverse();
    bool moved = false;
    for (int i = 0; i < cs->getNumChildShapes(); ++i) {
        auto* c = static_cast<Collider*>(cs->getChildShape(i)->getUserPointer());
        Transform* t = c->transform();
        // A part's place relative to the body can change when either of the two moves.
        if (!t->hasChanged() && !bodyT->hasChanged()) continue;
        if (Math::SqrMagnitude(t->lossyScale() - c->_builtScale) > 1e-10f) return true;
        if (t == bodyT) continue;
        // Only the part's flag is cleared; the body's is left for SyncTransforms, which needs it
        // to push the body's pose.
        t->SetHasChanged(false);
        btTransform local = toBody * CarrierTransform(c);
        const btTransform& was = cs->getChildTransform(i);
        // When a body carries its parts along, their local poses stay equal up to rounding and
        // need no update. The absolute value of the dot product is used because q and -q are the
        // same rotation.
        if ((local.getOrigin() - was.getOrigin()).length2() < 1e-12f &&
            std::fabs(std::fabs(local.getRotation().dot(was.getRotation())) - 1) < 1e-7f) {
            continue;
        }
        // The false puts off refreshing the compound's bounds, which is done once after the loop.
        cs->updateChildTransform(i, local, false);
        moved = true;
    }
    if (moved) {
        cs->recalculateLocalAabb();
        rb->ApplySettings();
        _world->updateSingleAabb(rb->_body.get());
    }
    return false;
}

void PhysicsWorld::PushTransform(Collider* c) {
    btTransform xf = CarrierTransform(c);
    c->_object->setWorldTransform(xf);
    c->_object->setInterpolationWorldTransform(xf);
    // Refreshes the box at once, so queries made before the next step find the collider at its new
    // place.
    _world->updateSingleAabb(c->_object.get());
}

void PhysicsWorld::PushTransform(Rigidbody* rb) {
    btTransform xf = rb->_shapeCollider ? CarrierTransform(rb->_shapeCollider) : BodyTransform(rb);
    btRigidBody* body = rb->_body.get();
    // Bullet reads a kinematic body's pose from its motion state when a step begins, so setting
    // the body alone would not last.
    rb->_motionState->setWorldTransform(xf);
    if (rb->Dynamic()) {
        // A dynamic body is teleported: both poses are set so nothing is interpolated across the
        // jump, and it is woken to react to its new surroundings.
        body->setWorldTransform(xf);
        body->setInterpolationWorldTransform(xf);
        body->activate(true);
    } else {
        // Queries before the next step see the new pose; the step still derives the kinematic
        // velocity from the interpolation pose, which keeps the old one until then.
        body->setWorldTransform(xf);
    }
    _world->updateSingleAabb(body);
}

// Pushes poses changed since the last sync into Bullet and rebuilds objects whose scale changed.
// Flags are cleared only after both loops, because a body and a separate collider may share one
// transform and both must see the change. Rebuilds wait until the end, as they edit the lists
// being walked.
void PhysicsWorld::SyncTransforms() {
    std::vector<Transform*> changed;
    std::vector<GameObject*> rescaled;
    auto scaleChanged = [](const Collider* c) {
        return Math::SqrMagnitude(c->transform()->lossyScale() - c->_builtScale) > 1e-10f;
    };
    for (Rigidbody* rb : _bodies) {
        Transform* t = rb->transform();
        // Tested before the body's own flag, since a child part can move while the body stands
        // still.
        if (rb->_compound && UpdateParts(rb)) {
            rescaled.push_back(rb->gameObject());
            changed.push_back(t);
            continue;
        }
        if (!t->hasChanged()) continue;
        changed.push_back(t);
        if (rb->_shapeCollider && scaleChanged(rb->_shapeCollider)) {
            rescaled.push_back(rb->gameObject());
            continue;
        }
        PushTransform(rb);
    }
    for (Collider* c : _colliders) {
        Transform* t = c->transform();
        if (!t->hasChanged()) continue;
        changed.push_back(t);
        if (scaleChanged(c)) {
            rescaled.push_back(c->gameObject());
            continue;
        }
        PushTransform(c);
    }
    for (Transform* t : changed)
        t->SetHasChanged(false);
    // An object with several rescaled colliders is listed more than once but needs one rebuild.
    std::sort(rescaled.begin(), rescaled.end());
    rescaled.erase(std::unique(rescaled.begin(), rescaled.end()), rescaled.end());
    for (GameObject* go : rescaled)
        Rebuild(go);
}

// Drops pairs that the changed layer matrix no longer allows. Bullet removes a pair from its
// cache, with its contact data, when processOverlap returns true.
void PhysicsWorld::PurgeFilteredPairs() {
    _matrixChanged = false;
    struct Purge : btOverlapCallback {
        btOverlapFilterCallback* filter;
        bool processOverlap(btBroadphasePair& pair) override {
            return !filter->needBroadphaseCollision(pair.m_pProxy0, pair.m_pProxy1);
        }
    } purge;
    purge.filter = _filter.get();
    _world->getPairCache()->processAllOverlappingPairs(&purge, _dispatcher.get());
}

void PhysicsWorld::PullTransforms() {
    for (Rigidbody* rb : _bodies) {
        btRigidBody* body = rb->_body.get();
        if (!rb->Dynamic()) continue;
        // Speed caps apply after the solver, as the body would otherwise overshoot them.
        btVector3 v = body->getLinearVelocity();
        // An infinite limit means no cap. Otherwise the direction is kept: (30,40,0) has length
        // 50, and a cap of 25 makes it (15,20,0).
        if (std::isfinite(rb->_maxLinearVelocity) && v.length() > rb->_maxLinearVelocity) {
            body->setLinearVelocity(v.normalized() * rb->_maxLinearVelocity);
        }
        btVector3 w = body->getAngularVelocity();
        if (w.length() > rb->_maxAngularVelocity)
            body->setAngularVelocity(w.normalized() * rb->_maxAngularVelocity);
        // A sleeping body has not moved, so its transform is left alone.
        if (!body->isActive()) continue;
        const btTransform& xf = body->getWorldTransform();
        Quaternion r = glm::normalize(FromBt(xf.getRotation()));
        Vector3 p = FromBt(xf.getOrigin());
        Transform* t = rb->transform();
        // Undoes the offset added by CarrierTransform: from an origin of (10,2,0) and a rotated
        // offset of (0,2,0), the object's position is (10,0,0) again.
        if (rb->_shapeCollider) p -= r * (rb->_shapeCollider->center() * t->lossyScale());
        t->SetPositionAndRotation(p, r);
        // Otherwise the next SyncTransforms would take this for an outside move, push it back and
        // wake the body.
        t->SetHasChanged(false);
    }
}

void PhysicsWorld::Step(float dt) {
    // Written this way round so that NaN is refused along with zero and negative steps.
    if (!(dt > 0.f)) return;
    if (_matrixChanged) PurgeFilteredPairs();
    SyncTransforms();
    for (Rigidbody* rb : _bodies) {
        if (!rb->Dynamic() || !rb->_body->isActive()) continue;
        btRigidBody* body = rb->_body.get();
        // Dividing slows the body without ever turning it round, however large the drag. With drag
        // 5 and a step of 0.02 the divisor is 1.1, so a speed of 11 becomes 10.
        if (rb->_drag > 0.f) body->setLinearVelocity(body->getLinearVelocity() / (1.f + dt * rb->_drag));
        if (rb->_angularDrag > 0.f) {
            body->setAngularVelocity(body->getAngularVelocity() / (1.f + dt * rb->_angularDrag));
        }
    }
    // Zero substeps tells Bullet to advance by exactly dt in one go, with no clock of its own and
    // no interpolation between steps.
    _world->stepSimulation(dt, 0, dt);
    PullTransforms();
    ReportContacts();
}

// Uses the links set when the collider was built, if they belong to this world, and falls back to
// the component search otherwise.
Rigidbody* PhysicsWorld::BodyCarrying(const Collider* c) const {
    if (!c) return nullptr;
    if (c->_carrier && c->_worldGeneration == _generation) {
        if (Rigidbody* rb = c->_partOf.Get()) return rb;
        // On an object of its own (static, or a character's mover): no body carries it.
        if (c->_carrier == c->_object.get()) return nullptr;
    }
    return c->attachedRigidbody();
}

// Gathers this step's touching pairs, compares them with those of the step before and sends the
// difference as notices.
void PhysicsWorld::ReportContacts() {
    _stepTouches.clear();
    _stepPoints.clear();
    const int n = _dispatcher->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = _dispatcher->getManifoldByIndexInternal(i);
        const int first = m->getNumContacts() > 0 ? 0 : -1;
        // The indices of the first point name the parts for the whole manifold. One without points
        // passes -1 and is dropped further down.
        Collider* c0 = PartOf(m->getBody0(), first < 0 ? -1 : m->getContactPoint(0).m_index0);
        Collider* c1 = PartOf(m->getBody1(), first < 0 ? -1 : m->getContactPoint(0).m_index1);
        if (!c0 || !c1 || c0 == c1) continue;
        const bool trigger = c0->isTrigger() || c1->isTrigger();
        // Solids count as touching up to 0.01 apart, while a trigger needs real contact: a gap of
        // 0.005 reports two solids but no trigger.
        const float tolerance = trigger ? 0.f : 0.01f;
        // The lower id comes first, so a pair has the same key whichever way Bullet lists it: ids
        // 9 and 4 are swapped and give (4, 9).
        const bool swap = c0->GetInstanceID() > c1->GetInstanceID();
        Collider* a = swap ? c1 : c0;
        Collider* b = swap ? c0 : c1;
        const size_t start = _stepPoints.size();
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            if (p.getDistance() > tolerance) continue;
            // Bullet's normal points from body1 to body0; the points are kept as seen from `a`.
            const Vector3 normal = FromBt(p.m_normalWorldOnB);
            _stepPoints.push_back(ContactPoint{FromBt(p.getPositionWorldOnA()), swap ? -normal : normal,
                                               float(p.getDistance()), a, b});
        }
        if (_stepPoints.size() == start) continue;
        Touch t;
        t.key = PairKey{uint32_t(a->GetInstanceID()), uint32_t(b->GetInstanceID())};
        t.state = PairState{a, b, trigger};
        t.firstPoint = uint32_t(start);
        t.pointCount = uint32_t(_stepPoints.size() - start);
        _stepTouches.push_back(std::move(t));
    }
    // By pair, manifolds of one pair (the parts of a compound) in the order they were found.
    std::stable_sort(_stepTouches.begin(), _stepTouches.end(),
                     [](const Touch& x, const Touch& y) { return x.key < y.key; });

    // Notices are delivered after the bookkeeping, so a callback that steps or changes the world
    // finds it consistent; the list is moved out while it is delivered.
    std::vector<PendingNotice> notices;
    // Queues two mirrored notices, one for each side, with the relative velocity as self minus
    // other and the normals turned for the second. Contact points are filled in for enter only. If
    // either collider is gone, neither side is told.
    auto emit = [&](const PairState& s, int kind, size_t touch) {
        Collider* a = s.a.Get();
        Collider* b = s.b.Get();
        if (!a || !b) return;
        PendingNotice na{s.a, s.b, kind, s.trigger, {}};
        PendingNotice nb{s.b, s.a, kind, s.trigger, {}};
        if (!s.trigger) {
            Vector3 va = VelocityOf(*this, a), vb = VelocityOf(*this, b);
            na.collision.colliderRef = b;
            na.collision.relativeVelocity = va - vb;
            nb.collision.colliderRef = a;
            nb.collision.relativeVelocity = vb - va;
            // Every manifold of the pair, from `touch` on.
            for (size_t k = touch; kind == 0 && k < _stepTouches.size() && _stepTouches[k].key == _stepTouches[touch].key;
                 ++k) {
                const Touch& t = _stepTouches[k];
                for (uint32_t p = 0; p < t.pointCount; ++p) {
                    ContactPoint cp = _stepPoints[t.firstPoint + p];
                    na.collision.contacts.push_back(cp);
                    cp.normal = -cp.normal;
                    std::swap(cp.thisCollider, cp.otherCollider);
                    nb.collision.contacts.push_back(cp);
                }
            }
        }
        notices.push_back(std::move(na));
        notices.push_back(std::move(nb));
    };
    // Pairs that stopped touching (or changed kind) first, then new ones and trigger stays, each
    // in key order; both lists are sorted, so one walk of each finds the matches.
    auto nextPair = [&](size_t k) {
        const PairKey key = _stepTouches[k].key;
        while (k < _stepTouches.size() && _stepTouches[k].key == key) ++k;
        return k;
    };
    // Example: if (1,2) and (3,4) touched before and (3,4) and (5,6) touch now, (1,2) gets an
    // exit, (5,6) an enter, and (3,4) a stay if it is a trigger pair.
    size_t k = 0;
    for (const auto& [key, prev] : _touching) {
        while (k < _stepTouches.size() && _stepTouches[k].key < key) k = nextPair(k);
        const bool still = k < _stepTouches.size() && _stepTouches[k].key == key;
        // A pair that turned from solid to trigger, or back, leaves as its old kind here and
        // enters as the new one below.
        if (!still || _stepTouches[k].state.trigger != prev.trigger) emit(prev, 2, 0);
    }
    size_t before = 0;
    for (k = 0; k < _stepTouches.size(); k = nextPair(k)) {
        const Touch& t = _stepTouches[k];
        while (before < _touching.size() && _touching[before].first < t.key) ++before;
        const bool was = before < _touching.size() && _touching[before].first == t.key;
        if (!was || _touching[before].second.trigger != t.state.trigger) {
            emit(t.state, 0, k);
        } else if (t.state.trigger) {
            emit(t.state, 1, k);
        }
    }
    // Replaced after both walks have read it and before any callback runs, so a callback that
    // steps the world compares with this step. Filling it in key order keeps it sorted for the
    // next walk.
    _touching.clear();
    for (k = 0; k < _stepTouches.size(); k = nextPair(k))
        _touching.emplace_back(_stepTouches[k].key, _stepTouches[k].state);
    std::vector<Ref<Component>> targets;
    for (const auto& notice : notices)
        Deliver(*this, notice, targets);
}

}  // namespace eng
