/*
 * Runs a modal question from show to answer: ShowDialogBox sets up the buttons, stores the
 * callback, optionally stops game time and makes the pivot visible. A click reads the answer from
 * the button, gives time back, calls the callback once and sends the box back through DestroySelf.
 * CleanupObjectPool resets texts, callback, scale and time state so the next user of the pooled
 * object starts fresh.
 */
#include "game/template/dialogs/VQPfUIConfirmDialogBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/helpers/Define.h"

namespace cafe {

void VQPfUIConfirmDialogBox::Awake() {
    // All six parts must be assigned; if one is missing, _wired stays false and ShowDialogBox
    // shows nothing.
    if (!_pivot || !_rootScale || !_textTitle || !_textDescription || !_btnOK || !_btnCancel) return;
    _btnOK->OnButtonClicked = [this](VQPfUISimpleButton* b) { _OnButtonClicked(b); };
    _btnCancel->OnButtonClicked = [this](VQPfUISimpleButton* b) { _OnButtonClicked(b); };
    _wired = true;
}

void VQPfUIConfirmDialogBox::OnDestroy() { _KillTweens(); }

void VQPfUIConfirmDialogBox::ShowDialogBox(VQButtonStyle buttonStyle, bool pauseTimer, bool withEffect,
                                           ExitCallback onExit) {
    // A box without a callback could not report an answer, so it is given back at once, before the
    // style or the time scale is touched.
    if (!onExit) {
        DestroySelf(0, 0);
        return;
    }
    if (!_wired) return;
    _ApplyButtonStyle(buttonStyle);
    _OnExit = std::move(onExit);
    _pauseTimer = pauseTimer;
    if (_pauseTimer) {
        // The current scale must be saved before it is set to 0, because the click handler
        // restores this value.
        _previousTimeScale = eng::Time::timeScale();
        eng::Time::SetTimeScale(0);
    }
    _ShowUI(true, withEffect);
}

void VQPfUIConfirmDialogBox::ShowDialogBox(const std::string& title, const std::string& message,
                                           VQButtonStyle buttonStyle, bool pauseTimer, bool withEffect,
                                           ExitCallback onExit) {
    // Skips the texts when there is no callback, as the call below then just returns the box.
    if (onExit) {
        SetTitle(title);
        SetDescription(message);
    }
    ShowDialogBox(buttonStyle, pauseTimer, withEffect, std::move(onExit));
}

void VQPfUIConfirmDialogBox::SetTitle(const std::string& text) {
    if (eng::Text* t = _textTitle.Get()) t->SetText(text);
}

void VQPfUIConfirmDialogBox::SetDescription(const std::string& text) {
    if (eng::Text* t = _textDescription.Get()) t->SetText(text);
}

void VQPfUIConfirmDialogBox::_ApplyButtonStyle(VQButtonStyle style) {
    VQPfUISimpleButton* ok = _btnOK.Get();
    VQPfUISimpleButton* cancel = _btnCancel.Get();
    if (!ok || !cancel) return;
    switch (style) {
        case VQButtonStyle::Button_OK:
            ok->ShowObject(true, false);
            ok->SetMainTitle(Define::TextButtonCaptionOK);
            // _OnButtonClicked casts this number back to a VQButtonValue, so the style decides
            // what a click means: the same button answers 0 for OK here and 2 for Yes under
            // Button_YesNo.
            ok->CustomDataInt = int(VQButtonValue::IDOK);
            cancel->ShowObject(false, false);
            break;
        case VQButtonStyle::Button_OKCancel:
            ok->ShowObject(true, false);
            ok->SetMainTitle(Define::TextButtonCaptionOK);
            ok->CustomDataInt = int(VQButtonValue::IDOK);
            cancel->ShowObject(true, false);
            cancel->SetMainTitle(Define::TextButtonCaptionCancel);
            cancel->CustomDataInt = int(VQButtonValue::IDCancel);
            break;
        case VQButtonStyle::Button_YesNo:
            ok->ShowObject(true, false);
            ok->SetMainTitle(Define::TextButtonCaptionYes);
            ok->CustomDataInt = int(VQButtonValue::IDYes);
            cancel->ShowObject(true, false);
            cancel->SetMainTitle(Define::TextButtonCaptionNo);
            cancel->CustomDataInt = int(VQButtonValue::IDNo);
            break;
        default:
            break;
    }
}

void VQPfUIConfirmDialogBox::_ShowUI(bool show, bool withEffect) {
    if (eng::Transform* pivot = _pivot.Get()) pivot->gameObject()->SetActive(show);
    eng::RectTransform* root = _rootScale.Get();
    if (!root) return;
    // Stops an earlier pop-in first, so it cannot go on changing the scale set below.
    eng::Tweens::Kill(root);
    if (show && withEffect) {
        // Real time, so the pop-in plays while game time is held at 0.
        eng::Tweens::LocalScale(root, eng::Vector3{1}, kPopInDuration)
            .From(eng::Vector3{0})
            .SetEase(eng::Ease::OutBack)
            .SetUpdate(true);
    } else {
        // Also runs on hiding, so a pop-in cut short does not leave the root partly scaled for the
        // next use.
        root->SetLocalScale(eng::Vector3{1});
    }
}

bool VQPfUIConfirmDialogBox::IsShown() const {
    const eng::Transform* pivot = _pivot.Get();
    return pivot && pivot->gameObject()->activeInHierarchy();
}

void VQPfUIConfirmDialogBox::_OnButtonClicked(VQPfUISimpleButton* button) {
    // _OnExit doubles as the guard against repeated clicks: it is empty once an answer has been
    // given.
    if (!_OnExit || !button) return;
    const auto value = VQButtonValue(button->CustomDataInt);
    // Time runs again before the callback, so code called from there sees the restored scale.
    if (_pauseTimer) eng::Time::SetTimeScale(_previousTimeScale);
    // The callback is moved to a local and the member cleared before the call, so a click arriving
    // during the callback is ignored. The explicit null is needed because a moved-from
    // std::function has an unspecified state.
    ExitCallback exit = std::move(_OnExit);
    _OnExit = nullptr;
    exit(value);
    DestroySelf(0, 0);
}

void VQPfUIConfirmDialogBox::CleanupObjectPool() {
    // Restores the saved scale once more, the same value the click gave back.
    if (_pauseTimer) eng::Time::SetTimeScale(_previousTimeScale);
    // Killing the tween before _ShowUI resets the scale leaves nothing running on the pooled
    // object.
    _KillTweens();
    _pauseTimer = false;
    _previousTimeScale = 1;
    _OnExit = nullptr;
    _ShowUI(false, false);
    SetTitle("");
    SetDescription("");
}

void VQPfUIConfirmDialogBox::DestroySelf(float /*delay*/, float /*durationEffect*/) { _ReturnToPoolOrDestroy(); }

void VQPfUIConfirmDialogBox::_KillTweens() {
    if (eng::RectTransform* root = _rootScale.Get()) eng::Tweens::Kill(root);
}

}  // namespace cafe
