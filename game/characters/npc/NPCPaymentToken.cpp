/*
 * Forwards calls to a customer's payment token, turning a null token into a no-op or a neutral
 * answer, so callers need no check of their own. The two hold-out methods chain the small ones
 * into a full presentation. The result sounds go through the audio manager and stay silent without
 * one.
 */
#include "game/characters/npc/NPCPaymentToken.h"

#include "engine/core/Transform.h"
#include "game/core/hub/AudioManager.h"
#include "game/core/hub/Managers.h"
#include "game/world/desks/VQPfPaymentMethod.h"

namespace cafe {

DescriptorElement::VQPaymentType NPCPaymentToken::GetMethod(const VQPfPaymentMethod* token) {
    return token ? token->GetPaymentMethod() : VQPaymentType::None;
}

void NPCPaymentToken::SetMethod(VQPfPaymentMethod* token, VQPaymentType type) {
    if (token) token->SetPaymentMethod(type);
}

void NPCPaymentToken::Show(VQPfPaymentMethod* token) {
    if (token) token->ShowPaymentMethod();
}

void NPCPaymentToken::Hide(VQPfPaymentMethod* token) {
    if (token) token->HidePaymentMethod();
}

void NPCPaymentToken::ShowOutline(VQPfPaymentMethod* token, bool show) {
    if (token) token->ShowOutline(show, true);
}

void NPCPaymentToken::SetInteractable(VQPfPaymentMethod* token, bool interactable) {
    if (token) token->SetInteractable(interactable);
}

bool NPCPaymentToken::IsTapped(const VQPfPaymentMethod* token) {
    return token && token->IsPaymentMethodTapped();
}

void NPCPaymentToken::ForceTap(VQPfPaymentMethod* token) {
    if (token) token->ForceTap();
}

// The type is set first, so the token is shown with its new method already in place. With tappable
// false it still appears outlined, but interaction is switched off.
void NPCPaymentToken::HoldOut(VQPfPaymentMethod* token, VQPaymentType type, bool tappable) {
    SetMethod(token, type);
    Show(token);
    ShowOutline(token, true);
    SetInteractable(token, tappable);
}

// Keeps the type from the earlier hold-out, resets the tap before showing, and always ends
// interactable.
void NPCPaymentToken::HoldOutAgain(VQPfPaymentMethod* token) {
    if (token) token->ResetTap();
    Show(token);
    ShowOutline(token, true);
    SetInteractable(token, true);
}

void NPCPaymentToken::Cleanup(VQPfPaymentMethod* token) {
    if (token) token->Cleanup();
}

// The token's parent transform stands for the hand; a null or unparented token falls back to
// holder, which may itself be null.
eng::Transform* NPCPaymentToken::HandOf(const VQPfPaymentMethod* token, eng::Transform* holder) {
    if (token) {
        if (eng::Transform* parent = token->transform()->parent()) return parent;
    }
    return holder;
}

void NPCPaymentToken::PlaySfxResult(bool success, bool female) {
    if (!Managers::HasInstance()) return;
    if (AudioManager* audio = Managers::Instance()->Audio())
        audio->PlaySfxCustomer_PaymentResult(success, female);
}

void NPCPaymentToken::PlaySfxResultWithJoy(bool female) {
    if (!Managers::HasInstance()) return;
    if (AudioManager* audio = Managers::Instance()->Audio())
        audio->PlaySfxCustomer_PaymentResultWithJoy(female);
}

}  // namespace cafe
