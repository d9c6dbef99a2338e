/*
 * StartEffect plays the burst and times its return, and DestroySelf ends the waiting routines and
 * hands the item back. InitializeObjectPool clears old particles and resets the transform for the
 * next use.
 */
#include "game/effects/particles/VQPfEffectBulletHit.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/fx/ParticleControl.h"

namespace cafe {

void VQPfEffectBulletHit::Awake() {
    VQObjectPoolItemBase::Awake();
    ParticleControl::Adopt(_particle, *this);
    // Runs last, so a subclass's hook comes after the base and particle setup.
    _MyAwake();
}

void VQPfEffectBulletHit::Start() {
    _MyStart();
}

bool VQPfEffectBulletHit::IsPlaying() const {
    return ParticleControl::IsPlaying(_particle.Get());
}

float VQPfEffectBulletHit::Lifetime() const {
    return ParticleControl::Lifetime(_particle.Get(), _autoDestroy);
}

void VQPfEffectBulletHit::StartEffect() {
    eng::ParticleSystem* ps = _particle.Get();
    if (!ps) return;
    ps->Play();
    const float lifetime = Lifetime();
    // A lifetime of 1.5 s returns the item after 1.7 s. With zero or less no return is scheduled,
    // and the item stays out until DestroySelf is called.
    if (lifetime > 0) StartRoutine(_CoroutineReturnAfter(lifetime + kReturnMargin));
}

eng::Routine VQPfEffectBulletHit::_CoroutineReturnAfter(float delay) {
    co_await eng::WaitForSeconds{delay};
    DestroySelf(0, 0);
}

void VQPfEffectBulletHit::StopEffect(bool bClearImmediately) {
    ParticleControl::Stop(_particle.Get(), bClearImmediately);
}

void VQPfEffectBulletHit::SetParticlePosition(eng::Vector3 position) {
    StartRoutine(_CoroutineSetParticlePosition(position));
}

eng::Routine VQPfEffectBulletHit::_CoroutineSetParticlePosition(eng::Vector3 position) {
    // Waiting lets this position win over moves made earlier in the same frame.
    co_await eng::EndOfFrame{};
    if (eng::ParticleSystem* ps = _particle.Get()) ps->transform()->SetPosition(position);
}

void VQPfEffectBulletHit::InitializeObjectPool() {
    _InitializeObjectPool();
}

void VQPfEffectBulletHit::_InitializeObjectPool() {
    StopEffect(true);
    transform()->SetPosition(eng::Vector3{0});
    transform()->SetRotation(eng::Math::Identity());
    transform()->SetLocalScale(eng::Vector3{1});
}

void VQPfEffectBulletHit::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    // A timed return left running could send the item back in the middle of its next use. This
    // also drops a placement still waiting for the frame's end.
    StopAllRoutines();
    _ReturnToPoolOrDestroy();
}

}  // namespace cafe
