#include "game/world/shelves/VQPfPlateBase.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

auto VQPfPlateBase::PushInventoryItemInContainerSpace(VQPfInteractableObjectBase* item, bool withEffect,
                                                      bool refreshRetainingStock) -> bool {
    return {};
}

auto VQPfPlateBase::PopupInventoryItemInContainerSpace(eng::Transform* parent, bool withEffect,
                                                       bool refreshRetainingStock)
    -> VQPfInteractableObjectBase* {
    return {};
}

auto VQPfPlateBase::CanPushItemInSpace(VQType type) const -> bool {
    return {};
}

auto VQPfPlateBase::IsContainerSpaceEmpty() const -> bool {
    return {};
}

auto VQPfPlateBase::IsContainerSpaceFull() const -> bool {
    return {};
}

auto VQPfPlateBase::GetContainingStockCount() const -> int {
    return {};
}

auto VQPfPlateBase::GetCurrentStockType() const -> VQType {
    return {};
}

auto VQPfPlateBase::PriceTag_GetTag() const -> VQPfPriceTag* {
    return {};
}

auto VQPfPlateBase::PriceTag_IsVisible() const -> bool {
    return {};
}

auto VQPfPlateBase::PriceTag_GetCurrentSellingMenuType() const -> VQRecipeType {
    return {};
}

void VQPfPlateBase::PriceTag_SetPrice(float price) {}

auto VQPfPlateBase::_CanPlaceStockInStorage(VQPfInteractableObjectBase* stockItem,
                                            VQPfInteractableObjectBase* target) const -> bool {
    return {};
}

auto VQPfPlateBase::ContainerSpace() const -> VQPfContainerSpace* {
    return {};
}

auto VQPfPlateBase::WaitLine() const -> VQCustomerWaitLine* {
    return {};
}

void VQPfPlateBase::_OnAwake() {}

void VQPfPlateBase::Cleanup() {}

void VQPfPlateBase::EnableGravity(bool enable) {}

}  // namespace cafe
