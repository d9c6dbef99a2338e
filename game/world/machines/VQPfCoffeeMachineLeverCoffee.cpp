/*
 * Turns a handle, runs the shared lever action and turns the handle back, with the delays scaled
 * by the action speed. Both end rotations are worked out once on awake, and the action and the
 * tween clean-up rely on them.
 */
#include "game/world/machines/VQPfCoffeeMachineLeverCoffee.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/Managers.h"

namespace cafe {

void VQPfCoffeeMachineLeverCoffee::_OnAwake() {
    VQPfBeverageMachineLeverBase::_OnAwake();
    if (!_rotator) _rotator = transform();
    _originalLocalRotation = _rotator->localRotation();
    // Built from the awake rotation, not the current one, so repeated turns don't add up.
    _targetLocalRotation = _originalLocalRotation * eng::Math::Euler(_rotationAngle);
}

void VQPfCoffeeMachineLeverCoffee::_KillTween() {
    VQPfBeverageMachineLeverBase::_KillTween();
    if (eng::Transform* r = _rotator.Get()) {
        eng::Tweens::Kill(r);
        // A turn killed halfway would leave the handle askew, so it snaps back.
        r->SetLocalRotation(_originalLocalRotation);
    }
}

std::string VQPfCoffeeMachineLeverCoffee::GetDescriptionWhatToDo() {
    return _CountedWhatToDo(VQTutorialID::TutorialID::LeverCoffeeBean,
                            VQLocaleHandler::WhatToDoLeverCoffeeBean);
}

void VQPfCoffeeMachineLeverCoffee::TryToShowTutorialHandForClick() {
    _TryToShowHandHint(VQTutorialID::TutorialID::LeverCoffeeBean_UIHand);
}

eng::Routine VQPfCoffeeMachineLeverCoffee::StartLeverAction(float actionSpeed, bool isByPlayer,
                                                            bool playSfx) {
    if (isByPlayer && playSfx) _PlaySfx(&AudioManager::PlaySfxLeverCoffeeGrinderClick);
    // Zero or negative speed counts as 1, which keeps the divisions valid. At speed 2 the default
    // delay is 0.025 s and each turn 0.25 s.
    const float s = actionSpeed > 0.f ? actionSpeed : 1.f;
    if (_timingInitialDelay / s > 0.f) co_await eng::WaitForSeconds{_timingInitialDelay / s};
    const float turn = _timingRotating / s;
    if (eng::Transform* r = _rotator.Get()) eng::Tweens::LocalRotate(r, _targetLocalRotation, turn);
    if (turn > 0.f) co_await eng::WaitForSeconds{turn};
    if (isByPlayer) _PlaySfx(&AudioManager::PlaySfxLiquidDrip);
    co_await _BaseLeverAction(actionSpeed);
    // Fetched again because the handle may have gone during the waits.
    if (eng::Transform* r = _rotator.Get()) eng::Tweens::LocalRotate(r, _originalLocalRotation, turn);
    if (turn > 0.f) co_await eng::WaitForSeconds{turn};
}

}  // namespace cafe
