/*
 * Declares a keypad key and the mapping between key types and digits that the keypad uses both to
 * read input and to build its tutorial order.
 */
#pragma once
// One key of the card keypad: a digit, the point or back-space, drawn on its own face.
#include <cstdint>

#include "engine/core/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/util/SceneBehaviourProperty.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQPfUICheckoutCardItem : public SceneBehaviourProperty {
    ENG_DESIGNER_ACCESS;

public:
    // Digit keys have the value of their digit, so a plain cast converts either way. Back and Dot
    // are negative, which keeps them out of IsDigit.
    enum class VQPfUICheckoutCardItemButonType : int32_t {
        Digit0 = 0,
        Digit1 = 1,
        Digit2 = 2,
        Digit3 = 3,
        Digit4 = 4,
        Digit5 = 5,
        Digit6 = 6,
        Digit7 = 7,
        Digit8 = 8,
        Digit9 = 9,
        Back = -1,
        Dot = -2,
    };
    using ButtonType = VQPfUICheckoutCardItemButonType;

    static bool IsDigit(ButtonType type) { return int32_t(type) >= 0 && int32_t(type) <= 9; }
    // Meaningful only after IsDigit: Back would give -1.
    static int DigitOf(ButtonType type) { return int(type); }
    // Does no range check, so the caller must pass 0 to 9.
    static ButtonType KeyOfDigit(int digit) { return ButtonType(digit); }

    eng::Callback<ButtonType, VQPfUISimpleButton*> OnDigitButtonClicked;

    ButtonType DigitType() const { return _digitType; }
    VQPfUISimpleButton* Button() const { return _button.Get(); }
    virtual void Cleanup() {}

protected:
    void Awake() override;
    void Start() override;

private:
    void _OnClicked(VQPfUISimpleButton* button);

    // Must differ between the keys of one keypad, since a repeated type stops the keypad's wiring.
    ButtonType _digitType = ButtonType::Digit0;
    eng::Ref<eng::Text> _textDigit;
    eng::Ref<eng::Image> _imgBackground;
    eng::Ref<eng::Image> _iconForBack;
    eng::Ref<eng::Sprite> _spriteBackgroundDigit;
    eng::Ref<eng::Sprite> _spriteBackgroundBack;
    eng::Ref<VQPfUISimpleButton> _button;
};

}  // namespace cafe
