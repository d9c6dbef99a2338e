#pragma once
// A floor or wall surface that accepts certain kinds or types of objects, keeps the point where
// the player's aim meets it, may fix the orientation of what is placed on it and may tie the
// machines placed on it to cashier desks.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/io/OrderedSet.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class VQPfCafeSection;

class VQPfFurnitureInstallableArea : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    using VQType = VQInteractableType::VQType;
    using VQInteractableKind = VQInteractableType::VQInteractableKind;

    VQInteractableType::VQAttachAreaType AttachAreaType() const { return _attachAreaType; }
    const std::vector<VQType>& ConnectedCashierDeskType() const { return _connectedCashierDeskType; }
    VQInteractableType::VQRotationType FixRotationTypeTo() const { return _fixRotationTypeTo; }

    // In the accepted types, else its kind (when not None) in the accepted kinds.
    bool CanInteractableTypeBeInstalled(VQType type);
    // Stores the point in local space (a world point is converted first).
    void SetInstallableSpot(eng::Vector3 point, eng::Space space);
    eng::Vector3 GetInstallablePointInWorld() const;
    eng::Quaternion GetInstallableRotationWith(VQInteractableType::VQRotationType rotationType) const;
    eng::Vector3 LocalPositionToWorld(eng::Vector3 point) const;
    eng::Vector3 WorldPositionToLocalPosition(eng::Vector3 point) const;
    void ShowGuide(bool show);
    bool IsGuideShowing() const;

    static std::vector<VQInteractableKind> _GetAllInteractableKinds();
    static std::vector<VQType> _GetAllCashierDesk();

    // Set by the section that owns this area.
    eng::Ref<VQPfCafeSection> ConnectedSection;

protected:
    void Awake() override;

private:
    void _BuildCaches();

    eng::Ref<eng::GameObject> _rootDummy;
    eng::Ref<eng::GameObject> _rootGuide;
    VQInteractableType::VQAttachAreaType _attachAreaType = VQInteractableType::VQAttachAreaType::None;
    std::vector<VQType> _connectedCashierDeskType;
    VQInteractableType::VQRotationType _fixRotationTypeTo = VQInteractableType::VQRotationType::None;
    std::vector<VQInteractableKind> _acceptableKinds;
    std::vector<VQType> _accetableTypes;
    eng::Vector3 _installableSpotInLocal{0};
    eng::OrderedSet<VQInteractableKind> _acceptableKindsCache;
    eng::OrderedSet<VQType> _acceptableTypesCache;
    bool _cachesBuilt = false;
};

}  // namespace cafe
