#pragma once
// The payment token a walk-in customer or a drive-through driver holds out, and the holder's voice
// on the payment: the same steps whoever holds it. Every step does nothing without a token.
#include "game/data/vocabulary/DescriptorElement.h"

namespace eng {
class Transform;
}

namespace cafe {

class VQPfPaymentMethod;

class NPCPaymentToken {
public:
    using VQPaymentType = DescriptorElement::VQPaymentType;

    static VQPaymentType GetMethod(const VQPfPaymentMethod* token);
    static void SetMethod(VQPfPaymentMethod* token, VQPaymentType type);
    static void Show(VQPfPaymentMethod* token);
    static void Hide(VQPfPaymentMethod* token);
    static void ShowOutline(VQPfPaymentMethod* token, bool show);
    static void SetInteractable(VQPfPaymentMethod* token, bool interactable);
    static bool IsTapped(const VQPfPaymentMethod* token);
    static void ForceTap(VQPfPaymentMethod* token);
    // Passed over the counter: the method shown, outlined, tappable only when the player asked.
    static void HoldOut(VQPfPaymentMethod* token, VQPaymentType type, bool tappable);
    // Held out again, untapped, outlined and tappable (a checkout screen closed unpaid).
    static void HoldOutAgain(VQPfPaymentMethod* token);
    static void Cleanup(VQPfPaymentMethod* token);
    // The hand holding the token: its parent, or `holder` without a token or a parent.
    static eng::Transform* HandOf(const VQPfPaymentMethod* token, eng::Transform* holder);

    static void PlaySfxResult(bool success, bool female);
    static void PlaySfxResultWithJoy(bool female);
};

}  // namespace cafe
