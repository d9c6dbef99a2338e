/*
 * Each call first looks for the UI particle system and falls back to the base class without one.
 * Placements go through one rect, chosen in _MyAwake.
 */
#include "game/effects/particles/VQPfUIEffectParticleAutoDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/helpers/MyHelper.h"

namespace cafe {

// The UI system's rect has priority over the base one's. With neither system the rect stays empty
// and placements do nothing.
void VQPfUIEffectParticleAutoDestroy::_MyAwake() {
    if (eng::ParticleSystem* ui = _uiParticle.Get()) {
        ui->main().playOnAwake = false;
        _rectParticle = eng::RectTransform::Of(ui->transform());
    } else if (eng::ParticleSystem* ps = _particle.Get()) {
        _rectParticle = eng::RectTransform::Of(ps->transform());
    }
}

void VQPfUIEffectParticleAutoDestroy::StartEffect() {
    eng::ParticleSystem* ui = _uiParticle.Get();
    if (!ui) {
        VQPfEffectParticleAutoDestroy::StartEffect();
        return;
    }
    // StopEffect switches emission off, and Play alone would not switch it back on.
    ui->emission().enabled = true;
    ui->Play();
    if (_autoDestroy > 0) StartRoutine(_CoroutineReturnAfterLife(_autoDestroy));
}

eng::Routine VQPfUIEffectParticleAutoDestroy::_CoroutineReturnAfterLife(float seconds) {
    co_await eng::WaitForSeconds{seconds};
    DestroySelf(0, 0);
}

void VQPfUIEffectParticleAutoDestroy::StopEffect(bool bClearImmediately) {
    if (eng::ParticleSystem* ui = _uiParticle.Get()) {
        // The clear flag has no effect here: living particles play out, and a return already
        // scheduled still comes.
        ui->emission().enabled = false;
        return;
    }
    VQPfEffectParticleAutoDestroy::StopEffect(bClearImmediately);
}

void VQPfUIEffectParticleAutoDestroy::SetPositionInCVUI(eng::Vector3 position) {
    if (eng::RectTransform* rect = _rectParticle.Get()) rect->SetPosition(position);
}

void VQPfUIEffectParticleAutoDestroy::SetPositionInScreen(eng::Vector3 position) {
    StartRoutine(_CoroutinePlace(position));
}

void VQPfUIEffectParticleAutoDestroy::SetPositionInWorld(eng::Vector3 position) {
    // Converted now, not a frame later, so the point reflects the camera at the time of the call.
    StartRoutine(_CoroutinePlace(MyHelper::WorldToScreenPoint(position)));
}

eng::Routine VQPfUIEffectParticleAutoDestroy::_CoroutinePlace(eng::Vector3 position) {
    co_await eng::NextFrame{};
    SetPositionInCVUI(position);
}

}  // namespace cafe
