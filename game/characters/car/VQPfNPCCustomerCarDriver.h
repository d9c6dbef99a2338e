#pragma once
// The figure at a drive-through car's wheel: it holds out the payment token to the server, speaks
// the payment voice lines, shows its own bubble and runs the driver's animations.
#include "engine/core/Math.h"
#include "game/core/util/SceneBehaviourProperty.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class VQAnimCustomerCarDriver;
class VQPfChatDialogRecipe;
class VQPfPaymentMethod;

class VQPfNPCCustomerCarDriver : public SceneBehaviourProperty {
    ENG_DESIGNER_ACCESS;

public:
    using VQPaymentType = DescriptorElement::VQPaymentType;

    VQAnimCustomerCarDriver* Anim() const;
    bool IsFemale() const { return _isFemale; }
    VQPfPaymentMethod* PaymentMethod() const;
    VQPfChatDialogRecipe* ChatDialogRecipe() const;
    bool AwakeVerified() const { return _awakeVerified; }

    // --- Virtual operations, in slot order ---
    virtual void _VerifyOnAwake();
    void SetPosition(eng::Vector3 position) override;
    virtual eng::Vector3 GetPosition() const;
    virtual void SetLookAt(eng::Vector3 point);
    virtual void ShowChatDialogRecipeWith(VQInteractableType::VQRecipeType recipe);
    virtual void ShowChatDialogEmotionWith(DescriptorElement::VQNPCEmotionType emotion);
    virtual void HideChatDialogRecipeWith();
    virtual void PaymentMethod_SetMethod(VQPaymentType type);
    virtual VQPaymentType PaymentMethod_GetMethod() const;
    virtual void PaymentMethod_Show();
    virtual void PaymentMethod_Hide();
    virtual void PaymentMethod_ShowOutline(bool show);
    virtual void PaymentMethod_SetInteractable(bool interactable);
    virtual bool PaymentMethod_IsTapped() const;
    virtual void PaymentMethod_HoldOutAgain();

    // Bubble hidden and token cleaned.
    void Cleanup();
    void PlaySfxPaymentResult(bool success);
    void PlaySfxPaymentResultWithJoy();
    // The token's parent, or the driver itself without a token.
    eng::Transform* GetParentHandOfPaymentMethod() const;

protected:
    void Awake() override { _VerifyOnAwake(); }

private:
    eng::Ref<eng::Transform> _pivot;
    eng::Ref<VQAnimCustomerCarDriver> _anim;
    bool _isFemale = false;
    eng::Vector3 _localPosChatDialogRecipe{0.3f, 1.4f, 0.f};
    eng::Ref<VQPfPaymentMethod> _paymentMethod;
    eng::Ref<VQPfChatDialogRecipe> _chatDialogRecipe;
    bool _awakeVerified = false;
};

}  // namespace cafe
