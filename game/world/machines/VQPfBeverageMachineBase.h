/*
 * Declares the shared state and the hooks through which a concrete machine turns one recipe into a
 * filled cup. A derived machine supplies its levers in _BuildAvailableLevers and may replace the
 * coroutine behind a lever pull. That coroutine has to move the ingredient through the making and
 * complete sets itself, because the inline queries answer from those sets alone. Derived code
 * reads the speed and the current ingredient straight from the members between its waits, so
 * changing them during an action affects the action under way.
 */
#pragma once
// What the coffee, juice and blender machines share: the recipe being made, the customer cup, one
// lever per ingredient and the per-ingredient progress, driven one ingredient at a time.
#include <optional>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/io/OrderedMap.h"
#include "engine/io/OrderedSet.h"
#include "game/world/facilities/VQPfStaffOccupyFacilityBase.h"

namespace cafe {

class IVQInputHandler3DClick;
class VQPfBeverageMachineLeverBase;
class VQPfBeverageMachineShotCupBase;
class VQPfCustomerCupBase;
class VQPfPriceTag;

class VQPfBeverageMachineBase : public VQPfStaffOccupyFacilityBase {
    ENG_DESIGNER_ACCESS;

public:
    using VQRecipeType = VQInteractableType::VQRecipeType;

    struct _VQIngredientShotCupPair {
        VQType IngredientType = VQType::None;
        eng::Ref<VQPfBeverageMachineShotCupBase> ShotCup;
    };

    // (ingredient, count) for each unit used; set by the desk that holds the machine.
    eng::BoundCallback<VQType, int> OnConsumingIngredient;

    // --- Virtual operations introduced, in slot order ---
    virtual void _BuildAvailableLevers() = 0;
    // Empty unless a part of the machine depends on the recipe; the blender passes the new recipe
    // on to its jar here.
    virtual void _OnRecipeToMakeChanged() {}
    virtual void _ConsumeIngredient(VQType ingredient, int count);
    // An override takes over the bookkeeping too: it adds _currentReadyIngredient to
    // _makingIngredients at the start, and at the end adds it to _completeIngredients and removes
    // it from _makingIngredients. The lever comes as a raw pointer, so an override that waits
    // keeps it in an eng::Ref and tests it again afterwards, as the blender does.
    virtual eng::Routine _CoroutineHandleLeverAction(VQPfBeverageMachineLeverBase* lever, bool isByPlayer,
                                                     bool playSfx);
    virtual void _OnIngredientMakingStart(VQType /*ingredient*/, VQPfBeverageMachineLeverBase* /*lever*/) {}
    virtual void _OnIngredientMakingEnd(VQType /*ingredient*/, VQPfBeverageMachineLeverBase* /*lever*/) {}
    virtual void _OnIngredientMaking(VQType /*ingredient*/, VQPfBeverageMachineLeverBase* /*lever*/,
                                     float /*progress*/) {}
    virtual void ResetBeverageMachine();
    virtual eng::Routine _ShowMixIngredient(float actionSpeed, bool isByPlayer);

    // --- Operations ---
    void SetRecipeToMake(VQRecipeType recipe, VQType cashierDeskType);
    // Each of the four ingredient queries looks in its own set and nowhere else. While the blender
    // makes its first mango, IsIngredientMaking is true for it, and IsIngredientComplete turns
    // true only after the pour and the button's own action.
    bool IsIngredientReady(VQType ingredient) const { return _pendingReady.Contains(ingredient); }
    bool IsIngredientReadyComplete(VQType ingredient) const {
        return _pendingReadyComplete.Contains(ingredient);
    }
    bool IsIngredientMaking(VQType ingredient) const { return _makingIngredients.Contains(ingredient); }
    bool IsIngredientComplete(VQType ingredient) const { return _completeIngredients.Contains(ingredient); }
    bool SetIngredientReady(VQType ingredient, bool byPlayer);
    bool SetIngredientReadyComplete(VQType ingredient, bool byPlayer);
    void ForceTapCurrentIngredient(bool isByPlayer);
    bool CanMixIngredient() const;
    bool MixAllIngredientsToCompleteRecipe(float actionSpeed, bool isByPlayer);
    bool IsRecipeComplete() const;
    bool SetCustomerCupInteractable(bool interactable, bool byPlayer);
    void TryToShowTutorialHandForClickForCustomerCup();
    void ForceTapCustomerCup();
    VQPfCustomerCupBase* PopupCustomerCup();
    VQPfCustomerCupBase* PeekCustomerCup() const;
    void ResetAllInteractable();
    bool IsMachineWorking() const { return _recipyToMake != VQRecipeType::None; }
    void CashierDesk_AddWorkingCashierDesk(VQType cashierDesk);
    bool CashierDesk_CanWork(VQType cashierDesk);
    VQPfPriceTag* GetPriceTagForMenu(int index) const;
    VQRecipeType RecipyToMake() const { return _recipyToMake; }
    // Takes the recipe alone, unlike the similarly spelled SetRecipeToMake, which also wants a
    // cashier desk.
    void SetRecipyToMake(VQRecipeType recipe);
    float BeverageSpeed() const { return _beverageSpeed; }
    // A negative speed is stored as 0, so -0.5 becomes 0 while 1.5 stays. At 0 a base lever action
    // with a drip time above zero gains no progress and runs until the lever is reset.
    void SetBeverageSpeed(float speed) { _beverageSpeed = speed < 0 ? 0 : speed; }
    const std::vector<VQType>& DefaultConnectedCashierDesk() const { return _defaultConnectedCashierDesk; }
    bool IsIngredentMixed() const { return _isIngredientMixed; }
    static const std::vector<VQType>& _GetAllCashierDeskTypes();
    VQType CurrentReadyIngredient() const { return _currentReadyIngredient; }
    VQPfBeverageMachineLeverBase* LeverOf(VQType ingredient) const;

    // --- Overrides ---
    void _OnAwake() override;
    void _OnStart() override;
    void _OnDestroy() override {}
    void _KillTween() override;
    void Cleanup() override;
    ActionList GetInteractableActionsForHolding(VQPfInteractableObjectBase* /*targetObject*/) override {
        return {};
    }
    ActionList GetInteractableActionsForTarget(VQPfInteractableObjectBase* /*holdingObject*/) override {
        return {};
    }

protected:
    void _RebuildIngredientLists();
    void _ResetBeverageMachine();
    void _OnClickObject(eng::Collider* collider);
    void _OnLeverReadyComplete(VQPfBeverageMachineLeverBase* lever, bool byPlayer);
    void _OnLeverMakingStart(VQPfBeverageMachineLeverBase* lever);
    void _OnLeverMakingEnd(VQPfBeverageMachineLeverBase* lever);
    void _OnLeverMaking(VQPfBeverageMachineLeverBase* lever, float progress);
    void _VerifyWorkingDesks();
    VQPfBeverageMachineShotCupBase* _ShotCupOf(VQType ingredient) const;
    // Runs the lever's own action on the lever and waits for its end.
    eng::Routine _RunLeverAction(eng::Ref<VQPfBeverageMachineLeverBase> lever, float actionSpeed,
                                 bool isByPlayer, bool playSfx);
    bool _AreAllIngredientsComplete() const;
    // Not asked for yet, or asked for again after it was made.
    bool _IsFreshIngredient(VQType ingredient) const;
    void _TapLever(VQPfBeverageMachineLeverBase* lever, bool isByPlayer);
    void _TapCustomerCup();

    eng::Ref<eng::Transform> _posCustomerCup;
    std::vector<_VQIngredientShotCupPair> _shotCups;
    std::vector<eng::Ref<VQPfPriceTag>> _priceTagForMenu;
    std::vector<VQType> _defaultConnectedCashierDesk;
    // Multiplies the time that a lever action counts: at 2, a drip time of 3 s is over in 1.5 s.
    float _beverageSpeed = 1;
    eng::Ref<IVQInputHandler3DClick> _inputHandler3DClick;
    // Values may be null, since the blender enters its two buttons without checking them.
    eng::OrderedMap<VQType, eng::Ref<VQPfBeverageMachineLeverBase>> _ingredientLevers;
    VQRecipeType _recipyToMake = VQRecipeType::None;
    bool _isIngredientMixed = false;
    bool _isRecipeClicked = false;
    eng::Ref<VQPfCustomerCupBase> _customerCup;
    eng::OrderedSet<VQType> _allIngredients;
    std::vector<VQType> _allIngredientCanBeMixed;
    // One set per stage of progress. Nothing links the sets, so code that moves an ingredient on
    // also has to take it out of the stage it leaves.
    eng::OrderedSet<VQType> _pendingReady;
    eng::OrderedSet<VQType> _pendingReadyComplete;
    eng::OrderedSet<VQType> _makingIngredients;
    eng::OrderedSet<VQType> _completeIngredients;
    VQType _currentReadyIngredient = VQType::None;
    eng::OrderedMap<VQType, eng::Ref<VQPfBeverageMachineShotCupBase>> _shotCupsCache;
    eng::OrderedMap<eng::HandleId, VQType> _leverToTypeCache;
    // Unset is a different state from a set with no desks in it, so test the optional before
    // reading it.
    std::optional<eng::OrderedSet<VQType>> _workingCashierDeskCache;
};

}  // namespace cafe
