#pragma once
// One shelf slot with its own slot layout; stock for sale and drink ingredients lie on plates.
#include "game/world/objects/VQPfInteractableObjectBase.h"

namespace cafe {

class VQPfContainerSpace;
class VQPfPlateContainer;
class VQPfPriceTag;

class VQPfPlateBase : public VQPfInteractableObjectBase {
    ENG_DESIGNER_ACCESS;

public:
    using VQRecipeType = VQInteractableType::VQRecipeType;

    bool PushInventoryItemInContainerSpace(VQPfInteractableObjectBase* item, bool withEffect,
                                           bool refreshRetainingStock);
    VQPfInteractableObjectBase* PopupInventoryItemInContainerSpace(eng::Transform* parent, bool withEffect,
                                                                   bool refreshRetainingStock);
    // True without a space.
    bool CanPushItemInSpace(VQType type) const;
    // False without a space.
    bool IsContainerSpaceEmpty() const;
    bool IsContainerSpaceFull() const;
    int GetContainingStockCount() const;
    VQType GetCurrentStockType() const;
    VQPfPriceTag* PriceTag_GetTag() const;
    bool PriceTag_IsVisible() const;
    VQRecipeType PriceTag_GetCurrentSellingMenuType() const;
    void PriceTag_SetPrice(float price);
    bool _CanPlaceStockInStorage(VQPfInteractableObjectBase* stockItem,
                                 VQPfInteractableObjectBase* target) const;
    VQPfContainerSpace* ContainerSpace() const;

    // The container's wait line; null without a container.
    VQCustomerWaitLine* WaitLine() const override;
    void _OnAwake() override;
    void _OnStart() override {}
    void Cleanup() override;
    // Always kinematic: a plate never falls.
    void EnableGravity(bool enable) override;
    ActionList GetInteractableActionsForHolding(VQPfInteractableObjectBase* /*targetObject*/) override {
        return {};
    }
    ActionList GetInteractableActionsForTarget(VQPfInteractableObjectBase* /*holdingObject*/) override {
        return {};
    }

    // Set by the container's creation hook.
    eng::Ref<VQPfPlateContainer> PlateContainerRef;
    int PlateIndex = -1;

private:
    eng::Ref<VQPfContainerSpace> _containerSpace;
    eng::Ref<VQPfPriceTag> _priceTag;
};

}  // namespace cafe
