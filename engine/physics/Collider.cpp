/*
 * Keeps colliders registered with the physics world and turns box, sphere, capsule and mesh
 * settings into Bullet shapes. Enabling, disabling or changing a setting on a live collider asks
 * PhysicsWorld to rebuild the whole owning object; nothing here edits a Bullet object in place.
 * Setters store the new value first, so a collider that is not live picks it up when it is next
 * enabled. BuildShape works from the world scale alone and leaves the centre offset out. The
 * accessors of Collision and RaycastHit resolve their collider reference on each call and give
 * null when there is none.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace eng {
namespace {

// Zero passes too, while NaN and the infinities fail; a setter that tests with this keeps its old
// value on bad input.
bool Positive(float v) {
    return std::isfinite(v) && v >= 0.f;
}

}  // namespace

Collider::Collider() = default;

// Only the settings are copied. Shape, carrier and world generation start at their defaults, so a
// copy is not in the world until it is enabled itself.
Collider::Collider(const Collider& other)
    : Component(other), _isTrigger(other._isTrigger), _center(other._center) {}

Collider::~Collider() {
    // A carrier recorded under another generation of the world does not count, so no rebuild is
    // requested for it.
    if (PhysicsWorld* w = PhysicsWorld::Existing(); w && _carrier && _worldGeneration == w->generation()) {
        // Destroyed without a disable (engine teardown): leave the world cleanly.
        if (GameObject* go = gameObject()) w->Rebuild(go, this);
    }
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Rebuild(gameObject());
}

void Collider::OnDisable() {
    // The leaving collider is passed along, as in the destructor; enabling and shape changes pass
    // the object alone.
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Rebuild(gameObject(), this);
}

void Collider::ShapeChanged() {
    // An inactive collider needs no rebuild now, as OnEnable requests one with the values stored
    // by then.
    if (!isActiveAndEnabled()) return;
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Rebuild(gameObject());
}

void Collider::SetIsTrigger(bool v) {
    if (_isTrigger == v) return;
    _isTrigger = v;
    ShapeChanged();
}

void Collider::SetCenter(Vector3 c) {
    _center = c;
    // The offset is stored in any case, but only a collider that already has a carrier needs the
    // rebuild to apply it.
    if (_carrier && isActiveAndEnabled()) {
        if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Rebuild(gameObject());
    }
}

Bounds Collider::bounds() const {
    if (!_carrier || !_shape) return Bounds{};
    btVector3 mn, mx;
    // The box is measured on this collider's own shape, so as part of a compound it does not cover
    // its siblings.
    _shape->getAabb(PhysicsWorld::CarrierTransform(this), mn, mx);
    return Bounds::FromMinMax(FromBt(mn), FromBt(mx));
}

Rigidbody* Collider::attachedRigidbody() const {
    // The compound owner goes first because it may sit on another object, and it counts only while
    // a carrier exists. Otherwise the object's own body is used, if it is active and enabled.
    if (Rigidbody* owner = _partOf.Get(); owner && _carrier) return owner;
    GameObject* go = gameObject();
    if (!go) return nullptr;
    Rigidbody* rb = go->GetComponent<Rigidbody>();
    return rb && rb->isActiveAndEnabled() ? rb : nullptr;
}

void BoxCollider::SetSize(Vector3 s) {
    // One bad component rejects the whole size; no part of it is stored.
    if (!Positive(s.x) || !Positive(s.y) || !Positive(s.z)) return;
    _size = s;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vector3 scale) const {
    // Bullet wants half extents: size 2 at scale 3 gives 3. The margin below is a tenth of the
    // smallest one, capped at 0.04, so a half extent of 0.1 gets 0.01.
    Vector3 half = _size * scale * 0.5f;
    auto shape = std::make_unique<btBoxShape>(ToBt(half));
    // Bullet's default margin would round the corners of thin boxes off.
    shape->setMargin(std::min(0.04f, std::min(half.x, std::min(half.y, half.z)) * 0.1f));
    return shape;
}

void SphereCollider::SetRadius(float r) {
    if (!Positive(r)) return;
    _radius = r;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vector3 scale) const {
    // A sphere cannot be stretched, so the largest axis scale wins: radius 0.5 at scale (1, 3, 2)
    // becomes 1.5.
    return std::make_unique<btSphereShape>(_radius * std::max(scale.x, std::max(scale.y, scale.z)));
}

void CapsuleCollider::SetRadius(float r) {
    if (!Positive(r)) return;
    _radius = r;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
    if (!Positive(h)) return;
    _height = h;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) return;
    _direction = axis;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(float radius, float height, int direction,
                                                             Vector3 scale) {
    // The radius scales with the larger of the two cross axes, the height with the long axis.
    float along = scale[direction];
    // The modulo picks the two axes other than the long one: for direction 1 these are 2 and 0.
    float across = std::max(scale[(direction + 1) % 3], scale[(direction + 2) % 3]);
    float r = radius * across;
    // Height includes both caps, while Bullet takes only the part between the cap centres. Radius
    // 0.5 and height 2 leave 1; height 0.8 would leave -0.2 and is clamped to 0, which makes a
    // sphere of diameter 1.
    float cylinder = std::max(0.f, height * along - 2.f * r);
    switch (direction) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(r, cylinder);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        default:
            return std::make_unique<btCapsuleShape>(r, cylinder);
    }
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vector3 scale) const {
    return MakeShape(_radius, _height, _direction, scale);
}

MeshCollider::MeshCollider() = default;
MeshCollider::MeshCollider(const MeshCollider& other)
    : Collider(other), _vertices(other._vertices), _triangles(other._triangles) {}
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> triangles) {
    _vertices = std::move(vertices);
    _triangles = std::move(triangles);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vector3 scale) const {
    auto mesh = std::make_unique<btTriangleMesh>();
    // Leftover indices that do not fill a triangle are dropped: seven indices give two triangles.
    // Adding 2 to i, rather than subtracting from the unsigned size, keeps an empty list from
    // wrapping around.
    for (size_t i = 0; i + 2 < _triangles.size(); i += 3) {
        uint32_t a = _triangles[i], b = _triangles[i + 1], c = _triangles[i + 2];
        if (a >= _vertices.size() || b >= _vertices.size() || c >= _vertices.size()) continue;
        mesh->addTriangle(ToBt(_vertices[a] * scale), ToBt(_vertices[b] * scale), ToBt(_vertices[c] * scale));
    }
    // With no usable triangle there is nothing to build a tree over, so callers must expect null.
    if (mesh->getNumTriangles() == 0) return nullptr;
    auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    // Moving the pointer leaves the mesh at its address, which the shape refers to without owning
    // it.
    _mesh = std::move(mesh);
    return shape;
}

// The body is looked up at the time of the call, so the answer can differ from the body at the
// moment of contact.
Rigidbody* Collision::rigidbody() const {
    Collider* c = collider();
    return c ? c->attachedRigidbody() : nullptr;
}
GameObject* Collision::gameObject() const {
    Collider* c = collider();
    return c ? c->gameObject() : nullptr;
}
Transform* Collision::transform() const {
    Collider* c = collider();
    return c ? c->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
    Collider* c = collider();
    return c ? c->attachedRigidbody() : nullptr;
}
GameObject* RaycastHit::gameObject() const {
    Collider* c = collider();
    return c ? c->gameObject() : nullptr;
}
Transform* RaycastHit::transform() const {
    Collider* c = collider();
    return c ? c->transform() : nullptr;
}

}  // namespace eng
