/*
 * Implements the card interfaces with plain public fields, so data flows both ways without any
 * real interface elements. The dialog's setters write into the fields, where a test can read them,
 * and the getters return whatever the test put there. Each button is a stored callback handed out
 * by reference: the dialog attaches its handler, and the test later raises the same callback to
 * act as the press.
 */
#pragma once
// Stand-ins for the order app's three cards the query dialogs embed: they keep what the dialog
// tells them and let a test press their buttons.
#include <vector>

#include "engine/core/Component.h"
#include "game/ui/links/IVQPfUIOrderAppPageManageMenuPriceItem.h"
#include "game/ui/links/IVQPfUIOrderAppPageStaffItem.h"
#include "game/ui/links/IVQPfUIOrderAppPageStaffQueryBaristaWorkstationItem.h"

namespace cafe::test {

class FakeMenuPriceCard : public eng::Component, public IVQPfUIOrderAppPageManageMenuPriceItem {
public:
    void SetItemType(VQRecipeType recipe) override { recipeType = recipe; }
    VQRecipeType RecipeType() const override { return recipeType; }
    float CurrentPrice() const override { return price; }
    int CurrentEnergyPrice() const override { return energyPrice; }
    // Returned by reference so that a handler attached by the dialog lands in the very callback
    // that PressConfirm raises.
    eng::Callback<IVQPfUIOrderAppPageManageMenuPriceItem*>& OnButtonConfirmMenuPrice() override {
        return onConfirm;
    }
    // Set price and energyPrice before calling this: the handler receives the card itself and
    // reads them back through its getters. With price at 3.5, CurrentPrice() gives 3.5 during the
    // press.
    void PressConfirm() { onConfirm(this); }

    VQRecipeType recipeType = VQRecipeType::None;
    float price = 0;
    int energyPrice = 0;
    eng::Callback<IVQPfUIOrderAppPageManageMenuPriceItem*> onConfirm;
};

class FakeStaffCard : public eng::Component, public IVQPfUIOrderAppPageStaffItem {
public:
    VQStaffType StaffType() const override { return staffType; }
    void SetStaffType(VQStaffType staff) override { staffType = staff; }
    // Counts the calls and redraws nothing, so a test can check that a refresh was asked for, and
    // how often.
    void RefreshUI() override { ++refreshes; }
    eng::Callback<IVQPfUIOrderAppPageStaffItem*>& OnButtonHirePermanantly() override { return onPermanent; }
    eng::Callback<IVQPfUIOrderAppPageStaffItem*, DescriptorElement::VQItemPurchaseMethod>&
    OnButtonHireTemporarily() override {
        return onTemporary;
    }
    eng::Callback<IVQPfUIOrderAppPageStaffItem*>& OnButtonUpgrade() override { return onUpgrade; }

    VQStaffType staffType = VQStaffType::None;
    int refreshes = 0;
    // These have no press helper; a test raises them directly, passing the card itself and, for
    // the temporary hire, the purchase method.
    eng::Callback<IVQPfUIOrderAppPageStaffItem*> onPermanent;
    eng::Callback<IVQPfUIOrderAppPageStaffItem*, DescriptorElement::VQItemPurchaseMethod> onTemporary;
    eng::Callback<IVQPfUIOrderAppPageStaffItem*> onUpgrade;
};

class FakeBaristaCard : public eng::Component, public IVQPfUIOrderAppPageStaffQueryBaristaWorkstationItem {
public:
    void SetStaffType(DescriptorElement::VQStaffType staff) override { staffType = staff; }
    eng::Callback<VQInteractableType::VQType>& OnButtonConfirm() override { return onConfirm; }

    DescriptorElement::VQStaffType staffType = DescriptorElement::VQStaffType::None;
    // Carries the chosen workstation type instead of the card, so the test supplies that type when
    // it raises the callback.
    eng::Callback<VQInteractableType::VQType> onConfirm;
};

}  // namespace cafe::test
