/*
 * Stores the tip and writes it as a formatted price; a missing text widget still leaves the amount
 * stored.
 */
#include "game/ui/banners/VQPfUITipBoxContents.h"

#include "game/core/helpers/AfxGlobal.h"

namespace cafe {

void VQPfUITipBoxContents::ShowDialog(float currentTip) {
    _currentTipAmount = currentTip;
    _UpdateUI();
}

void VQPfUITipBoxContents::_UpdateUI() {
    if (eng::Text* t = _textTipAmount.Get()) t->SetText(AfxGlobal::PriceToString(_currentTipAmount, false, true, true));
}

}  // namespace cafe
