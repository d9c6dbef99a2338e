// Both ends of a stock box's life: ordered stock arriving as boxes, and boxes thrown away.
#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/archive/types/VQDataTypeOrderInfo.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataInventoryItemInfoWrapper.h"
#include "game/director/main/VQTaskMyGameMain.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/objects/VQPfContainerBox.h"
#include "game/world/trash/VQPfTrashCanBase.h"

namespace cafe {

// Turns ordered item types into stock boxes, and takes boxes out of the stock records when they
// are thrown away. A delivery builds a full record for one item, adds it to the city's stock data
// and then asks the stock manager for the visible box, so the record exists before the object
// does. An item without an inventory row gives money back in place of a box. Throwing away runs in
// the same order: the record is removed first, and the sound, the fade and the task progress
// follow when that succeeds.
void VQTaskMyGameMain::_OnHandleOrder(VQDataTypeOrderInfo* order, int maxBoxes) {
    if (!order || maxBoxes < 1) return;
    const VQStaticData* tables = VQStaticData::HasInstance() ? VQStaticData::Instance() : nullptr;
    const auto* inventory = tables ? tables->InventoryItemInfo() : nullptr;
    VQGameManager* world = VQGameManager::HasInstance() ? VQGameManager::Instance() : nullptr;
    VQGameManagerStock* stock = world ? world->Stock() : nullptr;
    ArchiveManager* archive = Managers::HasInstance() ? Managers::Instance()->Archive() : nullptr;
    ArchiveCityDataWrapper* records = archive ? archive->CurrentCityData() : nullptr;
    if (!inventory || !stock || !records) return;
    const int total = int(order->OrderItems.size());
    const int first = std::max(0, order->OrderProcessedCount);
    if (first >= total) return;
    // Delivery resumes after the items already processed. With 5 items, 3 processed and maxBoxes
    // 4, min(2, 4) gives 2, so indexes 3 and 4 are handled.
    const int count = std::min(total - first, maxBoxes);
    VQPfCity* city = _city.Get();
    for (int i = first; i < first + count; ++i) {
        const VQType type = order->OrderItems[size_t(i)];
        const auto* row = inventory->InventoryInfoItemOf(type);
        if (!row) {
            // The queue still counts the item: retrying would stall every order behind it. What
            // it cost comes back instead.
            eng::Log::Warning(
                "[ VQTaskMyGameMain ] an ordered item has no inventory row; its box is not delivered");
            VQGameManager::AddMoney(_RefundOfUndeliverableItem(*order, *inventory));
            return;
        }
        auto box = std::make_shared<VQDataTypeInteractableInfo>();
        // SelfType is the kind of box, while ChildType further down is the ordered item it holds.
        box->SelfType = row->DeliveryBox;
        box->StockInPlate = VQType::None;
        box->ItemID = records->ID().GetNextInteractableID();
        box->ContainerBoxSpaceType = row->SpaceType;
        box->ChildType = type;
        const int slots = VQInteractableType::ContainableCountOf(row->SpaceType);
        // Each slot gets its own ID from the counter that numbered the box, so a box with 6 slots
        // uses up 7 IDs.
        for (int s = 0; s < slots; ++s)
            box->PushChildID(records->ID().GetNextInteractableID());
        box->SetPosition(city ? city->GetDeliveryPoint() : eng::Vector3{0});
        box->SetRotation(city ? city->GetDeliveryBoxRotation() : eng::Quaternion(1, 0, 0, 0));
        box->SetLocalScale(eng::Vector3{1});
        // The record has to accept the box before it appears in the world; a refusal ends the call
        // with no object created.
        if (!records->StockContainerBox().AddNewStock(box, true)) {
            eng::Log::Warning("[ VQTaskMyGameMain ] the box record refused a delivered box");
            return;
        }
        if (VQPfContainerBox* created =
                stock->CreateNewContainerBoxAt(*box, box->Position(), box->Rotation())) {
            created->StartTrackingTransform();
        }
        // Progress is reported once per recorded box, even when the stock manager returned no
        // object for it.
        UserTask_ProcessComplete(VQTaskType::VQTask::Task_WaitOrderOrUseEnergy, type, VQRecipeType::None,
                                 VQStaffType::None, DescriptorElement::VQOrderAppServiceType::None, -1);
    }
    // One sound covers the whole batch. Managers needs no second check, because the records used
    // above were reached through it.
    if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxOrderDelivered();
}

// Works out the share of one missing item, since _OnHandleOrder calls it separately for each one
// it meets. An order paid at 50 with deliverable boxes worth 30 and two missing items gives (50 -
// 30) / 2 = 10 per call.
float VQTaskMyGameMain::_RefundOfUndeliverableItem(const VQDataTypeOrderInfo& order,
                                                  const VQStaticDataInventoryItemInfoWrapper& inventory) {
    // The order's price less what its deliverable boxes cost, shared among those that cannot be.
    float priced = 0.f;
    int missing = 0;
    // The sum runs over the whole order, not just the unprocessed part, so the share does not
    // depend on how far delivery has got.
    for (VQType type : order.OrderItems) {
        if (const auto* row = inventory.InventoryInfoItemOf(type)) {
            priced += row->BoxPrice();
        } else {
            ++missing;
        }
    }
    const float paid = float(order.Reserved1) / 100.f;
    // Keeps the division below from dividing by zero and the refund from going negative.
    if (missing <= 0 || paid <= priced) return 0.f;
    return AfxGlobal::RoundMoney((paid - priced) / float(missing));
}

void VQTaskMyGameMain::_OnHandleTrashThrowAway(VQPfTrashCanBase* trashCan,
                                               VQPfInteractableObjectBase* object) {
    ArchiveManager* archive = Managers::HasInstance() ? Managers::Instance()->Archive() : nullptr;
    ArchiveCityDataWrapper* records = archive ? archive->CurrentCityData() : nullptr;
    if (!object || !records) return;
    // Nothing below happens unless the record reports the removal, so an object the stock data
    // does not hold stays in place.
    if (!records->StockContainerBox().RemoveStockItem(object->ID(), true)) return;
    if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxTrashBox();
    eng::Transform* parent = nullptr;
    if (trashCan) {
        parent = trashCan->GetIndicatorPoint();
        if (!parent) parent = trashCan->transform();
    }
    VQGameManager* world = VQGameManager::HasInstance() ? VQGameManager::Instance() : nullptr;
    if (VQGameManagerStock* stock = world ? world->Stock() : nullptr) {
        // The object is still used after this call, so the manager must not destroy it at once.
        stock->RemoveInteractableObject(object->ID(), kThrowAwayFade, false);
    }
    if (auto* box = dynamic_cast<VQPfContainerBox*>(object)) box->SetIsBoxHeld(true);
    // Without a trash can there is no parent, and the object fades where it is.
    if (parent) object->transform()->SetParent(parent, true);
    object->DoLocalFadeOut(true, true);
    UserTask_ProcessComplete(VQTaskType::VQTask::Task_TrashEmptyContainerBox, VQType::None,
                             VQRecipeType::None, VQStaffType::None,
                             DescriptorElement::VQOrderAppServiceType::None, -1);
}

}  // namespace cafe
