/*
 * Gives the figure at the wheel its speech bubble, payment token and voice lines by forwarding to
 * shared helpers. NPCChatBubble works on the bubble reference and NPCPaymentToken on the token, so
 * this class mainly chooses which of its own fields to hand over. The car calls these methods in
 * place of its own customer versions, and Cleanup returns bubble and token to rest between visits.
 */
#include "game/characters/car/VQPfNPCCustomerCarDriver.h"

#include "engine/core/Transform.h"
#include "game/characters/anim/VQAnimCustomerCarDriver.h"
#include "game/characters/customer/VQPfChatDialogRecipe.h"
#include "game/characters/npc/NPCChatBubble.h"
#include "game/characters/npc/NPCPaymentToken.h"
#include "game/world/desks/VQPfPaymentMethod.h"

namespace cafe {

VQAnimCustomerCarDriver* VQPfNPCCustomerCarDriver::Anim() const {
    return _anim.Get();
}
VQPfPaymentMethod* VQPfNPCCustomerCarDriver::PaymentMethod() const {
    return _paymentMethod.Get();
}
VQPfChatDialogRecipe* VQPfNPCCustomerCarDriver::ChatDialogRecipe() const {
    return _chatDialogRecipe.Get();
}

// The result is only recorded, for AwakeVerified() to report; nothing is disabled when a reference
// is missing. The bubble reference is not required.
void VQPfNPCCustomerCarDriver::_VerifyOnAwake() {
    _awakeVerified = _pivot && _anim && _paymentMethod;
}

void VQPfNPCCustomerCarDriver::SetPosition(eng::Vector3 position) {
    transform()->SetPosition(position);
}

eng::Vector3 VQPfNPCCustomerCarDriver::GetPosition() const {
    return transform()->position();
}

void VQPfNPCCustomerCarDriver::SetLookAt(eng::Vector3 point) {
    transform()->LookAt(point);
}

void VQPfNPCCustomerCarDriver::ShowChatDialogRecipeWith(VQInteractableType::VQRecipeType recipe) {
    // Passing the object together with a member pointer lets the helper reach the
    // _chatDialogRecipe reference itself, not just the bubble it currently points to.
    NPCChatBubble::Show(this, &VQPfNPCCustomerCarDriver::_chatDialogRecipe, _localPosChatDialogRecipe,
                        NPCChatBubble::Placement::WorldEachShow, recipe);
}

void VQPfNPCCustomerCarDriver::ShowChatDialogEmotionWith(DescriptorElement::VQNPCEmotionType emotion) {
    // Uses the same reference and position as the recipe bubble, so the figure has a single bubble
    // slot for both.
    NPCChatBubble::Show(this, &VQPfNPCCustomerCarDriver::_chatDialogRecipe, _localPosChatDialogRecipe,
                        NPCChatBubble::Placement::WorldEachShow, emotion);
}

void VQPfNPCCustomerCarDriver::HideChatDialogRecipeWith() {
    NPCChatBubble::Hide(_chatDialogRecipe);
}

void VQPfNPCCustomerCarDriver::PaymentMethod_SetMethod(VQPaymentType type) {
    // The token pointer is handed on without a check, here and in the calls below, so a missing
    // token has to be dealt with in NPCPaymentToken.
    NPCPaymentToken::SetMethod(_paymentMethod.Get(), type);
}

DescriptorElement::VQPaymentType VQPfNPCCustomerCarDriver::PaymentMethod_GetMethod() const {
    return NPCPaymentToken::GetMethod(_paymentMethod.Get());
}

void VQPfNPCCustomerCarDriver::PaymentMethod_Show() {
    NPCPaymentToken::Show(_paymentMethod.Get());
}

void VQPfNPCCustomerCarDriver::PaymentMethod_Hide() {
    NPCPaymentToken::Hide(_paymentMethod.Get());
}

void VQPfNPCCustomerCarDriver::PaymentMethod_ShowOutline(bool show) {
    NPCPaymentToken::ShowOutline(_paymentMethod.Get(), show);
}

void VQPfNPCCustomerCarDriver::PaymentMethod_SetInteractable(bool interactable) {
    NPCPaymentToken::SetInteractable(_paymentMethod.Get(), interactable);
}

void VQPfNPCCustomerCarDriver::PaymentMethod_HoldOutAgain() {
    NPCPaymentToken::HoldOutAgain(_paymentMethod.Get());
}

bool VQPfNPCCustomerCarDriver::PaymentMethod_IsTapped() const {
    return NPCPaymentToken::IsTapped(_paymentMethod.Get());
}

// The car calls this both when it is cleaned up and when closing time interrupts a visit, so it
// has to work at any point of an order.
void VQPfNPCCustomerCarDriver::Cleanup() {
    HideChatDialogRecipeWith();
    NPCPaymentToken::Cleanup(_paymentMethod.Get());
}

void VQPfNPCCustomerCarDriver::PlaySfxPaymentResult(bool success) {
    // The voice depends on _isFemale alone, so no token is needed for it.
    NPCPaymentToken::PlaySfxResult(success, _isFemale);
}

void VQPfNPCCustomerCarDriver::PlaySfxPaymentResultWithJoy() {
    NPCPaymentToken::PlaySfxResultWithJoy(_isFemale);
}

eng::Transform* VQPfNPCCustomerCarDriver::GetParentHandOfPaymentMethod() const {
    // The figure's own transform is passed as the fallback for when there is no token to take a
    // parent from.
    return NPCPaymentToken::HandOf(_paymentMethod.Get(), transform());
}

}  // namespace cafe
