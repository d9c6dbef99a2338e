/*
 * Gives the bodiless customer's own transform as the payment method's parent hand.
 */
#include "game/characters/customer/VQPfNPCCustomerDummy.h"

#include "engine/core/GameObject.h"

namespace cafe {

eng::Transform* VQPfNPCCustomerDummy::GetParentHandOfPaymentMethod() {
    return transform();
}

}  // namespace cafe
