#include "game/characters/car/VQPfNPCCustomerCarDriver.h"

#include "engine/core/Transform.h"
#include "game/characters/anim/VQAnimCustomerCarDriver.h"
#include "game/characters/customer/VQPfChatDialogRecipe.h"
#include "game/core/hub/AudioManager.h"
#include "game/core/hub/Managers.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/world/desks/VQPfPaymentMethod.h"

namespace cafe {

namespace {
constexpr float kBubbleSeconds = 3.f;
}

VQAnimCustomerCarDriver* VQPfNPCCustomerCarDriver::Anim() const {
    return _anim.Get();
}
VQPfPaymentMethod* VQPfNPCCustomerCarDriver::PaymentMethod() const {
    return _paymentMethod.Get();
}
VQPfChatDialogRecipe* VQPfNPCCustomerCarDriver::ChatDialogRecipe() const {
    return _chatDialogRecipe.Get();
}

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

VQPfChatDialogRecipe* VQPfNPCCustomerCarDriver::_PopBubble() {
    if (!_chatDialogRecipe) {
        ObjectPoolManager* pool = Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
        auto* bubble = pool ? pool->PopupObject<VQPfChatDialogRecipe>(
                                  VQObjectPoolItemType::VQPfChatDialogRecipe, transform())
                            : nullptr;
        if (!bubble) return nullptr;
        _chatDialogRecipe = bubble;
    }
    // A world offset, so the bubble sits over the driver's window however the car is turned.
    _chatDialogRecipe->transform()->SetPosition(transform()->position() + _localPosChatDialogRecipe);
    return _chatDialogRecipe.Get();
}

void VQPfNPCCustomerCarDriver::ShowChatDialogRecipeWith(VQInteractableType::VQRecipeType recipe) {
    VQPfChatDialogRecipe* bubble = _PopBubble();
    if (!bubble) return;
    eng::Ref<VQPfNPCCustomerCarDriver> self(this);
    bubble->ShowChatDialogWith(
        recipe,
        [self] {
            if (auto* d = self.Get()) d->_chatDialogRecipe = nullptr;
        },
        kBubbleSeconds);
}

void VQPfNPCCustomerCarDriver::ShowChatDialogEmotionWith(DescriptorElement::VQNPCEmotionType emotion) {
    VQPfChatDialogRecipe* bubble = _PopBubble();
    if (!bubble) return;
    eng::Ref<VQPfNPCCustomerCarDriver> self(this);
    bubble->ShowChatDialogWith(
        emotion,
        [self] {
            if (auto* d = self.Get()) d->_chatDialogRecipe = nullptr;
        },
        kBubbleSeconds);
}

void VQPfNPCCustomerCarDriver::HideChatDialogRecipeWith() {
    if (auto* bubble = _chatDialogRecipe.Get()) bubble->DestroySelf(0, 0);
    _chatDialogRecipe = nullptr;
}

void VQPfNPCCustomerCarDriver::PaymentMethod_SetMethod(VQPaymentType type) {
    if (auto* token = _paymentMethod.Get()) token->SetPaymentMethod(type);
}

DescriptorElement::VQPaymentType VQPfNPCCustomerCarDriver::PaymentMethod_GetMethod() const {
    auto* token = _paymentMethod.Get();
    return token ? token->GetPaymentMethod() : VQPaymentType::None;
}

void VQPfNPCCustomerCarDriver::PaymentMethod_Show() {
    if (auto* token = _paymentMethod.Get()) token->ShowPaymentMethod();
}

void VQPfNPCCustomerCarDriver::PaymentMethod_Hide() {
    if (auto* token = _paymentMethod.Get()) token->HidePaymentMethod();
}

void VQPfNPCCustomerCarDriver::PaymentMethod_ShowOutline(bool show) {
    if (auto* token = _paymentMethod.Get()) token->ShowOutline(show, true);
}

void VQPfNPCCustomerCarDriver::PaymentMethod_SetInteractable(bool interactable) {
    if (auto* token = _paymentMethod.Get()) token->SetInteractable(interactable);
}

void VQPfNPCCustomerCarDriver::PaymentMethod_HoldOutAgain() {
    if (auto* token = _paymentMethod.Get()) token->ResetTap();
    PaymentMethod_Show();
    PaymentMethod_ShowOutline(true);
    PaymentMethod_SetInteractable(true);
}

bool VQPfNPCCustomerCarDriver::PaymentMethod_IsTapped() const {
    auto* token = _paymentMethod.Get();
    return token && token->IsPaymentMethodTapped();
}

void VQPfNPCCustomerCarDriver::Cleanup() {
    HideChatDialogRecipeWith();
    if (auto* token = _paymentMethod.Get()) token->Cleanup();
}

void VQPfNPCCustomerCarDriver::PlaySfxPaymentResult(bool success) {
    if (!Managers::HasInstance()) return;
    if (AudioManager* audio = Managers::Instance()->Audio())
        audio->PlaySfxCustomer_PaymentResult(success, _isFemale);
}

void VQPfNPCCustomerCarDriver::PlaySfxPaymentResultWithJoy() {
    if (!Managers::HasInstance()) return;
    if (AudioManager* audio = Managers::Instance()->Audio())
        audio->PlaySfxCustomer_PaymentResultWithJoy(_isFemale);
}

eng::Transform* VQPfNPCCustomerCarDriver::GetParentHandOfPaymentMethod() const {
    if (auto* token = _paymentMethod.Get()) {
        if (eng::Transform* parent = token->transform()->parent()) return parent;
    }
    return transform();
}

}  // namespace cafe
