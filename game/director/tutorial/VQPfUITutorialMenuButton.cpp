/*
 * Pops up an icon with a text, waits for a press, then flies the icon to a target position and
 * destroys the overlay. StartTutorial runs the pop-in as a routine, which enables the press at its
 * end. Update handles that press and starts the exit tweens, whose completion runs the callback.
 * _canTapToExit separates the two halves.
 */
#include "game/director/tutorial/VQPfUITutorialMenuButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/helpers/AfxGlobal.h"

namespace cafe {

void VQPfUITutorialMenuButton::Awake() {
    _VerifyAwake();
}

// Runs its setup once: a second pass would record the zero scale set here as the icon's original.
// It returns false, to be tried again, while a part is missing.
bool VQPfUITutorialMenuButton::_VerifyAwake() {
    if (_awakeVerified) return true;
    eng::Image* icon = _icon.Get();
    if (!_textDescription || !_textTapToContinue || !icon) return false;
    _awakeVerified = true;
    _originalIconScale = icon->transform()->localScale();
    icon->transform()->SetLocalScale(eng::Vector3{0});
    return true;
}

// The exit tween's completion captures this, so it must not outlive the component.
void VQPfUITutorialMenuButton::OnDestroy() {
    _KillIconTweens();
}

void VQPfUITutorialMenuButton::_KillIconTweens() {
    if (eng::Image* icon = _icon.Get()) eng::Tweens::Kill(icon->transform());
}

void VQPfUITutorialMenuButton::_ShowTapToContinue(bool show) {
    eng::Text* label = _textTapToContinue.Get();
    if (label && label->gameObject()->activeSelf() != show) label->gameObject()->SetActive(show);
}

void VQPfUITutorialMenuButton::SetDescription(std::string_view text) {
    if (eng::Text* label = _textDescription.Get()) label->SetText(text);
}

void VQPfUITutorialMenuButton::StartTutorial(eng::Vector3 posTarget, std::function<void()> onComplete) {
    // Resets the last run before the new routine starts, so an old callback or an early press
    // can't end the new run.
    _onExit = nullptr;
    _canTapToExit = false;
    _ShowTapToContinue(false);
    StopAllRoutines();
    StartRoutine(_CoroutineShowUp(posTarget, std::move(onComplete)));
}

eng::Routine VQPfUITutorialMenuButton::_CoroutineShowUp(eng::Vector3 posTarget, std::function<void()> onComplete) {
    _KillIconTweens();
    // Covers a start that comes before Awake has done the setup; the pop-in needs the recorded
    // scale.
    _VerifyAwake();
    _onExit = std::move(onComplete);
    _posTarget = posTarget;
    eng::Image* icon = _icon.Get();
    if (!icon) co_return;
    eng::Tweens::LocalScale(icon->transform(), _originalIconScale, _durationShowUp).SetEase(eng::Ease::OutBack);
    // Presses during the pop-in are not meant for the overlay yet.
    if (_durationShowUp > 0.f) co_await eng::WaitForSeconds{_durationShowUp + kExtraWait};
    _ShowTapToContinue(true);
    _canTapToExit = true;
}

void VQPfUITutorialMenuButton::Update() {
    if (!_canTapToExit || !AfxGlobal::InputSystem_WasPressed()) return;
    // Cleared first, so further presses during the flight don't restart the exit.
    _canTapToExit = false;
    _KillIconTweens();
    _ShowTapToContinue(false);
    eng::Image* icon = _icon.Get();
    if (!icon) return;
    eng::Transform* t = icon->transform();
    eng::Tweens::Move(t, _posTarget, _durationMove);
    // Both tweens last equally long, but this one starts kExtraWait later, so the exit hangs on it
    // and the move can finish first.
    eng::Tweens::LocalScale(t, eng::Vector3{1}, _durationMove).SetDelay(kExtraWait).OnComplete([this] {
        // Emptied before the call so it can't run twice; the callback may destroy the overlay
        // itself, hence the live check.
        auto onExit = std::move(_onExit);
        _onExit = nullptr;
        if (onExit) onExit();
        if (eng::IsAlive(this)) eng::Object::Destroy(gameObject());
    });
}

void VQPfUITutorialMenuButton::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    eng::Object::Destroy(gameObject());
}

}  // namespace cafe
