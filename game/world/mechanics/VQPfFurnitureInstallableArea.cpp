/*
 * Answers whether an object type may be placed on this surface and where and how it would stand.
 * The accepted lists are copied once into sets for the lookups. The spot is kept in local space
 * and converted back on request, so it follows the area when its transform changes.
 */
#include "game/world/mechanics/VQPfFurnitureInstallableArea.h"

#include "engine/core/GameObject.h"

namespace cafe {

void VQPfFurnitureInstallableArea::Awake() {
    if (eng::GameObject* dummy = _rootDummy.Get()) dummy->SetActive(false);
    if (eng::GameObject* guide = _rootGuide.Get()) guide->SetActive(false);
    _BuildCaches();
}

void VQPfFurnitureInstallableArea::_BuildCaches() {
    // Both Awake and the first query come through here, so a query works even before Awake. Once
    // built, the sets no longer follow changes to the lists.
    if (_cachesBuilt) return;
    _cachesBuilt = true;
    _acceptableKindsCache.Clear();
    _acceptableTypesCache.Clear();
    // None entries are left out, so an unset list element cannot make None acceptable.
    for (VQInteractableKind k : _acceptableKinds)
        if (k != VQInteractableKind::None) _acceptableKindsCache.Add(k);
    for (VQType t : _accetableTypes)
        if (t != VQType::None) _acceptableTypesCache.Add(t);
}

bool VQPfFurnitureInstallableArea::CanInteractableTypeBeInstalled(VQType type) {
    _BuildCaches();
    // A listed type passes whatever its kind; the kind is looked up only when the type itself is
    // not listed.
    if (_acceptableTypesCache.Contains(type)) return true;
    const VQInteractableKind kind = VQInteractableType::InteractableKindOf(type);
    return kind != VQInteractableKind::None && _acceptableKindsCache.Contains(kind);
}

void VQPfFurnitureInstallableArea::SetInstallableSpot(eng::Vector3 point, eng::Space space) {
    // For an unrotated, unscaled area at x = 10, a world point at x = 12 is stored as 2; after the
    // area moves to x = 20 it reads back as 22.
    _installableSpotInLocal = space == eng::Space::World ? WorldPositionToLocalPosition(point) : point;
}

eng::Vector3 VQPfFurnitureInstallableArea::GetInstallablePointInWorld() const {
    return LocalPositionToWorld(_installableSpotInLocal);
}

eng::Quaternion VQPfFurnitureInstallableArea::GetInstallableRotationWith(
    VQInteractableType::VQRotationType rotationType) const {
    // Uses the type passed in and does not consult _fixRotationTypeTo, so a caller that wants the
    // fixed orientation must pass it.
    return VQInteractableType::RotationOf(rotationType, transform()->rotation());
}

eng::Vector3 VQPfFurnitureInstallableArea::LocalPositionToWorld(eng::Vector3 point) const {
    return transform()->TransformPoint(point);
}

eng::Vector3 VQPfFurnitureInstallableArea::WorldPositionToLocalPosition(eng::Vector3 point) const {
    return transform()->InverseTransformPoint(point);
}

void VQPfFurnitureInstallableArea::ShowGuide(bool show) {
    eng::GameObject* guide = _rootGuide.Get();
    // The state is compared first, so repeated calls with the same value do not touch the object.
    if (guide && guide->activeSelf() != show) guide->SetActive(show);
}

bool VQPfFurnitureInstallableArea::IsGuideShowing() const {
    eng::GameObject* guide = _rootGuide.Get();
    return guide && guide->activeSelf();
}

std::vector<VQPfFurnitureInstallableArea::VQInteractableKind>
VQPfFurnitureInstallableArea::_GetAllInteractableKinds() {
    return VQInteractableType::GetAllInteractableKinds();
}

std::vector<VQPfFurnitureInstallableArea::VQType> VQPfFurnitureInstallableArea::_GetAllCashierDesk() {
    return VQInteractableType::GetAllCashierDeskTypes();
}

}  // namespace cafe
