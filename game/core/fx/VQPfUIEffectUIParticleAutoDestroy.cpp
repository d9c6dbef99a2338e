/*
 * Restarts a particle system, switches its emission off after a set time and returns the object
 * once the cool-down has passed. StartEffect and the placement methods are independent, each
 * starting its own routine. Emission is the state they leave for reuse: the end of a run and
 * CleanupObjectPool turn it off, so StartEffect turns it on.
 */
#include "game/core/fx/VQPfUIEffectUIParticleAutoDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/helpers/MyHelper.h"

namespace cafe {

void VQPfUIEffectUIParticleAutoDestroy::StartEffect() {
    eng::ParticleSystem* ps = _uiParticle.Get();
    if (!ps) return;
    ps->Stop(eng::ParticleStopBehavior::StopEmittingAndClear);
    ps->Clear();
    ps->Play();
    ps->emission().enabled = true;
    // With a time of zero or less no end is scheduled, and the burst stays until DestroySelf is
    // called.
    if (_autoDestroyTime > 0) StartRoutine(_EndAfterTime());
}

eng::Routine VQPfUIEffectUIParticleAutoDestroy::_EndAfterTime() {
    co_await eng::WaitForSeconds{_autoDestroyTime};
    // Only emission stops here, so living particles can finish during the cool-down. The defaults
    // give 5 + 1 = 6 s in all.
    if (eng::ParticleSystem* ps = _uiParticle.Get()) ps->emission().enabled = false;
    if (_destroyCoolTime > 0) co_await eng::WaitForSeconds{_destroyCoolTime};
    _ReturnToPoolOrDestroy();
}

void VQPfUIEffectUIParticleAutoDestroy::SetPositionInCVUI(eng::Vector3 position) {
    eng::RectTransform* mover = _moveObject.Get();
    if (!mover) return;
    mover->SetPosition(position);
    StartRoutine(_PlaceAtEndOfFrame(position));
}

eng::Routine VQPfUIEffectUIParticleAutoDestroy::_PlaceAtEndOfFrame(eng::Vector3 position) {
    co_await eng::EndOfFrame{};
    if (eng::RectTransform* mover = _moveObject.Get()) mover->SetPosition(position);
}

void VQPfUIEffectUIParticleAutoDestroy::SetPositionInWorld(eng::Vector3 position) {
    SetPositionInCVUI(MyHelper::WorldToScreenPoint(position));
}

void VQPfUIEffectUIParticleAutoDestroy::CleanupObjectPool() {
    if (eng::ParticleSystem* ps = _uiParticle.Get()) {
        ps->emission().enabled = false;
        ps->Stop(eng::ParticleStopBehavior::StopEmittingAndClear);
        ps->Clear();
    }
}

void VQPfUIEffectUIParticleAutoDestroy::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    _ReturnToPoolOrDestroy();
}

}  // namespace cafe
