#pragma once
// What the cafe world needs of the player character.
namespace cafe {

class IVQPfCharacterPlayer {
public:
    virtual ~IVQPfCharacterPlayer() = default;

    // Sets the checkout state back to waiting for a customer.
    virtual void NotifyPaymentComplement() = 0;
};

}  // namespace cafe
