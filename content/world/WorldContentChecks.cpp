#include "content/world/WorldContentChecks.h"

#include "content/world/WorldDesigner.h"
#include "engine/core/GameObject.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerLightMap.h"

namespace cafe::content {

std::vector<std::string> CheckWorldHub(const VQGameManager* hub) {
    std::vector<std::string> out;
    if (!hub) return {"the cafe-world hub object is missing"};
    const std::string where = "cafe-world hub \"" + hub->gameObject()->name() + "\": ";
    auto missing = [&](const char* what) { out.push_back(where + what + " is missing"); };
    // Read from the object itself: the check may run before the hub's creation callback.
    const eng::GameObject* go = hub->gameObject();
    auto* stock = go->GetComponent<VQGameManagerStock>();
    auto* customer = go->GetComponent<VQGameManagerCustomer>();
    auto* staff = go->GetComponent<VQGameManagerStaff>();
    auto* delivery = go->GetComponent<VQGameManagerDelivery>();
    auto* clock = go->GetComponent<VQGameManagerDayAndNight>();
    if (!go->GetComponent<VQGameManagerLightMap>()) missing("VQGameManagerLightMap");
    if (!clock) missing("VQGameManagerDayAndNight");
    if (!go->GetComponent<VQGameManagerOrder>()) missing("VQGameManagerOrder");
    if (!stock) missing("VQGameManagerStock");
    if (!customer) missing("VQGameManagerCustomer");
    if (!staff) missing("VQGameManagerStaff");
    if (!delivery) missing("VQGameManagerDelivery");
    if (stock && !WorldDesigner::StockRoot(*stock)) missing("_rootInteractableObject");
    if (customer && !WorldDesigner::CustomerRoot(*customer)) missing("_rootCustomer");
    if (customer && !WorldDesigner::CarRoot(*customer)) missing("_rootCar");
    if (staff && !WorldDesigner::StaffRoot(*staff)) missing("_rootStaff");
    if (delivery && !WorldDesigner::RiderRoot(*delivery)) missing("_rootDeliveryMan");
    if (clock && WorldDesigner::LightIntensityDark(*clock) <= 0)
        out.push_back(where + "the evening light intensity is 0: the last hours would be pitch dark");
    return out;
}

}  // namespace cafe::content
