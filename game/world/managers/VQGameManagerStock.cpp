#include "game/world/managers/VQGameManagerStock.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

auto VQGameManagerStock::RootInteractableObject() const -> eng::Transform* {
    return {};
}

auto VQGameManagerStock::CreateNewContainerBoxAt(const VQDataTypeInteractableInfo& info,
                                                 eng::Vector3 position, eng::Quaternion rotation)
    -> VQPfContainerBox* {
    return {};
}

auto VQGameManagerStock::CreateOrAddPlateContainerAt(const VQDataTypeInteractableInfo& info,
                                                     eng::Vector3 position, eng::Quaternion rotation,
                                                     bool refreshRetainingStock) -> VQPfPlateContainer* {
    return {};
}

auto VQGameManagerStock::CreateNewInventoryAt(const VQDataTypeInteractableInfo& info, eng::Vector3 position,
                                              eng::Quaternion rotation) -> bool {
    return {};
}

auto VQGameManagerStock::AddOrUpdateInstallableInventoryItem(VQPfInteractableObjectBase* item,
                                                             bool enableInteractable, bool parentingAtManager)
    -> bool {
    return {};
}

auto VQGameManagerStock::RemoveInteractableObject(uint64_t id, float durationEffect, bool destroyObject)
    -> bool {
    return {};
}

auto VQGameManagerStock::RemoveStockInRandomPlate(VQType stockType, uint64_t& outPlateContainerID,
                                                  int& outPlateIndex) -> bool {
    return {};
}

auto VQGameManagerStock::GetTableOf(uint64_t tableID) const -> VQPfTableBase* {
    return {};
}

void VQGameManagerStock::NotifyCafeSectionChanged(VQPfCafe* cafe) {}

void VQGameManagerStock::NotifyCafeServiceOpened(DescriptorElement::VQCafeServiceType serviceType,
                                                 VQPfCafe* cafe) {}

auto VQGameManagerStock::GetInteractableOf(uint64_t id) const -> VQPfInteractableObjectBase* {
    return {};
}

void VQGameManagerStock::CashierDesk_Register(VQPfCashierDeskBase* desk) {}

auto VQGameManagerStock::CashierDesk_Get(VQType deskType) const -> VQPfCashierDeskBase* {
    return {};
}

auto VQGameManagerStock::CashierDesk_GetDriveThruDeskForCustomer() const -> VQPfDriveThruDesk* {
    return {};
}

auto VQGameManagerStock::CashierDesk_GetDeliveryDesk() const -> VQPfDeliveryDesk* {
    return {};
}

void VQGameManagerStock::InstallAreaForBeverageMachine_Show(VQPfBeverageMachineBase* machine) {}

void VQGameManagerStock::InstallAreaForBeverageMachine_Hide() {}

auto VQGameManagerStock::InstallAreaGetNearestFrom(eng::Vector3 position) const
    -> VQPfFurnitureInstallableArea* {
    return {};
}

void VQGameManagerStock::CreateNewADContainerBoxAt(VQType productType, int productCount,
                                                   eng::Transform* spawnTransform, float duration) {}

auto VQGameManagerStock::HasADContainerBoxInMap() const -> bool {
    return {};
}

void VQGameManagerStock::TryToPauseADContainerBoxTime() {}

void VQGameManagerStock::TryToResumeADContainerBoxTime() {}

void VQGameManagerStock::TryToClearADContainerBox() {}

void VQGameManagerStock::_OnUpdate() {}

void VQGameManagerStock::_OnStopGame() {}

void VQGameManagerStock::Cleanup() {}

}  // namespace cafe
