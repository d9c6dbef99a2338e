/*
 * Lists the acquired recipes as rows of price cards and carries out a confirmed price.
 * InitializeWith binds the list and must come first, since RefreshMenuPriceList does nothing
 * before that. Showing or enabling the page reads the acquired recipes again, so newly acquired
 * ones appear. A confirm tap travels from card to row to _OnButtonConfirm, which checks the
 * energy, writes the records, charges the player, announces the change and then redraws the card.
 */
#include "game/orderapp/manage/VQPfUIOrderAppPageManageMenuPrice.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ListRow.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageMenuPriceItemList.h"
#include "game/orderapp/shell/OrderAppListBinding.h"
#include "game/orderapp/shell/OrderAppLookup.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerStock.h"

namespace cafe {

std::vector<VQPfUIOrderAppPageManageMenuPrice::VQRecipeType>
VQPfUIOrderAppPageManageMenuPrice::GetAcquiredRecipeTypes() {
    std::vector<VQRecipeType> out;
    ArchiveCityDataWrapper* city = OrderAppLookup::City();
    if (!city) return out;
    for (VQRecipeType r : VQInteractableType::GetAllRecipeTypes()) {
        if (city->MenuPrice().IsMenuAcquired(r)) out.push_back(r);
    }
    return out;
}

void VQPfUIOrderAppPageManageMenuPrice::InitializeWith(VQTabMenuItemType /*type*/) {
    _VerifyAwake();
    eng::RecyclingListView* list = _listViewRecipe.Get();
    if (!list) return;
    // Must be filled before the list is bound, because the row count is taken from it.
    _recipeTypes = GetAcquiredRecipeTypes();
    OrderAppListBinding::Initialize(*list, _RowCount(), this, &VQPfUIOrderAppPageManageMenuPrice::_ProvideRow);
    _listViewInitialized = true;
    _VerifyAwake();
    _TryToMovePaneForTutorialArrow();
}

void VQPfUIOrderAppPageManageMenuPrice::RefreshMenuPriceList() {
    eng::RecyclingListView* list = _listViewRecipe.Get();
    if (!_listViewInitialized || !list) return;
    std::vector<VQRecipeType> recipes = GetAcquiredRecipeTypes();
    // An empty result, which a missing city also gives, leaves the rows already shown in place.
    if (recipes.empty()) return;
    _recipeTypes = std::move(recipes);
    list->SetRowCount(_RowCount(), true);
    list->RefreshShownRows();
}

void VQPfUIOrderAppPageManageMenuPrice::OnShowPage() {
    VQPfUIOrderAppPageBase::OnShowPage();
    RefreshMenuPriceList();
}

void VQPfUIOrderAppPageManageMenuPrice::OnEnable() {
    RefreshMenuPriceList();
}

// Rounds up to whole rows: 4 recipes give (4 + 2) / 3 = 2 rows, the second holding a single card.
int VQPfUIOrderAppPageManageMenuPrice::_RowCount() const {
    return int((_recipeTypes.size() + kCardsPerRow - 1) / kCardsPerRow);
}

eng::GameObject* VQPfUIOrderAppPageManageMenuPrice::_ProvideRow(eng::RecyclingListView& view, int index) {
    if (index < 0 || size_t(index) >= _recipeTypes.size()) return nullptr;
    eng::GameObject* obj = view.NewRow(_scrollViewPrefabItemName);
    if (!obj) return nullptr;
    auto* row = obj->GetComponent<VQPfUIOrderAppPageManageMenuPriceItemList>();
    if (!row) return nullptr;
    auto* listRow = obj->GetComponent<eng::ListRow>();
    // A reused row object already has its handler, so this setup runs only the first time; FillRow
    // runs each time.
    if (listRow && !listRow->IsInitialised()) {
        eng::Ref<VQPfUIOrderAppPageManageMenuPrice> self(this);
        row->OnButtonConfirmMenuPrice = [self](VQPfUIOrderAppPageManageMenuPriceItem* card) {
            if (auto* page = self.Get()) page->_OnButtonConfirm(card);
        };
        row->InitializeOnce();
        listRow->SetInitialised();
    }
    row->FillRow(index, _recipeTypes);
    return obj;
}

void VQPfUIOrderAppPageManageMenuPrice::_OnButtonConfirm(VQPfUIOrderAppPageManageMenuPriceItem* card) {
    if (!card || card->RecipeType() == VQRecipeType::None) return;
    ArchiveCityDataWrapper* city = OrderAppLookup::City();
    const float price = card->CurrentPrice();
    if (!city || price <= 0) return;
    const int energyPrice = card->CurrentEnergyPrice();
    // Checked before anything is written, so a player short of energy leaves the price and the
    // paid energy as they were.
    if (energyPrice > 0 && !_HasEnoughEnergy(energyPrice)) return;
    const VQRecipeType recipe = card->RecipeType();
    city->MenuPrice().SetPriceOf(recipe, price, false);
    city->MenuPrice().AddPaidEnergyOf(recipe, energyPrice, true);
    // A price with no surcharge is still saved above, but charges nothing and raises no energy
    // notice.
    if (energyPrice > 0) {
        _ChargeEnergy(energyPrice);
        _RaiseEnergyEarning(-energyPrice);
    }
    _RaiseCityChanged(VQCityChangeEventType::Cafe_RecipePriceChanged, Param::Enum(recipe));
    // RefreshUI works out the surcharge again from the records just written. ResetForConfirmButton
    // then makes the confirmed price the new baseline, which turns the confirm button off.
    card->RefreshUI();
    card->ResetForConfirmButton();
    _ShowUpgradeFeedback(card->GetCenterPosition());
    // The stock manager is told last, after the new price is stored.
    if (VQGameManager::HasInstance()) {
        if (VQGameManagerStock* stock = VQGameManager::Instance()->Stock()) stock->NotifyMenuPriceChanged(recipe);
    }
}

}  // namespace cafe
