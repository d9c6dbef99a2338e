#include "game/effects/particles/VQPfEffectBulletHit.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace cafe {

void VQPfEffectBulletHit::Awake() {
    VQObjectPoolItemBase::Awake();
    if (!_particle) _particle = GetComponent<eng::ParticleSystem>();
    if (eng::ParticleSystem* ps = _particle.Get()) ps->main().playOnAwake = false;
    _MyAwake();
}

void VQPfEffectBulletHit::Start() {
    _MyStart();
}

bool VQPfEffectBulletHit::IsPlaying() const {
    const eng::ParticleSystem* ps = _particle.Get();
    return ps && ps->isPlaying();
}

float VQPfEffectBulletHit::Lifetime() const {
    if (_autoDestroy > 0) return _autoDestroy;
    const eng::ParticleSystem* ps = _particle.Get();
    if (ps && !ps->main().loop) return ps->main().duration;
    return 0.f;
}

void VQPfEffectBulletHit::StartEffect() {
    eng::ParticleSystem* ps = _particle.Get();
    if (!ps) return;
    ps->Play();
    const float lifetime = Lifetime();
    if (lifetime > 0) StartRoutine(_CoroutineReturnAfter(lifetime + kReturnMargin));
}

eng::Routine VQPfEffectBulletHit::_CoroutineReturnAfter(float delay) {
    co_await eng::WaitForSeconds{delay};
    DestroySelf(0, 0);
}

void VQPfEffectBulletHit::StopEffect(bool bClearImmediately) {
    eng::ParticleSystem* ps = _particle.Get();
    if (!ps) return;
    ps->Stop(bClearImmediately ? eng::ParticleStopBehavior::StopEmittingAndClear
                               : eng::ParticleStopBehavior::StopEmitting);
    if (bClearImmediately) ps->Clear();
}

void VQPfEffectBulletHit::SetParticlePosition(eng::Vector3 position) {
    StartRoutine(_CoroutineSetParticlePosition(position));
}

eng::Routine VQPfEffectBulletHit::_CoroutineSetParticlePosition(eng::Vector3 position) {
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
    StopAllRoutines();
    _ReturnToPoolOrDestroy();
}

}  // namespace cafe
