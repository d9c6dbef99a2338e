#include "game/core/hub/VQPfEffectParticleAutoDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace cafe {

void VQPfEffectParticleAutoDestroy::Awake() {
    VQObjectPoolItemBase::Awake();
    if (!_particle) _particle = GetComponent<eng::ParticleSystem>();
    if (eng::ParticleSystem* ps = _particle.Get()) ps->main().playOnAwake = false;
    _MyAwake();
}

void VQPfEffectParticleAutoDestroy::Start() {
    _MyStart();
}

bool VQPfEffectParticleAutoDestroy::IsPlaying() const {
    const eng::ParticleSystem* ps = _particle.Get();
    return ps && ps->isPlaying();
}

float VQPfEffectParticleAutoDestroy::Lifetime() const {
    if (_autoDestroy > 0) return _autoDestroy;
    const eng::ParticleSystem* ps = _particle.Get();
    if (ps && !ps->main().loop) return ps->main().duration;
    return 0.f;
}

void VQPfEffectParticleAutoDestroy::StartEffect() {
    eng::ParticleSystem* ps = _particle.Get();
    if (!ps) return;
    ps->Play();
    const float lifetime = Lifetime();
    if (lifetime > 0) DestroySelf(lifetime + kReturnMargin, 0);
}

void VQPfEffectParticleAutoDestroy::StopEffect(bool bClearImmediately) {
    eng::ParticleSystem* ps = _particle.Get();
    if (!ps) return;
    ps->Stop(bClearImmediately ? eng::ParticleStopBehavior::StopEmittingAndClear
                               : eng::ParticleStopBehavior::StopEmitting);
    if (bClearImmediately) ps->Clear();
}

void VQPfEffectParticleAutoDestroy::SetParticlePosition(eng::Vector3 position) {
    StartRoutine(_CoroutineSetParticlePosition(position));
}

eng::Routine VQPfEffectParticleAutoDestroy::_CoroutineSetParticlePosition(eng::Vector3 position) {
    co_await eng::NextFrame{};
    if (eng::ParticleSystem* ps = _particle.Get()) ps->transform()->SetPosition(position);
}

void VQPfEffectParticleAutoDestroy::InitializeObjectPool() {
    _InitializeObjectPool();
}

void VQPfEffectParticleAutoDestroy::_InitializeObjectPool() {
    StopEffect(true);
    transform()->SetPosition(eng::Vector3{0});
    transform()->SetRotation(eng::Math::Identity());
    transform()->SetLocalScale(eng::Vector3{1});
}

void VQPfEffectParticleAutoDestroy::CleanupObjectPool() {
    // Whatever path brought it back, a reused instance must be free to schedule its own return.
    _pendingReturn = {};
}

bool VQPfEffectParticleAutoDestroy::IsReturnPending() const {
    return bool(_pendingReturn) && _pendingReturn.IsRunning();
}

void VQPfEffectParticleAutoDestroy::DestroySelf(float delay, float /*durationEffect*/) {
    if (delay <= 0 || !gameObject()->activeInHierarchy()) {
        _ReturnNow();
        return;
    }
    if (IsReturnPending()) return;
    _pendingReturn = StartRoutine(_CoroutineReturnAfter(delay));
}

eng::Routine VQPfEffectParticleAutoDestroy::_CoroutineReturnAfter(float delay) {
    co_await eng::WaitForSeconds{delay};
    _pendingReturn = {};
    _ReturnNow();
}

void VQPfEffectParticleAutoDestroy::_ReturnNow() {
    _ReturnToPoolOrDestroy();
}

}  // namespace cafe
