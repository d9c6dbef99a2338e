/*
 * Puts together a shelf, its one plate and the plate's container space as nested objects, and
 * fills a stock record beside them. The root stays switched off until the designer has set the
 * components' fields, then it is activated and given its id. Items go onto the plate and into the
 * record in the same loop, so the two agree on the child ids. The finished record is stored in the
 * cafe's stock data near the end, and the plate is returned; the shelf is reached through the
 * plate's PlateContainerRef.
 */
#pragma once
// A one-plate bean shelf built in code, with its stock record, for the tests of those who shelve
// (the player and the stock clerk).
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/types/VQDataTypeInteractableInfo.h"
#include "game/world/objects/ObjectsTestKit.h"
#include "game/world/objects/VQPfContainerSpace.h"
#include "game/world/shelves/VQPfPlateBase.h"
#include "game/world/shelves/VQPfPlateContainer.h"

namespace cafe::test {

// The shelf under `root` at `at`, id `id`; its plate already holds `count` items of `stock`, taken
// from `pool` (ids from 7001). Not registered with the stock: callers that need it register it.
inline VQPfPlateBase* BuildTestBeanShelf(eng::Transform* root, ArchiveCityDataWrapper& cafe,
                                         ObjectPoolManager* pool, eng::Vector3 at, uint64_t id = 3001,
                                         VQInteractableType::VQType stock = VQInteractableType::VQType::None,
                                         int count = 0) {
    using IT = VQInteractableType;
    auto* go = eng::GameObject::Create("BeanShelf", root);
    // Held inactive so that the components added below do not start with their fields still empty.
    go->SetActive(false);
    go->transform()->SetPosition(at);
    auto* plateObject = eng::GameObject::Create("Plate_0", go->transform());
    auto* spaceObject = eng::GameObject::Create("ContainerSpace", plateObject->transform());
    auto* pivot = eng::GameObject::Create("Pivot", spaceObject->transform());
    auto* space = spaceObject->AddComponent<VQPfContainerSpace>();
    ObjectsTestDesigner::SetSpacePivot(*space, pivot->transform());
    AddInteractableParts(plateObject, {0.5f, 0.1f, 0.4f}, true);
    auto* plate = plateObject->AddComponent<VQPfPlateBase>();
    ObjectsTestDesigner::Stamp(*plate, VQObjectPoolItemType::None, IT::VQType::Plate_BeanShelf, true, false);
    ObjectsTestDesigner::SetPlate(*plate, space, nullptr);
    AddInteractableParts(go, {0.6f, 0.9f, 0.45f}, true);
    auto* shelf = go->AddComponent<VQPfPlateContainer>();
    ObjectsTestDesigner::Stamp(*shelf, VQObjectPoolItemType::VQPfPlateContainerBeanShelf,
                               IT::VQType::PlateContainerBeanShelf_BeanShelf, true, false);
    ObjectsTestDesigner::SetPlates(*shelf, {plate});
    go->SetActive(true);
    shelf->SetID(id);
    // Plate index 0 has to agree with the plate's place in SetPlates above and with the key given
    // to AddNewPlateItemInfo below; a second plate would need index 1 in all three.
    plate->PlateContainerRef = shelf;
    plate->PlateIndex = 0;
    auto entry = std::make_shared<VQDataTypeInteractableInfo>();
    entry->ItemID = id;
    entry->SelfType = IT::VQType::PlateContainerBeanShelf_BeanShelf;
    auto plateEntry = std::make_shared<VQDataTypeInteractableInfo>();
    plateEntry->SelfType = IT::VQType::Plate_BeanShelf;
    plateEntry->StockInPlate = stock;
    // A null pool skips the loop, leaving plate and record without items even if count is
    // positive, though StockInPlate still names the stock. With count 3 the items get ids 7001,
    // 7002 and 7003. Numbering restarts on each call, so stocked shelves in one test share item
    // ids.
    for (int i = 0; pool && i < count; ++i) {
        auto* item = pool->PopupInteractableItem<VQPfInteractableObjectBase>(stock, nullptr);
        item->SetID(7001 + uint64_t(i));
        plate->PushInventoryItemInContainerSpace(item, false, false);
        plateEntry->PushChildID(7001 + uint64_t(i));
    }
    entry->AddNewPlateItemInfo(0, plateEntry);
    cafe.StockEtc().AddOrUpdateStock(entry, true);
    // Brings the physics up to date with the transforms set above, so a query made right after the
    // call finds the shelf in place.
    eng::Physics::SyncTransforms();
    return plate;
}

}  // namespace cafe::test
