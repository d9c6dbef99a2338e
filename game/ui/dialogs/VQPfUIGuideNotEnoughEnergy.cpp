/*
 * Asks a yes-or-no question and hands the answer to the caller's callback: true from the bank
 * button, false from either exit button. ShowDialogBox stores the callback, and each button leaves
 * through _ProcessExit, which answers and closes the dialog.
 */
#include "game/ui/dialogs/VQPfUIGuideNotEnoughEnergy.h"

#include "engine/core/GameObject.h"
#include "game/core/hub/Managers.h"

namespace cafe {

void VQPfUIGuideNotEnoughEnergy::Awake() {
    if (_HasFrame() && _btnMoveToBank) {
        _btnMoveToBank->OnButtonClicked = [this](VQPfUISimpleButton*) { _ProcessExit(true); };
        _wired = true;
    }
    if (VQPfUISimpleButton* exit = _btnExit.Get()) {
        exit->OnButtonClicked = [this](VQPfUISimpleButton*) { _ProcessExit(false); };
        if (VQPfUISimpleButton* border = _btnExitForBorder.Get())
            border->OnButtonClicked = [this](VQPfUISimpleButton*) { _ProcessExit(false); };
    }
}

void VQPfUIGuideNotEnoughEnergy::SetReasonText(const std::string& text) {
    if (eng::Text* reason = _textReason.Get()) reason->SetText(text);
}

void VQPfUIGuideNotEnoughEnergy::ShowDialogBox(bool pauseTimer, bool withEffect,
                                               std::function<void(bool)> onExit) {
    // With no callback there is no one to answer, so the dialog leaves before time is frozen or
    // anything is shown.
    if (!onExit) {
        DestroySelf(0, 0);
        return;
    }
    _NextSession();
    _OnExit = std::move(onExit);
    _PauseTime(pauseTimer);
    _ShowUI(true, withEffect);
}

void VQPfUIGuideNotEnoughEnergy::_ProcessExit(bool moveToBank) {
    _ExitWith(_OnExit, moveToBank);
}

void VQPfUIGuideNotEnoughEnergy::DestroySelf(float delay, float durationEffect) {
    if (Managers::HasInstance()) {
        VQPfUIDialogBase::DestroySelf(delay, durationEffect);
        return;
    }
    // Without the hub the object is destroyed instead of pooled, so the clean-up is called
    // directly to release frozen time first.
    _Cleanup();
    eng::Object::Destroy(gameObject());
}

void VQPfUIGuideNotEnoughEnergy::_Cleanup() {
    // The callback is dropped without being called, so a dialog taken back without a press gives
    // no answer.
    _OnExit = nullptr;
    VQPfUIDialogBase::_Cleanup();
}

}  // namespace cafe
