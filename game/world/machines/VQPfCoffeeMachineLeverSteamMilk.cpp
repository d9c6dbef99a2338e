/*
 * Runs the steam lever's action: click and steam sounds, an effect at its own point, then the
 * shared lever action. No part of the lever is moved here.
 */
#include "game/world/machines/VQPfCoffeeMachineLeverSteamMilk.h"

#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/Managers.h"

namespace cafe {

std::string VQPfCoffeeMachineLeverSteamMilk::GetDescriptionWhatToDo() {
    return _CountedWhatToDo(VQTutorialID::TutorialID::LeverSteamMilk,
                            VQLocaleHandler::WhatToDoLeverSteamMilk);
}

void VQPfCoffeeMachineLeverSteamMilk::TryToShowTutorialHandForClick() {
    _TryToShowHandHint(VQTutorialID::TutorialID::LeverSteamMilk_UIHand);
}

eng::Routine VQPfCoffeeMachineLeverSteamMilk::StartLeverAction(float actionSpeed, bool isByPlayer,
                                                               bool playSfx) {
    if (isByPlayer && playSfx) {
        _PlaySfx(&AudioManager::PlaySfxLeverSteamButtonClick);
        _PlaySfx(&AudioManager::PlaySfxSteam);
    }
    // Outside the sound check, so steam also shows when staff work the lever.
    _PlayEffectAt(_posEffectSteam.Get(), VQObjectPoolItemType::VQPfEffectSteamMilk);
    co_await _BaseLeverAction(actionSpeed);
    // Called only after the shared action has finished, so the effect lasts through it.
    _ReturnEffect(kEffectReturnDelay);
}

}  // namespace cafe
