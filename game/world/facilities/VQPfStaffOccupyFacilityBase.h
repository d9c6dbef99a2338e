#pragma once
// Furniture at which one worker stands to work (desks, machines, trash cans): who occupies it,
// the two stand points, the player's camera view there and four occupy hooks.
#include "engine/core/Math.h"
#include "game/world/objects/VQPfInventoryItemBase.h"

namespace eng {
class FreeLookCamera;
}

namespace cafe {

class IVQPfCharacterPlayer;
class IVQPfNPCStaffBase;

class VQPfStaffOccupyFacilityBase : public VQPfInventoryItemBase {
    ENG_DESIGNER_ACCESS;

public:
    // --- Virtual operations, in slot order ---
    void _OnDrawGizmos() override {}
    virtual void _OnOccupyingByPlayer(IVQPfCharacterPlayer* /*player*/) {}
    virtual void _OnOccupyingByStaff(IVQPfNPCStaffBase* /*staff*/) {}
    virtual void _OnUnoccupyingByPlayer(IVQPfCharacterPlayer* /*player*/) {}
    virtual void _OnUnoccupyingByStaff(IVQPfNPCStaffBase* /*staff*/) {}
    virtual bool IsServiceAvailableForCustomer() const;
    virtual bool IsOccupiedByPlayer() const;
    virtual bool IsOccupiedByStaff() const;
    virtual bool IsOccupied() const;
    virtual bool CanOccupy() const;
    // Runs the hook, then records the occupant; does not test whether the facility is free.
    virtual bool Occupy(IVQPfCharacterPlayer* player);
    virtual bool Occupy(IVQPfNPCStaffBase* staff);
    virtual bool Unoccupy();
    virtual void UnoccupyStaff(bool yieldToPlayer);
    // Snapped to floor height on read (see the point-reading rule).
    virtual eng::Vector3 GetStaffWorkingPosition();
    virtual eng::Vector3 GetStaffReadyPosition();
    virtual eng::Transform* GetStaffWorkingPoint() const;
    virtual eng::Transform* GetStaffReadyPoint() const;

    eng::Vector3 GetStaffWorkingDirection() const;
    eng::Vector3 GetStaffReadyDirection() const;
    eng::FreeLookCamera* GetVirtualCameraForPlayer() const;
    IVQPfCharacterPlayer* OccupiedPlayer() const;
    IVQPfNPCStaffBase* OccupiedStaff() const;

    void _OnAwake() override;
    void Cleanup() override;
    ActionList GetInteractableActionsForHolding(VQPfInteractableObjectBase* /*targetObject*/) override {
        return {};
    }
    ActionList GetInteractableActionsForTarget(VQPfInteractableObjectBase* /*holdingObject*/) override {
        return {};
    }

private:
    eng::Vector3 _ReadPoint(eng::Transform* point);

    eng::Ref<eng::Transform> _posStaffWorking;
    eng::Ref<eng::Transform> _posStaffReady;
    bool _validatePosStaffAtGround = true;
    eng::Ref<eng::FreeLookCamera> _cmFreeLookForPlayer;
    eng::Ref<IVQPfCharacterPlayer> _occupiedPlayer;
    eng::Ref<IVQPfNPCStaffBase> _occupiedStaff;
};

}  // namespace cafe
