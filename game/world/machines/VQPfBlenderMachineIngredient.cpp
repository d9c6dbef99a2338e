/*
 * Moves one piece through its life in the jar: a tweened fall, a handover to physics with a random
 * spin, then a scripted whirl that shrinks it to nothing. Tween, physics and whirl each write the
 * transform, so starting the whirl kills the tween and makes the body kinematic. Cleanup undoes
 * all of this so that the pooled piece can be used again.
 */
#include "game/world/machines/VQPfBlenderMachineIngredient.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/core/helpers/RandomGenerator.h"
#include "game/core/hub/Managers.h"

namespace cafe {

namespace {
constexpr float kGravity = 9.8f;
constexpr float kTorqueLength = 50.f;
constexpr float kTorqueThreshold = 0.00001f;
}  // namespace

void VQPfBlenderMachineIngredient::Awake() {
    // A piece of type None gets no body or collider, which turns its falls and torque into no-ops.
    if (_ingredientType == VQInteractableType::VQType::None) return;
    _rigid = GetComponent<eng::Rigidbody>();
    if (_rigid) _collider = GetComponent<eng::Collider>();
}

void VQPfBlenderMachineIngredient::OnDestroy() {
    _KillTween();
}

void VQPfBlenderMachineIngredient::_KillTween() {
    eng::Tweens::Kill(transform());
}

void VQPfBlenderMachineIngredient::Cleanup() {
    _KillTween();
    _rotateFlag = false;
    if (eng::Rigidbody* body = _rigid.Get()) {
        // Velocities are cleared while the body is still dynamic, before it becomes kinematic, so
        // no old motion returns when gravity is next applied.
        if (!body->isKinematic()) {
            body->SetVelocity(eng::Vector3{0.f});
            body->SetAngularVelocity(eng::Vector3{0.f});
        }
        body->SetIsKinematic(true);
    }
    if (eng::Collider* c = _collider.Get()) c->SetEnabled(true);
    // The whirl leaves the scale at 0, so a reused piece would be invisible without this.
    transform()->SetLocalScale(eng::Vector3{1.f});
}

void VQPfBlenderMachineIngredient::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    if (Managers::HasInstance())
        if (ObjectPoolManager* pool = Managers::Instance()->ObjectPool()) {
            pool->ReturnObject(this);
            return;
        }
    eng::Object::Destroy(gameObject());
}

void VQPfBlenderMachineIngredient::ApplyGravity(bool apply) {
    if (eng::Rigidbody* body = _rigid.Get()) body->SetIsKinematic(!apply);
}

void VQPfBlenderMachineIngredient::MoveTo(eng::Vector3 position, bool applyGravityAtArrival) {
    eng::Rigidbody* body = _rigid.Get();
    if (!body) return;
    const float damping = body->drag();
    // Terminal speed under linear drag is gravity divided by drag. With a drag of 2 the piece
    // travels at 4.9 units per second, so a drop of 0.98 units takes 0.2 seconds.
    const float speed = damping > 0.f ? kGravity / damping : kGravity;
    _KillTween();
    const float time = eng::Math::Distance(transform()->position(), position) / speed;
    if (time <= 0.f) return;
    // The callback holds a reference that it checks again on arrival, because the piece may be
    // gone by then.
    eng::Ref<VQPfBlenderMachineIngredient> self = this;
    eng::Tweens::Move(transform(), position, time)
        .SetEase(eng::Ease::Linear)
        .OnComplete([self, applyGravityAtArrival] {
            VQPfBlenderMachineIngredient* piece = self.Get();
            if (!piece || !applyGravityAtArrival) return;
            piece->ApplyGravity(true);
            piece->AddRandomTorque();
        });
}

void VQPfBlenderMachineIngredient::RotateRandomly() {
    const RandomGenerator& rng = RandomGenerator::Instance();
    const float x = rng.GetRange(0.f, 360.f);
    const float y = rng.GetRange(0.f, 360.f);
    const float z = rng.GetRange(0.f, 360.f);
    transform()->SetLocalEulerAngles(eng::Vector3{x, y, z});
}

void VQPfBlenderMachineIngredient::AddRandomTorque() {
    eng::Rigidbody* body = _rigid.Get();
    if (!body) return;
    const RandomGenerator& rng = RandomGenerator::Instance();
    const float x = rng.GetRange(0.f, 1.f);
    const float y = rng.GetRange(0.f, 1.f);
    const float z = rng.GetRange(0.f, 1.f);
    const eng::Vector3 v{x, y, z};
    const float length = eng::Math::Magnitude(v);
    // Scales the random vector to length 50: (0, 0.6, 0.8) becomes (0, 30, 40). A near-zero vector
    // gives no torque, which avoids dividing by almost nothing.
    body->AddTorque(length > kTorqueThreshold ? v * (kTorqueLength / length) : eng::Vector3{0.f});
}

void VQPfBlenderMachineIngredient::StartRotateOnCenter(eng::Vector3 center, float rotateSpeed,
                                                       float duration) {
    _KillTween();
    const eng::Vector3 pos = transform()->position();
    // Taking the piece's own height keeps the circle horizontal. For a piece at (3, 1, 4) and a
    // centre of (0, 5, 0), the centre becomes (0, 1, 0), the radius 5 and the start angle about
    // 0.93 radians, so the whirl begins where the piece already is.
    _rotateCenter = eng::Vector3{center.x, pos.y, center.z};
    _rotateSpeed = rotateSpeed;
    _rotateDuration = duration;
    _rotateElapsed = 0.f;
    _rotateInitialAngle = std::atan2(pos.z - _rotateCenter.z, pos.x - _rotateCenter.x);
    _rotateRadius = eng::Math::Distance(pos, _rotateCenter);
    ApplyGravity(false);
    if (eng::Collider* c = _collider.Get()) c->SetEnabled(false);
    _rotateFlag = true;
}

void VQPfBlenderMachineIngredient::Update() {
    if (!_rotateFlag) return;
    _rotateElapsed += eng::Time::deltaTime();
    // The speed is taken as radians per second: the fast blur is the look the blender ships with.
    const float angle = _rotateInitialAngle + _rotateElapsed * _rotateSpeed;
    transform()->SetPosition(eng::Vector3{_rotateCenter.x + _rotateRadius * std::cos(angle), _rotateCenter.y,
                                          _rotateCenter.z + _rotateRadius * std::sin(angle)});
    // Shrinks linearly: 0.5 seconds into a 2 second whirl the scale is 0.75. A duration of zero
    // keeps full size and stops after this one frame.
    const float scale =
        _rotateDuration > 0.f ? 1.f - eng::Math::Clamp01(_rotateElapsed / _rotateDuration) : 1.f;
    transform()->SetLocalScale(eng::Vector3{scale});
    if (_rotateElapsed >= _rotateDuration) _rotateFlag = false;
}

}  // namespace cafe
