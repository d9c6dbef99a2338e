// Walk-in customer type 102: a sky-blue top and cream trousers.
#include "content/characters/customer/CustomerBody.h"

namespace cafe::content {

// Fills a local look and returns what CustomerBody::Build makes of it under the given parent. The
// Customer2 row of kLooks holds equal values and has to follow any change.
eng::GameObject* BuildNPCCustomer2(eng::Transform* parent) {
    CustomerLook look;
    look.type = DescriptorElement::VQCustomerType::Customer2;
    look.itemType = VQObjectPoolItemType::VQPfNPCCustomer2;
    look.isFemale = true;
    look.shirt = {0.30f, 0.62f, 0.85f, 1};
    look.trousers = {0.90f, 0.88f, 0.82f, 1};
    look.skin = {0.80f, 0.60f, 0.45f, 1};
    look.hair = {0.10f, 0.08f, 0.07f, 1};
    return CustomerBody::Build(look, parent);
}

}  // namespace cafe::content
