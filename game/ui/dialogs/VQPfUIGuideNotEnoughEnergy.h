/*
 * Declares a dialog whose reason text is set through SetReasonText, apart from ShowDialogBox,
 * which takes the pause flag, the effect flag and a callback with a single bool. Two exit buttons
 * and a bank button sit beside the text, each reachable through a getter that returns the pointer
 * held in its reference.
 */
#pragma once
// The not-enough-energy guide (40123): the reason and a way to the order app's bank page.
#include <functional>
#include <string>

#include "engine/ui/Text.h"
#include "game/characters/links/IVQPfUIGuideNotEnoughEnergy.h"
#include "game/ui/dialogs/VQPfUIDialogBase.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQPfUIGuideNotEnoughEnergy : public VQPfUIDialogBase, public IVQPfUIGuideNotEnoughEnergy {
    ENG_DESIGNER_ACCESS;

public:
    void SetReasonText(const std::string& text) override;
    void ShowDialogBox(bool pauseTimer, bool withEffect, std::function<void(bool)> onExit) override;
    void DestroySelf(float delay, float durationEffect) override;
    VQPfUISimpleButton* ButtonExit() const { return _btnExit.Get(); }
    VQPfUISimpleButton* ButtonExitForBorder() const { return _btnExitForBorder.Get(); }
    VQPfUISimpleButton* ButtonMoveToBank() const { return _btnMoveToBank.Get(); }
    eng::Text* TextReason() const { return _textReason.Get(); }

protected:
    void Awake() override;
    void _Cleanup() override;

private:
    // moveToBank tells the bank button's exit apart from a plain one.
    void _ProcessExit(bool moveToBank);

    eng::Ref<VQPfUISimpleButton> _btnExit;
    eng::Ref<VQPfUISimpleButton> _btnExitForBorder;
    eng::Ref<VQPfUISimpleButton> _btnMoveToBank;
    eng::Ref<eng::Text> _textReason;
    std::function<void(bool)> _OnExit;
};

}  // namespace cafe
