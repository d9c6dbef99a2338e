/*
 * Shows a single button and passes its click on to the listeners of OnButtonCloseCafe. Showing the
 * panel also tries to put up a first-time tap hint on that button, which this class then has to
 * remove. The hint is taken down on the click, in _Cleanup and in OnDestroy, whichever comes
 * first.
 */
#include "game/ui/dialogs/VQPfUIQueryCloseCafe.h"

#include "engine/core/GameObject.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/data/vocabulary/VQTutorialID.h"
#include "game/director/tutorial/VQPfUITutorialTap.h"
#include "game/ui/dialogs/DialogServices.h"

namespace cafe {

VQPfUITutorialTap* VQPfUIQueryCloseCafe::TutorialTap() const {
    return dynamic_cast<VQPfUITutorialTap*>(_tutorialTap.Get());
}

void VQPfUIQueryCloseCafe::Awake() {
    if (!_HasFrame() || !_btnCloseCafe) return;
    _btnCloseCafe->OnButtonClicked = [this](VQPfUISimpleButton* b) { _OnButtonCloseCafe(b); };
    _wired = true;
}

void VQPfUIQueryCloseCafe::OnDestroy() {
    _TryToClearTutorialHandClick();
    VQPfUIDialogBase::OnDestroy();
}

void VQPfUIQueryCloseCafe::ShowDialogBox(bool /*pauseTimer*/, bool withEffect,
                                         std::function<void(IVQPfUIQueryCloseCafe*)> onExit) {
    // The cafe keeps running while the player decides: the pause flag is ignored, and the owner
    // hears the answer only through OnButtonCloseCafe.
    if (!onExit) {
        // onExit is only tested here: it is never stored or called.
        DestroySelf(0, 0);
        return;
    }
    _ShowUI(true, withEffect);
    _TryToShowTutorialHandClick();
}

void VQPfUIQueryCloseCafe::_OnButtonCloseCafe(VQPfUISimpleButton* /*button*/) {
    _TryToClearTutorialHandClick();
    _onButtonCloseCafe();
}

void VQPfUIQueryCloseCafe::_TryToShowTutorialHandClick() {
    // One hint at a time: a second ShowDialogBox keeps the one already up.
    if (_tutorialTap) return;
    if (VQPfUITutorialTap* tap = DialogServices::ShowFirstTimeTapHint(
            _btnCloseCafe.Get(), int(VQTutorialID::TutorialID::CloseCafe_CloseButton), false, kTutorialTapSortOrder))
        _tutorialTap = tap;
}

// Can be called repeatedly: with no hint up there is nothing to destroy, and the reset reference
// lets a later showing make a new one.
void VQPfUIQueryCloseCafe::_TryToClearTutorialHandClick() {
    if (eng::Component* tap = _tutorialTap.Get()) eng::Object::Destroy(tap->gameObject());
    _tutorialTap = nullptr;
}

void VQPfUIQueryCloseCafe::_Cleanup() {
    _onButtonCloseCafe.Clear();
    _TryToClearTutorialHandClick();
    VQPfUIDialogBase::_Cleanup();
}

}  // namespace cafe
