#pragma once
// An interactable that reacts to a tap on its interactable collider through the tap detector on
// its own object. It ignores taps until SetInteractable(true) after its creation.
#include "game/world/objects/VQPfInteractableObjectBase.h"

namespace cafe {

class IVQInputHandler3DClick;

class VQPfInteractableTappableObject : public VQPfInteractableObjectBase {
    ENG_DESIGNER_ACCESS;

public:
    void _OnAwake() override;
    void SetInteractable(bool interactable) override;
    ActionList GetInteractableActionsForHolding(VQPfInteractableObjectBase* /*targetObject*/) override {
        return {};
    }
    ActionList GetInteractableActionsForTarget(VQPfInteractableObjectBase* /*holdingObject*/) override {
        return {};
    }
    virtual void _OnTapObject() {}

    IVQInputHandler3DClick* InputHandler() const;

protected:
    // A click counts when the reported collider is the interactable collider.
    void _OnClickObject(eng::Collider* collider);

    eng::Ref<IVQInputHandler3DClick> _inputHandler3DClick;
};

}  // namespace cafe
