#pragma once
// Furniture bought through the order app: plate containers, tables and staffed facilities.
#include "game/world/objects/VQPfInteractableObjectBase.h"

namespace cafe {

class VQPfInventoryItemBase : public VQPfInteractableObjectBase {
    ENG_DESIGNER_ACCESS;

public:
    ActionList GetInteractableActionsForHolding(VQPfInteractableObjectBase* /*targetObject*/) override {
        return {};
    }
    ActionList GetInteractableActionsForTarget(VQPfInteractableObjectBase* /*holdingObject*/) override {
        return {};
    }
};

}  // namespace cafe
