/*
 * Runs the water lever's action, which adds only two sounds to the shared lever action, and
 * supplies its hint texts.
 */
#include "game/world/machines/VQPfCoffeeMachineLeverWater.h"

#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/Managers.h"

namespace cafe {

std::string VQPfCoffeeMachineLeverWater::GetDescriptionWhatToDo() {
    return _CountedWhatToDo(VQTutorialID::TutorialID::LeverWater, VQLocaleHandler::WhatToDoLeverWater);
}

void VQPfCoffeeMachineLeverWater::TryToShowTutorialHandForClick() {
    _TryToShowHandHint(VQTutorialID::TutorialID::LeverWater_UIHand);
}

eng::Routine VQPfCoffeeMachineLeverWater::StartLeverAction(float actionSpeed, bool isByPlayer, bool playSfx) {
    // Both sounds need a player and playSfx; a staff action goes straight to the shared part.
    if (isByPlayer && playSfx) {
        _PlaySfx(&AudioManager::PlaySfxLeverWaterOutletButtonClick);
        _PlaySfx(&AudioManager::PlaySfxLiquidDrip);
    }
    co_await _BaseLeverAction(actionSpeed);
}

}  // namespace cafe
