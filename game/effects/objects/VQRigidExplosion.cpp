/*
 * Awake gathers the debris and holds it still, Explode releases and pushes it, and Update counts
 * down to its disappearance. The body, collider and starting pose lists are filled together, so
 * one index means the same piece in each of them. _exploded blocks a second blast until
 * ResetRigidExplosion clears it.
 */
#include "game/effects/objects/VQRigidExplosion.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/RandomGenerator.h"

namespace cafe {

void VQRigidExplosion::Awake() {
    if (!_rootDebris) return;
    if (_explodingForceMin > _explodingForceMax) std::swap(_explodingForceMin, _explodingForceMax);
    _Collect(_rootDebris.Get());
}

// Walks the tree depth first and stops at each piece it takes, so bodies below a piece are not
// collected separately.
void VQRigidExplosion::_Collect(eng::Transform* t) {
    eng::GameObject* go = t->gameObject();
    auto* body = go->GetComponent<eng::Rigidbody>();
    auto* collider = go->GetComponent<eng::Collider>();
    if (body && collider) {
        collider->SetEnabled(false);
        collider->SetIsTrigger(false);
        // Kinematic and without collision, the piece stays in place until Explode.
        body->SetIsKinematic(true);
        _allRigids.emplace_back(body);
        _allColliders.emplace_back(collider);
        _originalLocalPosition.push_back(t->localPosition());
        _originalLocalRotation.push_back(t->localRotation());
        _originalLocalScale.push_back(t->localScale());
        return;
    }
    // The root may be this object itself, which must not be listed as its own nested explosion.
    if (t != transform()) {
        if (auto* nested = go->GetComponent<VQRigidExplosion>()) {
            // It collects and blows its own debris.
            _allSubRigidExplosion.emplace_back(nested);
            return;
        }
    }
    // Children inactive at Awake are left out for good, since collection runs once.
    for (eng::Transform* child : t->children())
        if (child->gameObject()->activeSelf()) _Collect(child);
}

void VQRigidExplosion::Explode() {
    if (_exploded) return;
    const eng::Vector3 center =
        _explodingCenter ? _explodingCenter->position() : transform()->position() + _explodingCenterOffset;
    // Colliders first: switching one rebuilds its body, which would drop a force already added.
    for (const eng::Ref<eng::Collider>& c : _allColliders)
        if (c) c->SetEnabled(true);
    for (const eng::Ref<eng::Rigidbody>& ref : _allRigids) {
        eng::Rigidbody* body = ref.Get();
        if (!body) continue;
        // Must come before the push, as a kinematic body ignores forces.
        body->SetIsKinematic(false);
        // Only the direction depends on the centre, not the strength: a piece at (3, 0, 4) from it
        // gets (0.6, 0, 0.8), which at force 300 gives (180, 0, 240).
        const eng::Vector3 direction = eng::Math::Normalize(body->position() - center);
        body->AddForce(direction * RandomGenerator::Instance().GetRange(_explodingForceMin, _explodingForceMax));
    }
    for (const eng::Ref<VQRigidExplosion>& nested : _allSubRigidExplosion)
        if (nested) nested->Explode();
    // With zero or less the debris stays, and neither the callback nor the automatic destruction
    // happens.
    if (_debrisDisappearTime > 0) {
        _flagCheckDestroyDebris = true;
        _elapsedAfterExploding = 0;
    }
    _exploded = true;
}

void VQRigidExplosion::Update() {
    if (!_flagCheckDestroyDebris) return;
    _elapsedAfterExploding += eng::Time::deltaTime();
    if (_elapsedAfterExploding < _debrisDisappearTime) return;
    _flagCheckDestroyDebris = false;
    for (const eng::Ref<eng::Rigidbody>& body : _allRigids)
        if (body) body->gameObject()->SetActive(false);
    // Called before the destruction below, while the object still exists.
    if (OnAllMeshDestroyed) OnAllMeshDestroyed();
    if (_autoDestroy) eng::Object::Destroy(gameObject());
}

void VQRigidExplosion::ResetRigidExplosion() {
    for (size_t i = 0; i < _allRigids.size(); ++i) {
        eng::Rigidbody* body = _allRigids[i].Get();
        if (!body) continue;
        body->gameObject()->SetActive(true);
        AfxGlobal::StopRigidbody(body);
        eng::Transform* t = body->transform();
        t->SetLocalPosition(_originalLocalPosition[i]);
        t->SetLocalRotation(_originalLocalRotation[i]);
        t->SetLocalScale(_originalLocalScale[i]);
    }
    _exploded = false;
    _flagCheckDestroyDebris = false;
    _elapsedAfterExploding = 0;
}

}  // namespace cafe
