#pragma once
// A price tag on a plate: shows the menu price of the recipe the plate sells on both faces.
#include "game/world/objects/VQPfInteractableObjectBase.h"

namespace eng {
class WorldText;
}

namespace cafe {

class VQPfPriceTag : public VQPfInteractableObjectBase {
    ENG_DESIGNER_ACCESS;

public:
    using VQRecipeType = VQInteractableType::VQRecipeType;

    // The formatted price, or the localised "TextFree" for 0 or less.
    void SetPrice(float price);
    virtual void ShowPriceWith(VQRecipeType sellingRecipe, float price);
    virtual void HidePrice();
    bool IsVisible() const override;
    // Only ShowPriceWith and HidePrice change the tag's visibility.
    void ShowObject(bool /*bShow*/, bool /*withEffect*/) override {}
    VQPfInteractableObjectBase* ConnectedContainer() const;
    VQRecipeType SellingMenuType() const { return _sellingMenuType; }
    bool _CanPlaceStockInStorage(VQPfInteractableObjectBase* stockItem,
                                 VQPfInteractableObjectBase* target) const;

    void EnableGravity(bool enable) override;
    void _OnAwake() override;
    void _OnStart() override {}
    void Cleanup() override;
    ActionList GetInteractableActionsForHolding(VQPfInteractableObjectBase* /*targetObject*/) override {
        return {};
    }
    ActionList GetInteractableActionsForTarget(VQPfInteractableObjectBase* /*holdingObject*/) override {
        return {};
    }

protected:
    eng::Ref<eng::Transform> _pivot;
    eng::Ref<VQPfInteractableObjectBase> _connectedContainer;
    eng::Ref<eng::WorldText> _textPriceFront;
    eng::Ref<eng::WorldText> _textPriceRear;
    VQRecipeType _sellingMenuType = VQRecipeType::None;
};

}  // namespace cafe
