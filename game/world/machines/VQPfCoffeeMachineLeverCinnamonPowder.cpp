/*
 * Runs the cinnamon shaker's action: tilt, a pause, a shake with the sprinkle effect during the
 * shared lever action, then the way back. The shake and its sound are for the player only; the
 * effect plays for staff too.
 */
#include "game/world/machines/VQPfCoffeeMachineLeverCinnamonPowder.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/Managers.h"

namespace cafe {

namespace {
constexpr float kWaitAfterTilt = 0.6f;
constexpr float kShakeDrop = 0.05f;
// Six legs of 1/12 s make a shake of 0.5 s. The even number of yoyo legs ends it at the height
// where it began.
constexpr float kShakeLeg = 1.f / 12.f;
constexpr int kShakeLegs = 6;
}  // namespace

std::string VQPfCoffeeMachineLeverCinnamonPowder::GetDescriptionWhatToDo() {
    return _CountedWhatToDo(VQTutorialID::TutorialID::LeverCinnamonPowder,
                            VQLocaleHandler::WhatToDoLeverCinnamonPowder);
}

void VQPfCoffeeMachineLeverCinnamonPowder::TryToShowTutorialHandForClick() {
    _TryToShowHandHint(VQTutorialID::TutorialID::LeverCinnamonPowder_UIHand);
}

eng::Routine VQPfCoffeeMachineLeverCinnamonPowder::StartLeverAction(float actionSpeed, bool isByPlayer,
                                                                    bool playSfx) {
    if (isByPlayer && playSfx) _PlaySfx(&AudioManager::PlaySfxLeverCinnamonPowderButtonClick);
    if (_TiltToPouringPoint()) {
        co_await eng::WaitForSeconds{_duration};
        // With the tilt's 0.5 s this makes 1.1 s before the pour.
        co_await eng::WaitForSeconds{kWaitAfterTilt};
    }
    if (isByPlayer) {
        _PlaySfx(&AudioManager::PlaySfxPowderSprinkle);
        // The shake runs alongside the pour itself.
        eng::Transform* t = transform();
        eng::Tweens::Kill(t);
        eng::Tweens::LocalMove(t, t->localPosition() - eng::Vector3{0.f, kShakeDrop, 0.f}, kShakeLeg)
            .SetLoops(kShakeLegs, eng::LoopType::Yoyo);
    }
    _PlayEffectAt(_posEffectPowder.Get(), VQObjectPoolItemType::VQPfEffectPowderSprinkle);
    co_await _BaseLeverAction(actionSpeed);
    _ReturnEffect(kEffectReturnDelay);
    // Also kills a shake that is still running, as both use the bottle's transform.
    _TiltBack();
}

}  // namespace cafe
