/*
 * Compares a handle and the visit ID read at marking time, so a difference in either counts as a
 * change; marking null clears both and switches the comparison off.
 */
#include "game/characters/customer/VQCheckoutCustomerMark.h"

#include "game/world/links/IVQPfNPCCustomer.h"

namespace cafe {

void VQCheckoutCustomerMark::Mark(IVQPfNPCCustomer* customer) {
    _customer = customer;
    _visitID = customer ? customer->ID() : 0;
}

bool VQCheckoutCustomerMark::HasChanged(IVQPfNPCCustomer* current) const {
    if (!IsMarked()) return false;
    if (!current) return true;
    const eng::Ref<IVQPfNPCCustomer> now(current);
    return now.Id() != _customer.Id() || current->ID() != _visitID;
}

}  // namespace cafe
