#include "game/world/desks/VQPfPosDevice.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfPosDevice::_OnAwake() {}

void VQPfPosDevice::_OnStart() {}

void VQPfPosDevice::_OnDestroy() {}

void VQPfPosDevice::Cleanup() {}

void VQPfPosDevice::SetPaymentMethod(VQPaymentType paymentType, float totalPrice, float cashReceived,
                                     eng::Transform* parentOfPayment) {}

void VQPfPosDevice::SetPaymentCashGiving(float cashGiving) {}

void VQPfPosDevice::NotifyPaymentCorrect(bool isByPlayer) {}

void VQPfPosDevice::NotifyCustomerLeave() {}

void VQPfPosDevice::ShowMoneyGuide_Total(bool bShow) {}

void VQPfPosDevice::ShowMoneyGuide_Change(bool bShow) {}

auto VQPfPosDevice::GetMoneyGuidePoint_Total() -> eng::Transform* {
    return {};
}

auto VQPfPosDevice::GetMoneyGuidePoint_Change() -> eng::Transform* {
    return {};
}

void VQPfPosDevice::_RefreshTexts() {}

void VQPfPosDevice::_ShowMoneyGuide(eng::SpriteRenderer* guide, bool bShow) {}

void VQPfPosDevice::_StopFlicker() {}

}  // namespace cafe
