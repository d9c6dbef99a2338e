#include "content/world/managers/WorldHubObject.h"

#include "content/world/WorldDesigner.h"
#include "content/world/managers/CafeLightmapPresets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerLightMap.h"

namespace cafe::content {

VQGameManager* BuildWorldHubObject() {
    // Creation callbacks wait until the designer values are in place.
    eng::BuildScope scope;
    auto* go = eng::GameObject::Create("VQGameManager");
    auto root = [go](const char* name) {
        return eng::GameObject::Create(name, go->transform())->transform();
    };

    // The baked light of each section plan, applied when the sections are refreshed.
    auto* lightMaps = go->AddComponent<VQGameManagerLightMap>();
    go->AddComponent<CafeLightmapPresets>()->Fill(*lightMaps);
    auto* clock = go->AddComponent<VQGameManagerDayAndNight>();
    // The light itself belongs to each play scene ("Directional Light"), never to this hub. The
    // evening keeps a third of the light so the last hours are not pitch dark.
    WorldDesigner::SetLightIntensities(*clock, 1.f, 0.35f);
    auto* order = go->AddComponent<VQGameManagerOrder>();
    WorldDesigner::SetDeliveryInterval(*order, 1.f);
    auto* stock = go->AddComponent<VQGameManagerStock>();
    WorldDesigner::SetStockRoot(*stock, root("_rootInteractableObject"));
    auto* customer = go->AddComponent<VQGameManagerCustomer>();
    WorldDesigner::SetCustomerSpawning(*customer, root("_rootCustomer"), root("_rootCar"), 3.f, {3, 5}, 3.f,
                                       {3, 5});
    auto* staff = go->AddComponent<VQGameManagerStaff>();
    WorldDesigner::SetStaffRoot(*staff, root("_rootStaff"));
    auto* delivery = go->AddComponent<VQGameManagerDelivery>();
    WorldDesigner::SetDeliverySpawning(*delivery, root("_rootDeliveryMan"), 5.f, {3, 5});
    return go->AddComponent<VQGameManager>();
}

}  // namespace cafe::content
