#include "game/world/machines/VQPfCoffeeMachineLeverChocoSyrup.h"

#include "engine/tween/Tween.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/Managers.h"

namespace cafe {

void VQPfCoffeeMachineLeverChocoSyrup::_KillTween() {
    VQPfBeverageMachineLeverBase::_KillTween();
    eng::Tweens::Kill(transform());
}

void VQPfCoffeeMachineLeverChocoSyrup::_RestPose() {
    transform()->SetLocalPosition(_posFromInLocal);
    transform()->SetLocalEulerAngles(_angleLocalFrom);
}

std::string VQPfCoffeeMachineLeverChocoSyrup::GetDescriptionWhatToDo() {
    return _CountedWhatToDo(VQTutorialID::TutorialID::LeverSyrup, VQLocaleHandler::WhatToDoLeverChocoSyrup);
}

void VQPfCoffeeMachineLeverChocoSyrup::TryToShowTutorialHandForClick() {
    _TryToShowHandHint(VQTutorialID::TutorialID::LeverSyrup_UIHand);
}

eng::Routine VQPfCoffeeMachineLeverChocoSyrup::StartLeverAction(float actionSpeed, bool isByPlayer,
                                                                bool playSfx) {
    if (isByPlayer && playSfx) _PlaySfx(&AudioManager::PlaySfxLeverSyrupButtonClick);
    if (_TiltToPouringPoint(_pouringPoint.Get(), _puringLocalAngle, _duration))
        co_await eng::WaitForSeconds{_duration};
    if (isByPlayer) _PlaySfx(&AudioManager::PlaySfxSyrupDripping);
    _PlayEffectAt(_posEffectSyrup.Get(), VQObjectPoolItemType::VQPfEffectChocoSyrupDrip);
    co_await _BaseLeverAction(actionSpeed);
    _ReturnEffect(kEffectReturnDelay);
    _TiltBack(_posFromInLocal, _angleLocalFrom, _duration);
}

}  // namespace cafe
