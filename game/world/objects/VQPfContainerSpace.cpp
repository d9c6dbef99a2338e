#include "game/world/objects/VQPfContainerSpace.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfContainerSpace::SetSpaceType(VQContainerSpaceType type) {}

auto VQPfContainerSpace::IsFull() const -> bool {
    return {};
}

auto VQPfContainerSpace::GetRemainedSpaceCount() const -> int {
    return {};
}

auto VQPfContainerSpace::CanPushItem(VQType type) const -> bool {
    return {};
}

auto VQPfContainerSpace::TryToPushInventoryItem(VQPfInteractableObjectBase* item, bool withEffect) -> bool {
    return {};
}

auto VQPfContainerSpace::TryToPopupInventoryItem(eng::Transform* parent, bool withEffect)
    -> VQPfInteractableObjectBase* {
    return {};
}

auto VQPfContainerSpace::PopupInventoryItem(eng::Transform* parent) -> VQPfInteractableObjectBase* {
    return {};
}

auto VQPfContainerSpace::PeekInventoryItem() const -> VQPfInteractableObjectBase* {
    return {};
}

void VQPfContainerSpace::Cleanup() {}

auto VQPfContainerSpace::SlotAt(int index) const -> eng::Transform* {
    return {};
}

auto VQPfContainerSpace::Items() const -> std::vector<VQPfInteractableObjectBase*> {
    return {};
}

void VQPfContainerSpace::Awake() {}

void VQPfContainerSpace::_BuildSlots() {}

void VQPfContainerSpace::_ReturnAllSlots() {}

void VQPfContainerSpace::_Layout() {}

void VQPfContainerSpace::_LayoutRectangle(int columns, int rows, float w, float h) {}

void VQPfContainerSpace::_LayoutCircle(float radius) {}

}  // namespace cafe
