// Walk-in customer type 106: a pink top and denim trousers.
#include "content/characters/customer/CustomerBody.h"

namespace cafe::content {

// Any change to the shape belongs in CustomerBody::Build, since this function decides the look
// alone. The Customer6 row of kLooks carries the same colours and must stay in step.
eng::GameObject* BuildNPCCustomer6(eng::Transform* parent) {
    CustomerLook look;
    look.type = DescriptorElement::VQCustomerType::Customer6;
    look.itemType = VQObjectPoolItemType::VQPfNPCCustomer6;
    look.isFemale = true;
    look.shirt = {0.95f, 0.55f, 0.62f, 1};
    look.trousers = {0.30f, 0.35f, 0.55f, 1};
    look.skin = {0.70f, 0.50f, 0.38f, 1};
    look.hair = {0.55f, 0.20f, 0.12f, 1};
    return CustomerBody::Build(look, parent);
}

}  // namespace cafe::content
