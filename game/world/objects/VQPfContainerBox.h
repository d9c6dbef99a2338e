/*
 * Declares the box as an interactable that other code steers through flags and lid calls, while
 * the engine callbacks do the timed work. The flags are independent of each other: opening the lid
 * does not touch held, reserved or flying. Pose tracking is off until StartTrackingTransform is
 * called and switches itself off after saving.
 */
#pragma once
// A cardboard box of stock: two lid flaps, a slot layout inside, held and reserved flags, and a
// watch on its pose after a drop that saves the pose once the box has come to rest.
#include "engine/core/Math.h"
#include "game/world/objects/VQPfInteractableObjectBase.h"

namespace cafe {

class VQPfContainerSpace;
class VQRotatingDoor;

class VQPfContainerBox : public VQPfInteractableObjectBase {
    ENG_DESIGNER_ACCESS;

public:
    VQPfContainerSpace* ContainerSpace() const;
    bool IsBoxHeld() const { return _isBoxHeld; }
    // Sets the flag alone; OnPickUp and OnDrop also clear the reservation.
    void SetIsBoxHeld(bool v) { _isBoxHeld = v; }
    bool IsBoxReserved() const { return _isBoxReserved; }
    void SetIsBoxReserved(bool v) { _isBoxReserved = v; }
    bool IsFlying() const { return _isFlying; }
    void SetIsFlying(bool v) { _isFlying = v; }
    bool IsBoxOpened() const { return _isBoxOpened; }
    bool IsEmptyBox() const;
    bool IsBoxUsing() const;
    void OpenBox(bool withAnimation);
    void CloseBox(bool withAnimation);
    void StartTrackingTransform();
    void StopTrackingTransform();
    bool IsTrackingTransform() const { return _flagTrackingTransform; }
    bool _DoesContainInstallableItem() const;
    bool _CanPlaceStockInStorage(VQType stockType, VQPfInteractableObjectBase* target) const;

    void _OnAwake() override;
    void _OnStart() override {}
    void Cleanup() override;
    bool CanPickUp() const override;
    void OnPickUp() override;
    void OnDrop() override;
    AimingTypes GetAvailableAimingTypesOnHolding() const override;
    ActionList GetInteractableActionsForHolding(VQPfInteractableObjectBase* targetObject) override;
    ActionList GetInteractableActionsForTarget(VQPfInteractableObjectBase* holdingObject) override;
    eng::Transform* GetCenterPoint() override;

    void OnTriggerEnter(eng::Collider* other) override;
    void OnCollisionEnter(const eng::Collision& collision) override;

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    void _UpdateTracking(float dt);
    void _SavePose();

    // May be left unset: _OnAwake then looks for the component on the same object, and the methods
    // accept a box without one.
    eng::Ref<VQPfContainerSpace> _containerSpace;
    eng::Ref<VQRotatingDoor> _leftDoor;
    eng::Ref<VQRotatingDoor> _doorRight;
    eng::Ref<eng::Transform> _centerPoint;
    // Holds the wanted lid state, so it changes when a swing starts, not when it ends.
    bool _isBoxOpened = false;
    bool _isBoxHeld = false;
    bool _isBoxReserved = false;
    bool _isFlying = false;
    bool _flagTrackingTransform = false;
    // Reference pose of the rest watch, renewed only when the box leaves its limits. Meaningful
    // only while tracking.
    eng::Vector3 _previousPosition{0};
    eng::Quaternion _previousRotation{1, 0, 0, 0};
    // Seconds spent near the reference pose; back to zero on each larger move.
    float _elapsedStable = 0;
};

}  // namespace cafe
