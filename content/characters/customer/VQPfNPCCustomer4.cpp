// Walk-in customer type 104: a mustard top and charcoal trousers.
#include "content/characters/customer/CustomerBody.h"

namespace cafe::content {

// Differs from the other walk-in builders in the values of its look, not in its steps. Those
// values also stand in the Customer4 row of kLooks and must be edited there too.
eng::GameObject* BuildNPCCustomer4(eng::Transform* parent) {
    CustomerLook look;
    look.type = DescriptorElement::VQCustomerType::Customer4;
    look.itemType = VQObjectPoolItemType::VQPfNPCCustomer4;
    look.isFemale = true;
    look.shirt = {0.95f, 0.72f, 0.25f, 1};
    look.trousers = {0.25f, 0.25f, 0.30f, 1};
    look.skin = {0.96f, 0.84f, 0.74f, 1};
    look.hair = {0.85f, 0.62f, 0.30f, 1};
    return CustomerBody::Build(look, parent);
}

}  // namespace cafe::content
