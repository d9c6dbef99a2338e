/*
 * Runs the button's ready step as a timed routine that raises start, doing, end and complete
 * events while the listeners do the visible work. Each of the first three stages passes its
 * duration to the listener and then waits that long, so both sides stay in step. A flag keeps the
 * sequence from playing twice until Cleanup resets it.
 */
#include "game/world/machines/VQPfBlenderMachineLeverButton.h"

#include "game/core/helpers/VQLocaleHandler.h"
namespace cafe {

namespace {
constexpr float kPauseAfterDrop = 0.2f;
}  // namespace

void VQPfBlenderMachineLeverButton::SetLeverActionReady(bool byPlayer) {
    // A call during a running sequence reports completion at once and starts no second routine.
    if (_readySequence.IsRunning()) {
        OnIngredientReadyComplete(this, byPlayer);
        return;
    }
    _readySequence = StartRoutine(_CoroutineReadySequence(byPlayer));
}

void VQPfBlenderMachineLeverButton::SetLeverActionNotReady(bool turnOffOutline, bool byPlayer) {
    VQPfBeverageMachineLeverBase::SetLeverActionNotReady(turnOffOutline, byPlayer);
}

void VQPfBlenderMachineLeverButton::Cleanup() {
    VQPfInteractableObjectBase::Cleanup();
    _isIngredientReady = false;
    // Stopping the routine keeps its remaining events from firing after the button has been reset.
    if (_readySequence) StopRoutine(_readySequence);
    _readySequence = {};
}

std::string VQPfBlenderMachineLeverButton::GetDescriptionWhatToDo() {
    return _CountedWhatToDo(VQTutorialID::TutorialID::LeverBlenderButton,
                            VQLocaleHandler::WhatToDoLeverSmoothieButton);
}

void VQPfBlenderMachineLeverButton::TryToShowTutorialHandForClick() {
    _TryToShowHandHint(VQTutorialID::TutorialID::LeverBlenderButton_UIHand);
}

bool VQPfBlenderMachineLeverButton::IsIngredientReadySequenceRunning() const {
    return _readySequence.IsRunning();
}

void VQPfBlenderMachineLeverButton::_FireCompleteEvent(bool byPlayer) {
    OnIngredientReadyComplete(this, byPlayer);
}

eng::Routine VQPfBlenderMachineLeverButton::_CoroutineReadySequence(bool byPlayer) {
    if (_isIngredientReady) {
        _readySequence = {};
        co_return;
    }
    // Set before the first wait, so the step counts as taken from the moment it begins.
    _isIngredientReady = true;
    // A stage without a listener is skipped together with its waits. With every listener set and
    // the default timings, the lid opens from 0.25 to 0.75 seconds, pieces drop from 1.0 to 2.0,
    // the lid closes from 2.45 to 2.95, and completion follows.
    if (OnIngredientReadyStart) {
        if (_delayOpenLid > 0.f) co_await eng::WaitForSeconds{_delayOpenLid};
        OnIngredientReadyStart(this, _durationOpenLid, byPlayer);
        if (_durationOpenLid > 0.f) co_await eng::WaitForSeconds{_durationOpenLid};
    }
    if (OnIngredientReadyDoing) {
        if (_delayDropIngredients > 0.f) co_await eng::WaitForSeconds{_delayDropIngredients};
        OnIngredientReadyDoing(this, _durationDropIngredients, byPlayer);
        if (_durationDropIngredients > 0.f) co_await eng::WaitForSeconds{_durationDropIngredients};
    }
    co_await eng::WaitForSeconds{kPauseAfterDrop};
    if (OnIngredientReadyEnd) {
        if (_delayOpenLid > 0.f) co_await eng::WaitForSeconds{_delayOpenLid};
        OnIngredientReadyEnd(this, _durationOpenLid, byPlayer);
        if (_durationOpenLid > 0.f) co_await eng::WaitForSeconds{_durationOpenLid};
    }
    OnIngredientReadyComplete(this, byPlayer);
    // The handle is dropped after the completion event, so listeners run while it is still held.
    _readySequence = {};
}

}  // namespace cafe
