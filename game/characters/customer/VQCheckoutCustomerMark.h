#pragma once
// The customer a worker's checkout belongs to. A worker that finds another customer at the desk,
// or none, starts over, so nothing of one customer's checkout is carried to, or booked for, the
// next one. A pooled customer comes back with a new ID, which tells its visits apart.
#include <cstdint>

#include "engine/core/Object.h"

namespace cafe {

class IVQPfNPCCustomer;

class VQCheckoutCustomerMark {
public:
    // Remembers the customer; none forgets.
    void Mark(IVQPfNPCCustomer* customer);
    bool IsMarked() const { return _customer.Id() != eng::HandleId{}; }
    // A customer was marked and the desk's customer now is another one or none.
    bool HasChanged(IVQPfNPCCustomer* current) const;

private:
    eng::Ref<IVQPfNPCCustomer> _customer;
    uint64_t _visitID = 0;
};

}  // namespace cafe
