#pragma once
// What the player needs of the bubble of the first card and cash checkouts: the payment icon, the
// hint, the amount line, and the POS point its line leads to.
#include <string_view>

namespace eng {
class Sprite;
class Transform;
}  // namespace eng

namespace cafe {

class IVQPfUITutorialCheckoutChatDialog {
public:
    virtual ~IVQPfUITutorialCheckoutChatDialog() = default;

    virtual void SetPaymentIcon(eng::Sprite* sprite) = 0;
    virtual void SetDescription(std::string_view text) = 0;
    virtual void SetPriceText(std::string_view text) = 0;
    // Null does nothing.
    virtual void ShowDialog(eng::Transform* destination) = 0;
};

}  // namespace cafe
