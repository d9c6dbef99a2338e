// Walk-in customer type 105: a violet jumper and teal trousers.
#include "content/characters/customer/CustomerBody.h"

namespace cafe::content {

// The look lives on the stack until CustomerBody::Build has returned the new object. Its colours
// equal the Customer5 row of kLooks, so a new shade belongs in both places.
eng::GameObject* BuildNPCCustomer5(eng::Transform* parent) {
    CustomerLook look;
    look.type = DescriptorElement::VQCustomerType::Customer5;
    look.itemType = VQObjectPoolItemType::VQPfNPCCustomer5;
    look.isFemale = false;
    look.shirt = {0.58f, 0.40f, 0.75f, 1};
    look.trousers = {0.18f, 0.32f, 0.30f, 1};
    look.skin = {0.88f, 0.70f, 0.56f, 1};
    look.hair = {0.45f, 0.45f, 0.48f, 1};
    return CustomerBody::Build(look, parent);
}

}  // namespace cafe::content
