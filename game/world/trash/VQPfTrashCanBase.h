#pragma once
// A trash can: takes the boxes the player throws away and the tray trash bussers carry off. It is
// a staffed facility only for its stand point.
#include "engine/core/Signal.h"
#include "game/world/facilities/VQPfStaffOccupyFacilityBase.h"

namespace cafe {

class VQPfTrashCanBase : public VQPfStaffOccupyFacilityBase {
    ENG_DESIGNER_ACCESS;

public:
    // (trash can, thrown object)
    using ThrowAwayHandler = eng::BoundCallback<VQPfTrashCanBase*, VQPfInteractableObjectBase*>;

    ThrowAwayHandler& OnHandleThrowAway() { return _OnHandleThrowAway; }
    void SetOnHandleThrowAway(ThrowAwayHandler handler) { _OnHandleThrowAway = std::move(handler); }
    void SetAcceptableObject(VQPfInteractableObjectBase* object);
    VQPfInteractableObjectBase* AcceptableObject() const;

    // Introduced after the facility's slots.
    virtual void OpenTrashCan(bool /*withEffect*/) {}
    virtual void CloseTrashCan(bool /*withEffect*/) {}

    void _OnAwake() override;
    void _OnDestroy() override;
    void OnEnterRaycastTarget() override { OpenTrashCan(true); }
    void OnExitRaycastTarget() override { CloseTrashCan(true); }
    ActionList GetInteractableActionsForHolding(VQPfInteractableObjectBase* /*targetObject*/) override {
        return {};
    }
    ActionList GetInteractableActionsForTarget(VQPfInteractableObjectBase* /*holdingObject*/) override {
        return {};
    }

    void OnTriggerEnter(eng::Collider* other) override;
    void OnCollisionEnter(const eng::Collision& collision) override;

private:
    void _OnSomethingEntered(eng::Collider* other);

    ThrowAwayHandler _OnHandleThrowAway;
    eng::Ref<VQPfInteractableObjectBase> _acceptableObject;
};

}  // namespace cafe
