#include "game/world/objects/VQPfContainerBox.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

auto VQPfContainerBox::ContainerSpace() const -> VQPfContainerSpace* {
    return {};
}

auto VQPfContainerBox::IsEmptyBox() const -> bool {
    return {};
}

auto VQPfContainerBox::IsBoxUsing() const -> bool {
    return {};
}

void VQPfContainerBox::OpenBox(bool withAnimation) {}

void VQPfContainerBox::CloseBox(bool withAnimation) {}

void VQPfContainerBox::StartTrackingTransform() {}

void VQPfContainerBox::StopTrackingTransform() {}

auto VQPfContainerBox::_DoesContainInstallableItem() const -> bool {
    return {};
}

auto VQPfContainerBox::_CanPlaceStockInStorage(VQType stockType, VQPfInteractableObjectBase* target) const
    -> bool {
    return {};
}

void VQPfContainerBox::_OnAwake() {}

void VQPfContainerBox::Cleanup() {}

auto VQPfContainerBox::CanPickUp() const -> bool {
    return {};
}

void VQPfContainerBox::OnPickUp() {}

void VQPfContainerBox::OnDrop() {}

auto VQPfContainerBox::GetAvailableAimingTypesOnHolding() const -> AimingTypes {
    return {};
}

auto VQPfContainerBox::GetInteractableActionsForHolding(VQPfInteractableObjectBase* targetObject)
    -> ActionList {
    return {};
}

auto VQPfContainerBox::GetInteractableActionsForTarget(VQPfInteractableObjectBase* holdingObject)
    -> ActionList {
    return {};
}

auto VQPfContainerBox::GetCenterPoint() -> eng::Transform* {
    return {};
}

void VQPfContainerBox::OnTriggerEnter(eng::Collider* other) {}

void VQPfContainerBox::OnCollisionEnter(const eng::Collision& collision) {}

void VQPfContainerBox::Update() {}

void VQPfContainerBox::FixedUpdate() {}

void VQPfContainerBox::_UpdateTracking(float dt) {}

void VQPfContainerBox::_SavePose() {}

}  // namespace cafe
