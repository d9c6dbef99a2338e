// Walk-in customer type 103: a green shirt and brown trousers.
#include "content/characters/customer/CustomerBody.h"

namespace cafe::content {

// type and itemType are set one by one, so a copy of this function must change both. The colours
// repeat the Customer3 row of kLooks; keep the two equal.
eng::GameObject* BuildNPCCustomer3(eng::Transform* parent) {
    CustomerLook look;
    look.type = DescriptorElement::VQCustomerType::Customer3;
    look.itemType = VQObjectPoolItemType::VQPfNPCCustomer3;
    look.isFemale = false;
    look.shirt = {0.35f, 0.70f, 0.38f, 1};
    look.trousers = {0.35f, 0.28f, 0.22f, 1};
    look.skin = {0.62f, 0.44f, 0.32f, 1};
    look.hair = {0.05f, 0.05f, 0.05f, 1};
    return CustomerBody::Build(look, parent);
}

}  // namespace cafe::content
