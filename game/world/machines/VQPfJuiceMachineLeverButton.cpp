/*
 * Pushes a button in and out, then runs the shared lever action with the blender and liquid
 * sounds. The button's rest position is recorded once and is the base for every push and reset.
 */
#include "game/world/machines/VQPfJuiceMachineLeverButton.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/Managers.h"

namespace cafe {

namespace {
constexpr float kPushLeg = 0.15f;
// Equals the two push legs of 0.15 s, so the button is back out when the juice starts.
constexpr float kWaitBeforeJuice = 0.3f;
}  // namespace

void VQPfJuiceMachineLeverButton::_OnAwake() {
    VQPfBeverageMachineLeverBase::_OnAwake();
    _VerifyAwake();
}

void VQPfJuiceMachineLeverButton::_VerifyAwake() {
    // Recorded once only: a second reading during a push would make the pushed position the rest
    // position.
    if (_awakeVerified) return;
    if (!_button) _button = transform();
    _originalButtonLocalPos = _button->localPosition();
    _awakeVerified = true;
}

void VQPfJuiceMachineLeverButton::_KillTween() {
    VQPfBeverageMachineLeverBase::_KillTween();
    if (eng::Transform* b = _button.Get()) eng::Tweens::Kill(b);
}

void VQPfJuiceMachineLeverButton::_RestPose() {
    // Before the recording the stored position is still zero, and applying it would misplace the
    // button.
    if (eng::Transform* b = _button.Get(); b && _awakeVerified) b->SetLocalPosition(_originalButtonLocalPos);
}

std::string VQPfJuiceMachineLeverButton::GetDescriptionWhatToDo() {
    return _CountedWhatToDo(VQTutorialID::TutorialID::LeverJuiceButton,
                            VQLocaleHandler::WhatToDoLeverJuicerButton);
}

void VQPfJuiceMachineLeverButton::TryToShowTutorialHandForClick() {
    _TryToShowHandHint(VQTutorialID::TutorialID::LeverJuiceButton_UIHand);
}

eng::Routine VQPfJuiceMachineLeverButton::StartLeverAction(float actionSpeed, bool isByPlayer, bool playSfx) {
    // Covers an action started before awake has run.
    _VerifyAwake();
    eng::Tweens::Kill(transform());
    eng::Transform* button = _button.Get();
    if (button) {
        eng::Tweens::Kill(button);
        // A new click during a push starts again from rest, so the button can't creep inwards.
        button->SetLocalPosition(_originalButtonLocalPos);
        eng::Tweens::LocalMove(button, _originalButtonLocalPos + _offsetForPush, kPushLeg)
            .SetLoops(2, eng::LoopType::Yoyo);
    }
    if (isByPlayer && playSfx) _PlaySfx(&AudioManager::PlaySfxBlenderWorking);
    co_await eng::WaitForSeconds{kWaitBeforeJuice};
    if (isByPlayer && playSfx) _PlaySfx(&AudioManager::PlaySfxLiquidDrip);
    co_await _BaseLeverAction(actionSpeed);
}

}  // namespace cafe
