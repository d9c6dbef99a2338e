#pragma once
// The walk-in customers' shared body: a capsule person in its own colours, with hands, tray and
// eating points, a card-or-cash token, a navigation agent, the customer tree and two animators
// (body and arms) driven through the customer's animator bridge.
#include <span>

#include "engine/core/Math.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace cafe {
class VQPfPaymentMethod;
}

namespace cafe::content {

struct CustomerLook {
    DescriptorElement::VQCustomerType type = DescriptorElement::VQCustomerType::Customer1;
    VQObjectPoolItemType itemType = VQObjectPoolItemType::VQPfNPCCustomer1;
    bool isFemale = false;
    eng::Color shirt{0.8f, 0.3f, 0.3f, 1};
    eng::Color trousers{0.2f, 0.25f, 0.4f, 1};
    eng::Color skin{0.93f, 0.78f, 0.65f, 1};
    eng::Color hair{0.25f, 0.17f, 0.1f, 1};
};

class CustomerBody {
public:
    static eng::GameObject* Build(const CustomerLook& look, eng::Transform* parent);
    // The card-or-cash token held out at payment, under a hand.
    static cafe::VQPfPaymentMethod* BuildToken(eng::Transform* hand);
};

// The six walk-in looks in customer-type order; each is registered as its own template.
std::span<const CustomerLook> CustomerLooks();

}  // namespace cafe::content
