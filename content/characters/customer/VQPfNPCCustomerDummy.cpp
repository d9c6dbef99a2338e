// The delivery desk's customer: an empty object with hands, so its desk can run delivery orders
// through the ordinary checkout.
#include "game/characters/customer/VQPfNPCCustomerDummy.h"
#include "content/characters/customer/CustomerContent.h"
#include "content/characters/customer/CustomerDesigner.h"
#include "engine/core/GameObject.h"

namespace cafe::content {

VQPfNPCCustomerDummy* BuildNPCCustomerDummy(eng::Transform* desk) {
    auto* go = eng::GameObject::Create("VQPfNPCCustomerDummy", desk);
    auto* hands = go->AddComponent<VQPfNPCHandManager>();
    auto* dummy = go->AddComponent<VQPfNPCCustomerDummy>();
    eng::Designer<CustomerContentTag>::SetInventory(*dummy, hands);
    return dummy;
}

}  // namespace cafe::content
