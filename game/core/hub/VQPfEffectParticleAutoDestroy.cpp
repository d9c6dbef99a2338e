/*
 * Plays a particle system and schedules the object's return through a routine whose handle is
 * _pendingReturn. StartEffect passes the lifetime to DestroySelf, which either returns the object
 * at once or starts the wait; both ways end in _ReturnNow. CleanupObjectPool drops the handle so
 * that the next use can schedule again.
 */
#include "game/core/hub/VQPfEffectParticleAutoDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/fx/ParticleControl.h"

namespace cafe {

void VQPfEffectParticleAutoDestroy::Awake() {
    VQObjectPoolItemBase::Awake();
    ParticleControl::Adopt(_particle, *this);
    _MyAwake();
}

void VQPfEffectParticleAutoDestroy::Start() {
    _MyStart();
}

bool VQPfEffectParticleAutoDestroy::IsPlaying() const {
    return ParticleControl::IsPlaying(_particle.Get());
}

float VQPfEffectParticleAutoDestroy::Lifetime() const {
    return ParticleControl::Lifetime(_particle.Get(), _autoDestroy);
}

void VQPfEffectParticleAutoDestroy::StartEffect() {
    eng::ParticleSystem* ps = _particle.Get();
    if (!ps) return;
    ps->Play();
    const float lifetime = Lifetime();
    // With _autoDestroy at 1.5 the return is due after 1.7 s. A lifetime of 0 schedules nothing
    // and leaves the return to the owner. Starting again during the wait does not extend it, as
    // DestroySelf keeps the first request.
    if (lifetime > 0) DestroySelf(lifetime + kReturnMargin, 0);
}

void VQPfEffectParticleAutoDestroy::StopEffect(bool bClearImmediately) {
    ParticleControl::Stop(_particle.Get(), bClearImmediately);
}

void VQPfEffectParticleAutoDestroy::SetParticlePosition(eng::Vector3 position) {
    StartRoutine(_CoroutineSetParticlePosition(position));
}

eng::Routine VQPfEffectParticleAutoDestroy::_CoroutineSetParticlePosition(eng::Vector3 position) {
    co_await eng::NextFrame{};
    // Looked up after the wait, since the system may have been destroyed in the meantime.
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
    // Cleared before the return, so the object no longer counts as pending while it goes back.
    _pendingReturn = {};
    _ReturnNow();
}

void VQPfEffectParticleAutoDestroy::_ReturnNow() {
    _ReturnToPoolOrDestroy();
}

}  // namespace cafe
