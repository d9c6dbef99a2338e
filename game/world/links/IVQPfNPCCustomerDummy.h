#pragma once
// The delivery desk's own customer: hooks for looks, chat and payment display do nothing.
#include "game/world/links/IVQPfNPCCustomer.h"

namespace cafe {

class IVQPfNPCCustomerDummy : public virtual IVQPfNPCCustomer {
public:
    // Clears orders, drink index, completion marks, payment flag and tips.
    virtual void Cleanup() = 0;
};

}  // namespace cafe
