/*
 * Gives a keypad key its face and passes its clicks on together with its type. Awake finds the
 * button and hooks the click; Start draws the face from _digitType.
 */
#include "game/ui/checkout/VQPfUICheckoutCardItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"
#include "game/ui/widgets/WidgetShow.h"

namespace cafe {

void VQPfUICheckoutCardItem::Awake() {
    // If one of these visuals is missing, the button is not looked up, so Button() stays null and
    // clicks are not passed on.
    if (!_textDigit || !_imgBackground || !_iconForBack || !_spriteBackgroundDigit || !_spriteBackgroundBack)
        return;
    _button = gameObject()->GetComponent<VQPfUISimpleButton>();
    if (VQPfUISimpleButton* b = _button.Get())
        b->OnButtonClicked = [this](VQPfUISimpleButton* clicked) { _OnClicked(clicked); };
}

void VQPfUICheckoutCardItem::Start() {
    const bool back = _digitType == ButtonType::Back;
    if (eng::Image* bg = _imgBackground.Get())
        bg->SetSprite(back ? _spriteBackgroundBack.Get() : _spriteBackgroundDigit.Get());
    if (eng::Text* label = _textDigit.Get()) {
        if (_digitType == ButtonType::Dot)
            label->SetText(".");
        else if (back)
            label->SetText("");
        else
            label->SetText(std::to_string(DigitOf(_digitType)));
    }
    // The back key shows this icon in place of a label, which was emptied above.
    WidgetShow::Set(_iconForBack.Get(), back);
}

void VQPfUICheckoutCardItem::_OnClicked(VQPfUISimpleButton* button) {
    OnDigitButtonClicked(_digitType, button);
}

}  // namespace cafe
