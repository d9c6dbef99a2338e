/*
 * Declares a dialog that edits one recipe through a card component and answers with a changed
 * flag, the recipe and the price. ShowDialogBox sets the recipe on the card, which holds the price
 * being edited, so this class keeps no copy of either. Confirm and exit clicks meet in
 * _ProcessExit.
 */
#pragma once
// Sets the menu price of one recipe (40108) around the order app's price card; a price above
// the market costs energy.
#include <functional>

#include "game/characters/links/IVQPfUIQueryRecipePrice.h"
#include "game/ui/dialogs/VQPfUIDialogBase.h"
#include "game/ui/links/IVQPfUIOrderAppPageManageMenuPriceItem.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQPfUIQueryRecipePrice : public VQPfUIDialogBase, public IVQPfUIQueryRecipePrice {
    ENG_DESIGNER_ACCESS;

public:
    void ShowDialogBox(VQRecipeType recipe, bool pauseTimer, bool withEffect,
                       std::function<void(bool, VQRecipeType, float)> onExit) override;
    void DestroySelf(float delay, float durationEffect) override {
        VQPfUIDialogBase::DestroySelf(delay, durationEffect);
    }
    IVQPfUIOrderAppPageManageMenuPriceItem* MenuPriceItem() const;
    VQPfUISimpleButton* ButtonExit() const { return _btnExit.Get(); }
    VQPfUISimpleButton* ButtonExitForBorder() const { return _btnExitForBorder.Get(); }

protected:
    void Awake() override;
    void _Cleanup() override;

private:
    void _OnButtonConfirmMenuPrice(IVQPfUIOrderAppPageManageMenuPriceItem* card);
    void _OnButtonExit(VQPfUISimpleButton* button);
    void _ProcessExit(bool changed);

    eng::Ref<eng::Component> _menuPriceItem;
    eng::Ref<VQPfUISimpleButton> _btnExit;
    eng::Ref<VQPfUISimpleButton> _btnExitForBorder;
    // The bool says whether the price was stored; the float is the card's current price either
    // way.
    std::function<void(bool, VQRecipeType, float)> _OnExit;
};

}  // namespace cafe
