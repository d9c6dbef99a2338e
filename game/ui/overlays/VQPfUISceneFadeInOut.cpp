/*
 * Runs a two-step colour change on one image, to _colFadeIn and then back to _colFadeOut.
 * StartEffect starts the routine _Run, which sleeps through each tween and, when asked, gives the
 * object up through DestroySelf. _showing is raised while the routine works and blocks a second
 * start.
 */
#include "game/ui/overlays/VQPfUISceneFadeInOut.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/hub/Managers.h"

namespace cafe {

void VQPfUISceneFadeInOut::Awake() {
    if (eng::Image* img = _imgFade.Get()) img->SetColor(_colFadeOut);
}

void VQPfUISceneFadeInOut::OnDestroy() {
    if (eng::Image* img = _imgFade.Get()) eng::Tweens::Kill(img);
}

void VQPfUISceneFadeInOut::StartEffect(bool autoDestroy) {
    if (_showing) return;
    eng::Image* img = _imgFade.Get();
    if (!img) return;
    eng::Tweens::Kill(img);
    StartRoutine(_Run(autoDestroy));
}

eng::Routine VQPfUISceneFadeInOut::_Run(bool autoDestroy) {
    // The image is fetched from the Ref again after a wait, since it may be destroyed while the
    // routine sleeps.
    eng::Ref<eng::Image> img = _imgFade;
    if (!img) co_return;
    _showing = true;
    // A zero duration sets the colour at once; with the default durations of 0 and 1 the screen is
    // covered immediately and clears over one second.
    if (_durationFadeIn > 0) {
        eng::Tweens::ColorTo(img.Get(), _colFadeIn, _durationFadeIn).From(_colFadeOut).SetEase(_patterFadeIn);
        co_await eng::WaitForSeconds{_durationFadeIn};
    } else {
        img->SetColor(_colFadeIn);
    }
    if (_durationFadeOut > 0) {
        if (eng::Image* i = img.Get()) eng::Tweens::ColorTo(i, _colFadeOut, _durationFadeOut).SetEase(_patterFadeOut);
        co_await eng::WaitForSeconds{_durationFadeOut};
    } else if (eng::Image* i = img.Get()) {
        i->SetColor(_colFadeOut);
    }
    if (autoDestroy) {
        co_await eng::WaitForSeconds{kReturnDelay};
        _showing = false;
        DestroySelf(0, 0);
    } else {
        _showing = false;
    }
}

void VQPfUISceneFadeInOut::CleanupObjectPool() {
    // A stopped routine does not reach its own reset of _showing, so the flag is cleared here;
    // left true, it would block the next StartEffect.
    StopAllRoutines();
    _showing = false;
    if (eng::Image* img = _imgFade.Get()) {
        eng::Tweens::Kill(img);
        img->SetColor(_colFadeOut);
    }
}

void VQPfUISceneFadeInOut::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    _ReturnToPoolOrDestroy();
}

}  // namespace cafe
