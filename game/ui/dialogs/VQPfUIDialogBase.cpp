/*
 * Shows and hides a dialog's pivot, animates its panel and freezes game time on request. A show
 * pairs _PauseTime with _ShowUI, and both the exit and the clean-up pass through _RestoreTime,
 * whose flag lets the saved scale be given back once per pause.
 */
#include "game/ui/dialogs/VQPfUIDialogBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace cafe {

void VQPfUIDialogBase::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    _ReturnToPoolOrDestroy();
}

bool VQPfUIDialogBase::IsShown() const {
    const eng::Transform* pivot = _pivot.Get();
    return pivot && pivot->gameObject()->activeInHierarchy() && gameObject()->activeInHierarchy();
}

void VQPfUIDialogBase::PopIn(eng::Transform* panel) {
    if (!panel) return;
    eng::Tweens::LocalScale(panel, eng::Vector3{1}, kPopInDuration)
        .From(eng::Vector3{0})
        .SetEase(eng::Ease::OutBack)
        .SetUpdate(true);
}

void VQPfUIDialogBase::_ShowUI(bool show, bool withEffect) {
    if (eng::Transform* pivot = _pivot.Get()) pivot->gameObject()->SetActive(show);
    eng::RectTransform* panel = _rootScale.Get();
    if (!panel) return;
    // An unfinished pop-in would go on changing the scale set below.
    eng::Tweens::Kill(panel);
    if (show && withEffect)
        PopIn(panel);
    else
        panel->SetLocalScale(eng::Vector3{1});
}

void VQPfUIDialogBase::_PauseTime(bool pauseTimer) {
    _pauseTimer = pauseTimer;
    if (!pauseTimer) return;
    _previousTimeScale = eng::Time::timeScale();
    eng::Time::SetTimeScale(0);
}

void VQPfUIDialogBase::_RestoreTime() {
    if (!_pauseTimer) return;
    // Cleared so that the clean-up after an exit does nothing here; otherwise it would overwrite a
    // time scale set by the exit callback in between.
    _pauseTimer = false;
    eng::Time::SetTimeScale(_previousTimeScale);
}

void VQPfUIDialogBase::_KillPanelTween() {
    if (eng::RectTransform* panel = _rootScale.Get()) eng::Tweens::Kill(panel);
}

void VQPfUIDialogBase::_Cleanup() {
    // Must come before the saved scale is reset to 1, or a game running at 0.5 would resume at 1.
    _RestoreTime();
    _KillPanelTween();
    _pauseTimer = false;
    _previousTimeScale = 1;
    ++_session;
    _ShowUI(false, false);
}

}  // namespace cafe
