/*
 * Enters the character templates and the player preview scene in the engine's registers, where
 * they are later found by path or name.
 */
#include "content/characters/CharacterContent.h"

#include "content/characters/car/CarContent.h"
#include "content/characters/customer/CustomerContent.h"
#include "content/characters/delivery/DeliveryManContent.h"
#include "content/characters/staff/StaffContent.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "game/core/pool/ObjectPoolItemType.h"

namespace cafe::content {

void RegisterCharacterContent() {
    RegisterCustomerContent();
    RegisterStaffContent();
    RegisterCarContent();
    RegisterDeliveryManContent();
    // The path comes from PathOf, the same source CheckCoreTemplates uses, so registration and
    // lookup cannot drift apart.
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfMainCharacter1),
                             [](eng::Transform* parent) { return BuildMainCharacter1(parent); });
    eng::SceneManager::Register(kScenePlayerPreview, BuildPlayerPreview);
}

}  // namespace cafe::content
