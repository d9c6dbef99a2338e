/*
 * Lets the player confirm a price on a recipe's card and writes it to the city's menu prices.
 * Confirming checks the price and the energy first, then stores both, spends the energy and tells
 * the stock manager. Every ending, confirmed or not, goes through _ProcessExit, which reads recipe
 * and price back from the card.
 */
#include "game/ui/dialogs/VQPfUIQueryRecipePrice.h"

#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/ui/dialogs/DialogServices.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerStock.h"

namespace cafe {

IVQPfUIOrderAppPageManageMenuPriceItem* VQPfUIQueryRecipePrice::MenuPriceItem() const {
    return dynamic_cast<IVQPfUIOrderAppPageManageMenuPriceItem*>(_menuPriceItem.Get());
}

void VQPfUIQueryRecipePrice::Awake() {
    IVQPfUIOrderAppPageManageMenuPriceItem* card = MenuPriceItem();
    if (!_HasFrame() || !card) return;
    card->OnButtonConfirmMenuPrice() = [this](IVQPfUIOrderAppPageManageMenuPriceItem* c) {
        _OnButtonConfirmMenuPrice(c);
    };
    _wired = true;
    // Exit buttons are optional; the border button is connected only if _btnExit is present.
    if (!_btnExit) return;
    _btnExit->OnButtonClicked = [this](VQPfUISimpleButton* b) { _OnButtonExit(b); };
    if (VQPfUISimpleButton* border = _btnExitForBorder.Get())
        border->OnButtonClicked = [this](VQPfUISimpleButton* b) { _OnButtonExit(b); };
}

void VQPfUIQueryRecipePrice::ShowDialogBox(VQRecipeType recipe, bool pauseTimer, bool withEffect,
                                           std::function<void(bool, VQRecipeType, float)> onExit) {
    IVQPfUIOrderAppPageManageMenuPriceItem* card = MenuPriceItem();
    if (!onExit || !card) {
        DestroySelf(0, 0);
        return;
    }
    _NextSession();
    _OnExit = std::move(onExit);
    _PauseTime(pauseTimer);
    card->SetItemType(recipe);
    _ShowUI(true, withEffect);
}

void VQPfUIQueryRecipePrice::_OnButtonConfirmMenuPrice(IVQPfUIOrderAppPageManageMenuPriceItem* card) {
    ArchiveCityDataWrapper* city = DialogServices::City();
    ArchiveManager* archive = DialogServices::Archive();
    if (!card || !city || !archive) return;
    const float price = card->CurrentPrice();
    // Zero or less can't be stored as a price, so it ends the dialog like a cancel.
    if (price <= 0) {
        _ProcessExit(false);
        return;
    }
    const int energyPrice = card->CurrentEnergyPrice();
    // At an energy price of 0 the balance isn't looked at. At 30 with 20 energy left, a message is
    // requested and nothing is stored.
    if (energyPrice > 0 && archive->Items().Energy() < energyPrice) {
        if (Managers* hub = DialogServices::Hub())
            hub->UtilShowInformMessageWithLocalizedKey("TextNotEnoughEnergy", 1.f);
        _ProcessExit(false);
        return;
    }
    const VQRecipeType recipe = card->RecipeType();
    // The checks are done by now, so price, paid energy and spending go through together.
    city->MenuPrice().SetPriceOf(recipe, price, false);
    city->MenuPrice().AddPaidEnergyOf(recipe, energyPrice, true);
    if (energyPrice > 0) DialogServices::SpendEnergy(energyPrice, false);
    DialogServices::PlayUpgraded();
    // The stock is told after the new price is stored, so it can read the new value.
    if (VQGameManager::HasInstance()) {
        if (VQGameManagerStock* stock = VQGameManager::Instance()->Stock())
            stock->NotifyMenuPriceChanged(recipe);
    }
    _ProcessExit(true);
}

void VQPfUIQueryRecipePrice::_OnButtonExit(VQPfUISimpleButton* /*button*/) {
    _ProcessExit(false);
}

// The card's price is passed even when changed is false, so callers have to look at the flag
// first. Without a card the recipe is None and the price 0.
void VQPfUIQueryRecipePrice::_ProcessExit(bool changed) {
    IVQPfUIOrderAppPageManageMenuPriceItem* card = MenuPriceItem();
    const VQRecipeType recipe = card ? card->RecipeType() : VQRecipeType::None;
    const float price = card ? card->CurrentPrice() : 0.f;
    _ExitWith(_OnExit, changed, recipe, price);
}

void VQPfUIQueryRecipePrice::_Cleanup() {
    _OnExit = nullptr;
    VQPfUIDialogBase::_Cleanup();
}

}  // namespace cafe
