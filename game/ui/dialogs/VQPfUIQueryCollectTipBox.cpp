/*
 * Shows how much a tip box holds and its maximum, and reports through the callback whether the
 * player collected it. The collect button either finishes at once or asks the hub for a rewarded
 * ad, whose answer comes back through a lambda. That lambda checks the dialog and its session
 * before acting. The box itself isn't emptied here; the callback gets it together with the result.
 */
#include "game/ui/dialogs/VQPfUIQueryCollectTipBox.h"

#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/ADManagerBase.h"
#include "game/ui/dialogs/DialogServices.h"

namespace cafe {

void VQPfUIQueryCollectTipBox::Awake() {
    if (!_HasFrame() || !_btnCollectByAD) return;
    _btnCollectByAD->OnButtonClicked = [this](VQPfUISimpleButton* b) { _OnButtonCollectByAD(b); };
    _wired = true;
    // The exit buttons are optional, so the dialog already counts as wired; the border button is
    // hooked up only when _btnExit exists.
    if (!_btnExit) return;
    _btnExit->OnButtonClicked = [this](VQPfUISimpleButton* b) { _OnButtonExit(b); };
    if (VQPfUISimpleButton* border = _btnExitForBorder.Get())
        border->OnButtonClicked = [this](VQPfUISimpleButton* b) { _OnButtonExit(b); };
}

void VQPfUIQueryCollectTipBox::ShowDialogBox(float currentTip, float maxTip, VQPfTipBox* tipBox,
                                             bool pauseTimer, bool withEffect,
                                             std::function<void(bool, VQPfTipBox*)> onExit) {
    if (!onExit) {
        DestroySelf(0, 0);
        return;
    }
    _NextSession();
    _currentTip = currentTip;
    _maxTip = maxTip;
    _tipBox = tipBox;
    _OnExit = std::move(onExit);
    _PauseTime(pauseTimer);
    _UpdateUI();
    _ShowUI(true, withEffect);
}

void VQPfUIQueryCollectTipBox::_UpdateUI() {
    if (!VQLocaleHandler::HasInstance()) return;
    VQLocaleHandler* locale = VQLocaleHandler::Instance();
    // The colour tag wraps only the amount, so it shows yellow while the label keeps the text's
    // own colour.
    if (eng::Text* total = _textTotalTips.Get())
        total->SetText(locale->GetLocalizedString("TextTotalTip") + ": <#ffff00>" +
                       AfxGlobal::PriceToString(_currentTip, false, true, true) + "</color>");
    if (eng::Text* max = _textMaxTips.Get())
        max->SetText(locale->GetLocalizedString("TextMAX") + ": " +
                     AfxGlobal::PriceToString(_maxTip, false, true, true));
}

void VQPfUIQueryCollectTipBox::_OnButtonCollectByAD(VQPfUISimpleButton* /*button*/) {
    Managers* hub = DialogServices::Hub();
    if (!hub) return;
    // The tips are the player's own money: with no video ticket and no ad that could ever play,
    // the box empties at once rather than locking them away for good.
    ArchiveManager* archive = hub->Archive();
    ADManagerBase* ads = hub->AD();
    // A missing manager counts as having nothing to offer. With 0 tickets and no ad loaded the
    // exit is immediate; with 1 ticket, or an ad loaded, the request goes to the hub.
    if ((!archive || archive->Items().VideoTicket() <= 0) && (!ads || !ads->IsRewardLoaded())) {
        _ProcessExit(true);
        return;
    }
    eng::Ref<VQPfUIQueryCollectTipBox> self(this);
    const int session = _session;
    // With a video ticket the answer comes at once, inside this click.
    hub->ShowRewardADWrapper(
        VQRewardElement::VQRewardADType::CollectTipBox, {},
        [self, session](bool success, bool complete, VQRewardElement::VQRewardADType type,
                        const VQRewardValue&) {
            VQPfUIQueryCollectTipBox* dialog = self.Get();
            // Drops an answer that comes after the dialog is gone, shown anew or already cleaned
            // up.
            if (!dialog || dialog->_session != session || !dialog->_OnExit) return;
            // A failed or unfinished ad leaves the dialog open, so the player can try again or
            // exit.
            if (success && complete && type == VQRewardElement::VQRewardADType::CollectTipBox)
                dialog->_ProcessExit(true);
        });
}

void VQPfUIQueryCollectTipBox::_OnButtonExit(VQPfUISimpleButton* /*button*/) {
    _ProcessExit(false);
}

void VQPfUIQueryCollectTipBox::_ProcessExit(bool collected) {
    _ExitWith(_OnExit, collected, _tipBox.Get());
}

void VQPfUIQueryCollectTipBox::_Cleanup() {
    _currentTip = 0;
    _maxTip = 0;
    _tipBox = nullptr;
    _OnExit = nullptr;
    VQPfUIDialogBase::_Cleanup();
}

}  // namespace cafe
