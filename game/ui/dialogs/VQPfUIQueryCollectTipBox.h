/*
 * Declares a dialog that takes two amounts and a box, and answers with a bool and that same box.
 * ShowDialogBox stores the values that _UpdateUI turns into text, and the clicks that close the
 * dialog go through _ProcessExit. The stored values last until the next showing or _Cleanup.
 */
#pragma once
// Offers to empty a tip box (40121): through a rewarded ad where one can play, else at once.
#include <functional>

#include "engine/ui/Text.h"
#include "game/characters/links/IVQPfUIQueryCollectTipBox.h"
#include "game/ui/dialogs/VQPfUIDialogBase.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"
#include "game/world/desks/VQPfTipBox.h"

namespace cafe {

class VQPfUIQueryCollectTipBox : public VQPfUIDialogBase, public IVQPfUIQueryCollectTipBox {
    ENG_DESIGNER_ACCESS;

public:
    void ShowDialogBox(float currentTip, float maxTip, VQPfTipBox* tipBox, bool pauseTimer, bool withEffect,
                       std::function<void(bool, VQPfTipBox*)> onExit) override;
    void DestroySelf(float delay, float durationEffect) override {
        VQPfUIDialogBase::DestroySelf(delay, durationEffect);
    }
    VQPfUISimpleButton* ButtonCollectByAD() const { return _btnCollectByAD.Get(); }
    VQPfUISimpleButton* ButtonExit() const { return _btnExit.Get(); }
    VQPfUISimpleButton* ButtonExitForBorder() const { return _btnExitForBorder.Get(); }
    eng::Text* TextTotalTips() const { return _textTotalTips.Get(); }
    eng::Text* TextMaxTips() const { return _textMaxTips.Get(); }

protected:
    void Awake() override;
    void _Cleanup() override;

private:
    void _UpdateUI();
    void _OnButtonCollectByAD(VQPfUISimpleButton* button);
    void _OnButtonExit(VQPfUISimpleButton* button);
    // collected is true both after a completed ad and when the box is released without one.
    void _ProcessExit(bool collected);

    eng::Ref<VQPfUISimpleButton> _btnCollectByAD;
    eng::Ref<VQPfUISimpleButton> _btnExit;
    eng::Ref<VQPfUISimpleButton> _btnExitForBorder;
    eng::Ref<eng::Text> _textTotalTips;
    eng::Ref<eng::Text> _textMaxTips;
    // Receives the collected flag and the box; an empty callback also tells a late ad answer that
    // nobody is waiting.
    std::function<void(bool, VQPfTipBox*)> _OnExit;
    float _currentTip = 0;
    float _maxTip = 0;
    // The box given to ShowDialogBox, handed back at exit and reset in _Cleanup.
    eng::Ref<VQPfTipBox> _tipBox;
};

}  // namespace cafe
