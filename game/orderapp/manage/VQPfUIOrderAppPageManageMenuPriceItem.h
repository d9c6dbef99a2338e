/*
 * Declares the card that both the price page and the dialog drive through a shared interface. A
 * caller assigns a recipe, listens for the confirm callback and reads the chosen price and
 * surcharge back from the card it receives. The card never writes the price itself, so the
 * receiver must save it and then call ResetForConfirmButton to make it the new baseline.
 */
#pragma once
// One price card: a recipe's cost, market price and bounds, its price on a slider with hold-to-
// repeat minus and plus, the energy a price above market costs (energy already paid for the
// recipe is credited) and the confirm button. The price dialog embeds the same card.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/director/tutorial/VQPfUITutorialDrag.h"
#include "game/ui/links/IVQPfUIOrderAppPageManageMenuPriceItem.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"
#include "game/ui/widgets/VQPfUISimpleContinuousButton.h"
#include "game/world/links/IVQPfUITutorialTap.h"

namespace cafe {

class VQPfUIOrderAppPageManageMenuPriceItem : public eng::Component, public IVQPfUIOrderAppPageManageMenuPriceItem {
    ENG_DESIGNER_ACCESS;

public:
    // Below this a price change does not count.
    static constexpr float kPriceTolerance = 0.0001f;
    // One tap's change in price. It is far above kPriceTolerance, so a single step already counts
    // as a change.
    static constexpr float kPriceStep = 0.01f;

    void SetItemType(VQRecipeType recipe) override;
    VQRecipeType RecipeType() const override { return _recipeType; }
    // The price as the slider now stands, which may not be confirmed yet.
    float CurrentPrice() const override { return _currentPrice; }
    // What confirming now would cost, after the credit for energy already paid; not below 0.
    int CurrentEnergyPrice() const override { return _currentEnergyPrice; }
    eng::Callback<IVQPfUIOrderAppPageManageMenuPriceItem*>& OnButtonConfirmMenuPrice() override {
        return _onButtonConfirmMenuPrice;
    }

    void RefreshUI() { _UpdateUI(); }
    // To be called once the price is stored; calling it earlier would turn the confirm button off
    // for an unsaved price.
    void ResetForConfirmButton();
    void ShowItem(bool show);
    eng::Vector3 GetCenterPosition() const;

    float PreviousPrice() const { return _previousPrice; }
    float TotalCost() const { return _totalCost; }
    float MarketPrice() const { return _marketPrice; }
    float MinPrice() const { return _minPrice; }
    float MaxPrice() const { return _maxPrice; }
    bool IsBound() const { return _alive; }
    eng::Slider* PriceSlider() const { return _sliderPrice.Get(); }
    VQPfUISimpleButton* ConfirmButton() const { return _btnConfirm.Get(); }
    VQPfUISimpleContinuousButton* MinusButton() const { return _btnMinus.Get(); }
    VQPfUISimpleContinuousButton* PlusButton() const { return _btnPlus.Get(); }
    VQPfUITutorialDrag* DragHint() const { return _tutorialDrag.Get(); }
    // The hint is stored as a component, so the interface has to be recovered by a cast; null when
    // no hint is up.
    IVQPfUITutorialTap* TapHint() const { return dynamic_cast<IVQPfUITutorialTap*>(_tutorialTap.Get()); }

    // The slider position of a price between the bounds; 0 when the bounds meet.
    static float SliderValueOf(float price, float minPrice, float maxPrice);

    void _OnSliderValueChanged(float value);
    // Takes a signed amount, -kPriceStep for minus and kPriceStep for plus.
    void _OnButtonStep(float step);
    void _OnButtonConfirm();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void _UpdateUI();
    // Redraws only what follows from the price and leaves the cost and bounds as _UpdateUI last
    // set them.
    void _UpdatePriceDependentUI();
    void _UpdateConfirmButton();
    bool _IsTutorialTaskForThisRecipe() const;
    void _TryToShowDragTutorial();
    void _TryToShowTapTutorial();
    void _ClearDragTutorial();
    void _ClearTapTutorial();

    eng::Ref<eng::Transform> _pivot;
    eng::Ref<eng::RectTransform> _posCenter;
    eng::Ref<eng::Image> _iconMenu;
    eng::Ref<eng::Text> _textMenuName;
    eng::Ref<eng::Text> _textCurrentPrice;
    eng::Ref<eng::Text> _textCost;
    eng::Ref<eng::Text> _textMarketPrice;
    eng::Ref<eng::Text> _textProfit;
    eng::Ref<eng::Text> _textMinPrice;
    eng::Ref<eng::Text> _textMaxPrice;
    eng::Ref<eng::Text> _textEnergyPrice;
    eng::Ref<eng::Slider> _sliderPrice;
    eng::Ref<VQPfUISimpleButton> _btnConfirm;
    eng::Ref<VQPfUISimpleContinuousButton> _btnMinus;
    eng::Ref<VQPfUISimpleContinuousButton> _btnPlus;
    eng::Ref<eng::Transform> _tutorialDragFrom;
    eng::Ref<eng::Transform> _tutorialDragTo;
    eng::Callback<IVQPfUIOrderAppPageManageMenuPriceItem*> _onButtonConfirmMenuPrice;

    VQRecipeType _recipeType = VQRecipeType::None;
    float _currentPrice = 0;
    // The baseline for the confirm button: the price last loaded or confirmed.
    float _previousPrice = 0;
    // Sum of the paid ingredients, without the recipe's additional ingredient price.
    float _totalCost = 0;
    float _marketPrice = 0;
    // Both bounds must be set before the slider moves, because its notice turns the position into
    // a price with them.
    float _minPrice = 0;
    float _maxPrice = 0;
    int _currentEnergyPrice = 0;
    eng::Ref<VQPfUITutorialDrag> _tutorialDrag;
    // Held as a component because clearing the hint needs its game object.
    eng::Ref<eng::Component> _tutorialTap;
    // True once the drag hint has been attempted for the current recipe; the tap hint waits for
    // it.
    bool _dragTutorialInvoked = false;
    // True once the texts, images and slider are bound; the buttons are not part of this test.
    bool _alive = false;
};

}  // namespace cafe
