/*
 * Runs the screen as a short sequence of states. ShowScreen starts the scale-in and the text
 * effect, _OnTextShown opens the wait for a press, and Update turns that press into the panel's
 * flight. Presses before the text is complete are ignored because _status is still None.
 * _ProcessExit then runs the callback once and destroys the object.
 */
#include "game/ui/intro/VQPfUIInitialIntroductionTaskScreen.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/ui/widgets/WidgetShow.h"

namespace cafe {

void VQPfUIInitialIntroductionTaskScreen::Awake() {
    if (_rootUINextTask && _textEffectDescription && _rootTextTapToContinue)
        WidgetShow::Set(_rootTextTapToContinue.Get(), false);
}

void VQPfUIInitialIntroductionTaskScreen::ShowScreen(eng::Vector3 posUINextTask,
                                                     std::function<void()> onExit) {
    if (!VQLocaleHandler::HasInstance() || !onExit) {
        _ProcessExit();
        return;
    }
    _onExit = std::move(onExit);
    _posUINextTask = posUINextTask;
    _KillTweens();
    if (eng::RectTransform* t = _scaleObject.Get())
        eng::Tweens::LocalScale(t, eng::Vector3{1}, kDurationScale).From(eng::Vector3{0});
    const std::string text =
        VQLocaleHandler::Instance()->GetLocalizedString("TextTutorialTaskIntroductionDesc");
    // The text may finish after this object is gone, so the callback goes through a reference and
    // checks it instead of capturing this.
    eng::Ref<VQPfUIInitialIntroductionTaskScreen> self(this);
    auto shown = [self] {
        if (auto* s = self.Get()) s->_OnTextShown();
    };
    // Without a text effect the text counts as shown at once; otherwise the screen would never
    // accept a press.
    if (VQTextEffectShowUp* effect = _textEffectDescription.Get())
        effect->StartEffect(text, shown);
    else
        shown();
}

void VQPfUIInitialIntroductionTaskScreen::_OnTextShown() {
    // A repeated or late report must not pull the state back from InExit and accept a second
    // press.
    if (_status != _VQScreenStatus::None) return;
    _status = _VQScreenStatus::ReadyToTapToContinue;
    WidgetShow::Set(_rootTextTapToContinue.Get(), true);
}

void VQPfUIInitialIntroductionTaskScreen::Update() {
    if (_status != _VQScreenStatus::ReadyToTapToContinue || !AfxGlobal::InputSystem_WasPressed()) return;
    _status = _VQScreenStatus::InExit;
    WidgetShow::Set(_rootTextTapToContinue.Get(), false);
    // The scale-in can still be running if the text took less than its 0.75 seconds.
    _KillTweens();
    eng::RectTransform* panel = _rootUINextTask.Get();
    if (!panel) {
        // Without the panel there is nothing to fly; leaving at once keeps the director going.
        _ProcessExit();
        return;
    }
    eng::Ref<VQPfUIInitialIntroductionTaskScreen> self(this);
    eng::Tweens::Move(panel, _posUINextTask, _durationMove);
    // The exit hangs on this tween because it ends last: 0.05 of delay plus 1.0 of scaling gives
    // 1.05 seconds, just after the move ends at 1.0.
    eng::Tweens::LocalScale(panel, eng::Vector3{1}, _durationMove).SetDelay(kScaleDelay).OnComplete([self] {
        if (auto* s = self.Get()) s->_ProcessExit();
    });
}

void VQPfUIInitialIntroductionTaskScreen::_ProcessExit() {
    if (_exited) return;
    _exited = true;
    auto onExit = std::move(_onExit);
    _onExit = nullptr;
    if (onExit) onExit();
    DestroySelf(0, 0);
}

void VQPfUIInitialIntroductionTaskScreen::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    eng::Object::Destroy(gameObject());
}

void VQPfUIInitialIntroductionTaskScreen::_KillTweens() {
    if (eng::RectTransform* t = _scaleObject.Get()) eng::Tweens::Kill(t);
    if (eng::RectTransform* t = _rootUINextTask.Get()) eng::Tweens::Kill(t);
}

void VQPfUIInitialIntroductionTaskScreen::OnDestroy() {
    _KillTweens();
}

}  // namespace cafe
