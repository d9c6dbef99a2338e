/*
 * Runs the syrup bottle's action as one routine: tilt, drip effect, the shared lever action, then
 * the way back. Sounds play for the player only.
 */
#include "game/world/machines/VQPfCoffeeMachineLeverChocoSyrup.h"

#include "engine/tween/Tween.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/Managers.h"

namespace cafe {

std::string VQPfCoffeeMachineLeverChocoSyrup::GetDescriptionWhatToDo() {
    return _CountedWhatToDo(VQTutorialID::TutorialID::LeverSyrup, VQLocaleHandler::WhatToDoLeverChocoSyrup);
}

void VQPfCoffeeMachineLeverChocoSyrup::TryToShowTutorialHandForClick() {
    _TryToShowHandHint(VQTutorialID::TutorialID::LeverSyrup_UIHand);
}

eng::Routine VQPfCoffeeMachineLeverChocoSyrup::StartLeverAction(float actionSpeed, bool isByPlayer,
                                                                bool playSfx) {
    if (isByPlayer && playSfx) _PlaySfx(&AudioManager::PlaySfxLeverSyrupButtonClick);
    // The wait matches the tilt's 0.5 s, so the drip starts from a bottle already in place.
    if (_TiltToPouringPoint()) co_await eng::WaitForSeconds{_duration};
    if (isByPlayer) _PlaySfx(&AudioManager::PlaySfxSyrupDripping);
    _PlayEffectAt(_posEffectSyrup.Get(), VQObjectPoolItemType::VQPfEffectChocoSyrupDrip);
    co_await _BaseLeverAction(actionSpeed);
    _ReturnEffect(kEffectReturnDelay);
    // Not awaited: the routine ends while the bottle is still moving back.
    _TiltBack();
}

}  // namespace cafe
