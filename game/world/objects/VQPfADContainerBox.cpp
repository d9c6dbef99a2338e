#include "game/world/objects/VQPfADContainerBox.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfADContainerBox::ShowBox(VQType type, int count) {}

void VQPfADContainerBox::SetRemainedTime(int seconds) {}

void VQPfADContainerBox::ShowObject(bool bShow, bool withEffect) {}

auto VQPfADContainerBox::IsBoxUsing() const -> bool {
    return {};
}

auto VQPfADContainerBox::_CanPlaceStockInStorage(VQType stockType, VQPfInteractableObjectBase* target) const
    -> bool {
    return {};
}

void VQPfADContainerBox::_OnAwake() {}

void VQPfADContainerBox::Cleanup() {}

auto VQPfADContainerBox::GetInteractableActionsForHolding(VQPfInteractableObjectBase* targetObject)
    -> ActionList {
    return {};
}

auto VQPfADContainerBox::GetInteractableActionsForTarget(VQPfInteractableObjectBase* holdingObject)
    -> ActionList {
    return {};
}

auto VQPfADContainerBox::GetCenterPoint() -> eng::Transform* {
    return {};
}

void VQPfADContainerBox::Update() {}

}  // namespace cafe
