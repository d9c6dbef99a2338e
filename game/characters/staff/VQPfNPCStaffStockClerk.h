#pragma once
// The staff member who shelves stock: its tree fetches a container box, and the clerk opens it,
// puts its items one by one onto plates and throws the empty box away, with the same record
// changes as the player makes by hand (records first, so a refusal moves nothing).
#include "game/characters/staff/VQPfNPCStaffBase.h"

namespace cafe {

class VQPfContainerBox;
class VQPfPlateBase;
class VQPfTrashCanBase;

class VQPfNPCStaffStockClerk : public VQPfNPCStaffBase {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float StockPlaceBasePeriod = 1.0f;

    // --- Properties the tree binds ---
    eng::Transform* TargetDestination() const;
    void SetTargetDestination(eng::Transform* destination);
    eng::Vector3 OriginalBoxPickupPosition() const { return _originalBoxPickupPosition; }
    void SetOriginalBoxPickupPosition(eng::Vector3 position) { _originalBoxPickupPosition = position; }
    VQPfContainerBox* CurrentTargetBox() const;
    void SetCurrentTargetBox(VQPfContainerBox* box);
    VQPfContainerBox* CurrentHoldingBox() const;
    VQPfPlateBase* CurrentPlateToPlace() const;
    void SetCurrentPlateToPlace(VQPfPlateBase* plate);
    eng::Transform* ParentBox() const;

    // --- Overrides ---
    void Cleanup() override;

    bool ContainerBox_Pickup(VQPfContainerBox* box);
    bool ContainerBox_Drop();
    // One item from the held box onto the current plate.
    bool ContainerBox_PlaceStock();
    bool ContainerBox_Trash(VQPfTrashCanBase* trashCan);
    float ContainerBox_GetBasePlacePeriod() const { return StockPlaceBasePeriod; }

private:
    bool _ThrowAwayToTrashCan(VQPfContainerBox* box, VQPfTrashCanBase* trashCan);

    eng::Ref<eng::Transform> _parentBox;
    eng::Ref<eng::Transform> _targetDestination;
    eng::Vector3 _originalBoxPickupPosition{0};
    eng::Ref<VQPfContainerBox> _currentTargetBox;
    eng::Ref<VQPfContainerBox> _currentHoldingBox;
    eng::Ref<VQPfPlateBase> _currentPlateToPlace;
};

}  // namespace cafe
