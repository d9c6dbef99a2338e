#include "game/core/hub/VQPfEffectParticleAutoDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/hub/Managers.h"

namespace cafe {

eng::ParticleSystem* VQPfEffectParticleAutoDestroy::Particles() const {
    return GetComponent<eng::ParticleSystem>();
}

void VQPfEffectParticleAutoDestroy::StartEffect() {
    if (eng::ParticleSystem* ps = Particles()) {
        ps->Clear();
        ps->Play();
    }
}

void VQPfEffectParticleAutoDestroy::CleanupObjectPool() {
    StopAllRoutines();
    _pendingReturn = {};
    if (eng::ParticleSystem* ps = Particles()) ps->Stop(eng::ParticleStopBehavior::StopEmittingAndClear);
}

void VQPfEffectParticleAutoDestroy::DestroySelf(float delay, float /*durationEffect*/) {
    if (delay <= 0 || !gameObject()->activeInHierarchy()) {
        _ReturnNow();
        return;
    }
    if (IsReturnPending()) return;
    _pendingReturn = StartRoutine(_ReturnAfter(delay));
}

eng::Routine VQPfEffectParticleAutoDestroy::_ReturnAfter(float delay) {
    co_await eng::WaitForSeconds{delay};
    _pendingReturn = {};
    _ReturnNow();
}

void VQPfEffectParticleAutoDestroy::_ReturnNow() {
    if (Managers::HasInstance() && Managers::Instance()->ObjectPool()) {
        Managers::Instance()->ObjectPool()->ReturnObject(this);
    } else {
        eng::Object::Destroy(gameObject());
    }
}

}  // namespace cafe
