/*
 * Numbers the plates before the first gap at awake, links them back to this container, and passes
 * visibility, interactability and cleanup on to its plates.
 */
#include "game/world/shelves/VQPfPlateContainer.h"

#include "engine/core/GameObject.h"
#include "game/world/shelves/VQPfPlateBase.h"

namespace cafe {

void VQPfPlateContainer::_OnAwake() {
    for (size_t i = 0; i < _plates.size(); ++i) {
        VQPfPlateBase* plate = _plates[i].Get();
        // Numbering stops at a gap: the saved stock addresses plates by index.
        if (!plate) break;
        // The plate reaches this container's wait line through this link.
        plate->PlateContainerRef = this;
        plate->PlateIndex = int(i);
    }
}

eng::Transform* VQPfPlateContainer::StaffPlacePoint() const {
    return _staffStockPlacePoint.Get();
}

VQPfPlateBase* VQPfPlateContainer::GetPlateOf(int index) const {
    if (index < 0 || index >= int(_plates.size())) return nullptr;
    return _plates[size_t(index)].Get();
}

void VQPfPlateContainer::ShowAllPlates(bool bShow) {
    // The flag starts as true, so a first call with true does nothing.
    if (bShow == _isPlateShowing) return;
    for (const auto& plate : _plates) {
        if (plate) plate->ShowObject(bShow, false);
    }
    _isPlateShowing = bShow;
}

void VQPfPlateContainer::SetInteractable(bool interactable) {
    VQPfInventoryItemBase::SetInteractable(interactable);
    if (_rootRaycastBlocker) _rootRaycastBlocker->SetActive(interactable);
    // Unlike the numbering, this loop skips a gap and goes on to the plates after it.
    for (const auto& plate : _plates) {
        if (plate) plate->SetInteractable(interactable);
    }
}

void VQPfPlateContainer::Cleanup() {
    VQPfInventoryItemBase::Cleanup();
    for (const auto& plate : _plates) {
        if (plate) plate->Cleanup();
    }
}

}  // namespace cafe
