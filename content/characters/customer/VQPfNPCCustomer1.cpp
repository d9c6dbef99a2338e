// Walk-in customer type 101: a red jumper and navy trousers.
#include "content/characters/customer/CustomerBody.h"

namespace cafe::content {

// The shape comes from CustomerBody::Build; this function just fills in the look. The same colours
// stand in the Customer1 row of kLooks, so change both together.
eng::GameObject* BuildNPCCustomer1(eng::Transform* parent) {
    CustomerLook look;
    look.type = DescriptorElement::VQCustomerType::Customer1;
    look.itemType = VQObjectPoolItemType::VQPfNPCCustomer1;
    look.isFemale = false;
    look.shirt = {0.85f, 0.32f, 0.30f, 1};
    look.trousers = {0.22f, 0.26f, 0.42f, 1};
    look.skin = {0.94f, 0.80f, 0.67f, 1};
    look.hair = {0.24f, 0.16f, 0.10f, 1};
    return CustomerBody::Build(look, parent);
}

}  // namespace cafe::content
