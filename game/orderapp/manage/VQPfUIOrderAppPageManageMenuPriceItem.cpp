/*
 * Turns a recipe into a price card and keeps the slider, the price, the profit, the energy
 * surcharge and the confirm button in step. SetItemType loads the stored price, and _UpdateUI
 * works out cost and bounds before it places the slider. From then on the slider is the one way to
 * change the price: drags and button steps both end in _OnSliderValueChanged, which derives the
 * price from the slider position. During a matching task a drag hint is shown first, and moving
 * the slider can then bring up a tap hint on the confirm button.
 */
#include "game/orderapp/manage/VQPfUIOrderAppPageManageMenuPriceItem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/vocabulary/VQTaskType.h"
#include "game/data/vocabulary/VQTutorialID.h"
#include "game/director/tutorial/VQPfUITutorialDrag.h"
#include "game/orderapp/shell/OrderAppLookup.h"
#include "game/ui/banners/InventoryLookup.h"

namespace cafe {

namespace {

std::string Money(float v) {
    return AfxGlobal::PriceToString(v, false, true, true);
}

void SetText(const eng::Ref<eng::Text>& t, const std::string& s) {
    if (eng::Text* p = t.Get()) p->SetText(s);
}

// Adds one showing to the tutorial records and saves them at once. Without an archive nothing is
// counted.
void CountTutorialShown(VQTutorialID::TutorialID id) {
    if (!Managers::HasInstance() || !Managers::Instance()->Archive()) return;
    ArchiveTutorial& tutorial = Managers::Instance()->Archive()->Tutorial();
    tutorial.AddTutorialShowCountForTutorialID(int(id), 1);
    tutorial.Save();
}

}  // namespace

float VQPfUIOrderAppPageManageMenuPriceItem::SliderValueOf(float price, float minPrice, float maxPrice) {
    // Bounds that meet or are reversed would make the division below meaningless, so they give 0.
    if (!(minPrice < maxPrice)) return 0;
    // With bounds 2 and 6 a price of 5 gives 1 - (6 - 5) / 4 = 0.75. Prices outside the bounds are
    // held at 0 or 1.
    return std::clamp(1.f - (maxPrice - price) / (maxPrice - minPrice), 0.f, 1.f);
}

void VQPfUIOrderAppPageManageMenuPriceItem::Awake() {
    if (!_pivot || !_iconMenu || !_textMenuName || !_textCurrentPrice || !_textCost || !_textMarketPrice ||
        !_textProfit || !_textMinPrice || !_textMaxPrice || !_textEnergyPrice || !_sliderPrice)
        return;
    // Set before the buttons are looked at: a card lacking one of the three still draws and
    // follows its slider, but none of its buttons is wired.
    _alive = true;
    eng::Ref<VQPfUIOrderAppPageManageMenuPriceItem> self(this);
    _sliderPrice->onValueChanged().AddListener([self](float v) {
        if (auto* card = self.Get()) card->_OnSliderValueChanged(v);
    });
    if (!_btnConfirm || !_btnMinus || !_btnPlus) return;
    _btnConfirm->OnButtonClicked = [self](VQPfUISimpleButton*) {
        if (auto* card = self.Get()) card->_OnButtonConfirm();
    };
    _btnMinus->OnButtonClicked = [self](VQPfUISimpleContinuousButton*) {
        if (auto* card = self.Get()) card->_OnButtonStep(-kPriceStep);
    };
    _btnPlus->OnButtonClicked = [self](VQPfUISimpleContinuousButton*) {
        if (auto* card = self.Get()) card->_OnButtonStep(kPriceStep);
    };
}

// Draws a recipe that was assigned before Awake had bound the parts.
void VQPfUIOrderAppPageManageMenuPriceItem::Start() {
    _UpdateUI();
}

// Hints are separate objects, so they are removed here instead of staying up after the card is
// gone.
void VQPfUIOrderAppPageManageMenuPriceItem::OnDisable() {
    _ClearDragTutorial();
    _ClearTapTutorial();
}

void VQPfUIOrderAppPageManageMenuPriceItem::SetItemType(VQRecipeType recipe) {
    ArchiveCityDataWrapper* city = OrderAppLookup::City();
    if (!city) return;
    // Cleared before _UpdateUI moves the slider. The notice from that move also tries the tap
    // hint, and this flag keeps it from appearing before the player has been shown the drag.
    _dragTutorialInvoked = false;
    _recipeType = recipe;
    // Both start from the stored price, so the confirm button stays off until the price moves away
    // from it.
    _currentPrice = _previousPrice = city->MenuPrice().GetPriceOf(recipe);
    _UpdateUI();
    _TryToShowDragTutorial();
}

void VQPfUIOrderAppPageManageMenuPriceItem::ResetForConfirmButton() {
    // Takes the current price as the new baseline without reading the records again.
    _previousPrice = _currentPrice;
    _UpdateConfirmButton();
}

void VQPfUIOrderAppPageManageMenuPriceItem::ShowItem(bool show) {
    if (eng::Transform* pivot = _pivot.Get()) pivot->gameObject()->SetActive(show);
}

eng::Vector3 VQPfUIOrderAppPageManageMenuPriceItem::GetCenterPosition() const {
    if (const eng::RectTransform* center = _posCenter.Get()) return center->position();
    return transform()->position();
}

// --- drawing ---------------------------------------------------------------------------------

void VQPfUIOrderAppPageManageMenuPriceItem::_UpdateUI() {
    if (!_alive || _recipeType == VQRecipeType::None || !VQStaticData::HasInstance()) return;
    const VQStaticData* tables = VQStaticData::Instance();
    const VQStaticDataRecipeInfo* recipes = tables->RecipeInfo();
    const auto* recipe = recipes ? recipes->RecipeInfoOf(_recipeType) : nullptr;
    if (!recipe || !OrderAppLookup::City()) return;

    float cost = 0;
    for (const auto& line : recipe->Ingredients) {
        // Empty lines and free ingredients add nothing. Two units at 0.50 and one at 0.30 make a
        // cost of 1.30.
        if (line.IngredientType == VQInteractableType::VQType::None ||
            VQInteractableType::IsFreeFoodIngredient(line.IngredientType))
            continue;
        if (const auto* item = InventoryLookup::RowOf(line.IngredientType))
            cost += item->UnitPrice * float(line.IngredientCount);
    }
    _totalCost = cost;
    // The additional ingredient price goes into the base for market price and bounds, but not into
    // _totalCost, which the cost and profit texts use. A cost of 1.30 with 0.20 additional gives a
    // base of 1.50.
    const float base = cost + recipe->RecipeAdditionalIngredientPrice;
    if (const VQStaticDataMenuPriceOption* options = tables->MenuPriceOption()) {
        _marketPrice = options->MarketPriceOf(_recipeType, base);
        _minPrice = options->MinPriceOf(_recipeType, base);
        _maxPrice = options->MaxPriceOf(_recipeType, base);
    } else {
        // With all three at 0, SliderValueOf puts the slider at 0.
        _marketPrice = _minPrice = _maxPrice = 0;
    }

    if (VQLocaleHandler::HasInstance()) _textMenuName->SetText(VQLocaleHandler::Instance()->NameOf(_recipeType));
    _iconMenu->SetSprite(recipe->RecipeIcon.empty() ? nullptr : eng::Sprite::Load(recipe->RecipeIcon));
    SetText(_textCost, Money(_totalCost));
    SetText(_textMarketPrice, Money(_marketPrice));
    SetText(_textMinPrice, Money(_minPrice));
    SetText(_textMaxPrice, Money(_maxPrice));

    // Moving the slider derives the price again through its notice; a price inside the bounds
    // comes back unchanged.
    _sliderPrice->SetValue(SliderValueOf(_currentPrice, _minPrice, _maxPrice));
    // Called directly as well, so the texts and the button are right even if the slider already
    // stood at this position and sends no notice.
    _UpdatePriceDependentUI();
    _UpdateConfirmButton();
}

void VQPfUIOrderAppPageManageMenuPriceItem::_UpdatePriceDependentUI() {
    SetText(_textCurrentPrice, Money(_currentPrice));
    SetText(_textProfit, Money(AfxGlobal::RoundMoney(_currentPrice - _totalCost)));
    int energy = 0;
    if (VQStaticData::HasInstance()) {
        // Only the difference from the market price is converted to energy.
        if (const VQStaticDataPriceInfo* prices = VQStaticData::Instance()->EnergyPriceInfo())
            energy = prices->EnergyForMoney(_currentPrice - _marketPrice);
    }
    if (ArchiveCityDataWrapper* city = OrderAppLookup::City())
        energy -= city->MenuPrice().GetPreviousMaxPaidEnergy(_recipeType);
    // Energy already paid is taken off, never paid back: if the price needs 8 and 5 are credited,
    // 3 remain; with 10 credited, -2 becomes 0.
    _currentEnergyPrice = std::max(0, energy);
    SetText(_textEnergyPrice, std::to_string(_currentEnergyPrice));
}

void VQPfUIOrderAppPageManageMenuPriceItem::_UpdateConfirmButton() {
    // Compares with the baseline, not the last position: going from 5.00 to 5.01 turns the button
    // on, and stepping back to 5.00 turns it off again.
    if (VQPfUISimpleButton* confirm = _btnConfirm.Get())
        confirm->SetEnabled(!AfxGlobal::IsTwoFloatSame(_previousPrice, _currentPrice, kPriceTolerance));
}

// --- input -----------------------------------------------------------------------------------

void VQPfUIOrderAppPageManageMenuPriceItem::_OnSliderValueChanged(float value) {
    // The reverse of SliderValueOf: with bounds 2 and 6, position 0.75 gives 2 + 0.75 * 4 = 5.
    // Rounding removes the fractions that a free drag would leave.
    _currentPrice = AfxGlobal::RoundMoney(_minPrice + std::clamp(value, 0.f, 1.f) * (_maxPrice - _minPrice));
    _UpdatePriceDependentUI();
    _UpdateConfirmButton();
    _TryToShowTapTutorial();
}

void VQPfUIOrderAppPageManageMenuPriceItem::_OnButtonStep(float step) {
    eng::Slider* slider = _sliderPrice.Get();
    if (!slider) return;
    // With bounds 2 and 6, a plus step from 5.00 aims at 5.01, which is position 0.7525 and comes
    // back as 5.01. From 6.00 it aims at 6.01, which is held at position 1.
    const float target = AfxGlobal::RoundMoney(_currentPrice + step);
    // The price follows only through the slider's notice, so at a bound nothing changes.
    slider->SetValue(SliderValueOf(target, _minPrice, _maxPrice));
    _UpdateConfirmButton();
}

void VQPfUIOrderAppPageManageMenuPriceItem::_OnButtonConfirm() {
    _ClearDragTutorial();
    _ClearTapTutorial();
    // The hints are gone before the handler runs, and the handler runs before the ad call, so a
    // price it accepts is saved and paid for first.
    _onButtonConfirmMenuPrice(this);
    if (Managers::HasInstance()) {
        if (ADManagerBase* ad = Managers::Instance()->AD()) ad->ShowInterstitial(0);
    }
}

// --- hints -----------------------------------------------------------------------------------

bool VQPfUIOrderAppPageManageMenuPriceItem::_IsTutorialTaskForThisRecipe() const {
    const VQStaticTaskInfoData* task = OrderAppLookup::CurrentTask();
    // The test against None keeps an unassigned card from matching a task that names no recipe.
    return task && task->TaskType == VQTaskType::VQTask::Task_SetPriceOfMenu && task->TargetRecipeType == _recipeType &&
           _recipeType != VQRecipeType::None;
}

void VQPfUIOrderAppPageManageMenuPriceItem::_TryToShowDragTutorial() {
    _ClearDragTutorial();
    if (!_tutorialDragFrom || !_tutorialDragTo || !_IsTutorialTaskForThisRecipe()) return;
    // Set before the hint is created, so the tap hint can still follow if no drag hint could be
    // made.
    _dragTutorialInvoked = true;
    auto* drag = OrderAppLookup::Create<VQPfUITutorialDrag>(VQObjectPoolItemType::VQPfUITutorialDrag, nullptr);
    if (!drag) return;
    drag->SetIsTargetInWorld(false);
    drag->SetDestroyOnMouseTouch(true);
    eng::Ref<VQPfUIOrderAppPageManageMenuPriceItem> self(this);
    // Once the drag hint ends, the empty reference lets _TryToShowTapTutorial pass its guard.
    drag->SetOnExit([self] {
        if (auto* card = self.Get()) card->_tutorialDrag = nullptr;
    });
    drag->SetDragTarget(_tutorialDragFrom.Get(), _tutorialDragTo.Get());
    drag->StartTutorial(0);
    _tutorialDrag = drag;
    CountTutorialShown(VQTutorialID::TutorialID::SetPriceDragSlider);
}

void VQPfUIOrderAppPageManageMenuPriceItem::_TryToShowTapTutorial() {
    // Waits until the drag step has been reached and its hint is gone, and does not put up a
    // second tap hint while one is showing.
    if (!_dragTutorialInvoked || _tutorialDrag || _tutorialTap || !_btnConfirm || !_IsTutorialTaskForThisRecipe())
        return;
    auto* tap = OrderAppLookup::Create<IVQPfUITutorialTap>(VQObjectPoolItemType::VQPfUITutorialTap, nullptr);
    // A null tap also casts to null, so the test below covers both a failed creation and an object
    // that is not a component.
    auto* component = dynamic_cast<eng::Component*>(tap);
    if (!component) return;
    tap->SetIsTargetInWorld(false);
    // Unlike the drag hint, this one is not ended by a touch; confirming or disabling the card
    // clears it.
    tap->SetDestroyOnMouseTouch(false);
    tap->SetTapTarget(_btnConfirm->GetCenterPoint());
    eng::Ref<VQPfUIOrderAppPageManageMenuPriceItem> self(this);
    tap->OnExit() = [self] {
        if (auto* card = self.Get()) card->_tutorialTap = nullptr;
    };
    tap->StartTutorial(0);
    _tutorialTap = component;
    CountTutorialShown(VQTutorialID::TutorialID::SetPriceConfirmButton);
}

// A hint made for this card is destroyed outright; it never belonged to the pool.
void VQPfUIOrderAppPageManageMenuPriceItem::_ClearDragTutorial() {
    if (VQPfUITutorialDrag* drag = _tutorialDrag.Get()) eng::Object::Destroy(drag->gameObject());
    // Emptied here as well, so the card does not depend on the exit notice to forget the hint.
    _tutorialDrag = nullptr;
}

// Called on confirm and on disable; does nothing when no tap hint is up.
void VQPfUIOrderAppPageManageMenuPriceItem::_ClearTapTutorial() {
    if (eng::Component* tap = _tutorialTap.Get()) eng::Object::Destroy(tap->gameObject());
    _tutorialTap = nullptr;
}

}  // namespace cafe
