/*
 * Shows a card or a cash model for the chosen payment type and remembers whether it has been
 * tapped. The owner sets the type, shows the object and then polls the tap flag, since a tap calls
 * nobody back. The flag stays set until ResetTap or Cleanup clears it.
 */
#include "game/world/desks/VQPfPaymentMethod.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/hub/Managers.h"
#include "game/world/links/IVQInputHandler3DClick.h"

namespace cafe {

void VQPfPaymentMethod::SetPaymentMethod(VQPaymentType type) {
    _paymentType = type;
    _RefreshModels();
}

void VQPfPaymentMethod::_RefreshModels() {
    // Both roots are needed, because one is switched off as the other is switched on.
    if (!_rootCredit || !_rootCash) return;
    _rootCredit->gameObject()->SetActive(_paymentType == VQPaymentType::CreditCard);
    _rootCash->gameObject()->SetActive(_paymentType == VQPaymentType::Cash);
}

void VQPfPaymentMethod::ShowPaymentMethod() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void VQPfPaymentMethod::HidePaymentMethod() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

eng::Transform* VQPfPaymentMethod::GetTutorialHandPoint() const {
    return transform();
}

void VQPfPaymentMethod::_OnTapObject() {
    // Later taps are dropped while the flag is set, so the sound plays once per tap accepted.
    if (_isPaymentMethodClicked) return;
    if (Managers::HasInstance()) {
        if (AudioManager* audio = Managers::Instance()->Audio()) {
            if (_paymentType == VQPaymentType::CreditCard) audio->PlaySfxTapCardToBeginCheckout();
            if (_paymentType == VQPaymentType::Cash) audio->PlaySfxTapCashToBeginCheckout();
        }
    }
    // Set outside the audio checks, so a tap counts without any sound service.
    _isPaymentMethodClicked = true;
}

void VQPfPaymentMethod::Cleanup() {
    VQPfInteractableObjectBase::Cleanup();
    _isPaymentMethodClicked = false;
    // The type goes back to card before the refresh, so the models match it when the object is
    // next shown.
    _paymentType = VQPaymentType::CreditCard;
    _RefreshModels();
    HidePaymentMethod();
}

void VQPfPaymentMethod::EnableGravity(bool /*enable*/) {
    // The token stays in the hand: never simulated.
    VQPfInteractableObjectBase::EnableGravity(false);
}

void VQPfPaymentMethod::_OnAwake() {
    VQPfInteractableTappableObject::_OnAwake();
    _pivot = transform();
    if (!_rootCredit || !_rootCash || !_inputHandler3DClick) return;
    _RefreshModels();
    HidePaymentMethod();
}

}  // namespace cafe
