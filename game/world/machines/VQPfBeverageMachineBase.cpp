/*
 * Makes one drink at a time, step by step, for a player or a staff member. SetRecipeToMake loads
 * the ingredient lists and a cup; the ready calls then arm one lever, and a tap or forced tap
 * consumes one unit and runs the lever in a routine that marks the ingredient complete. Mixing
 * sets a flag, the cup tap sets the last one, and IsRecipeComplete needs both plus the
 * ingredients. PopupCustomerCup then hands the cup over. _currentReadyIngredient links arming,
 * tapping and the routine, so ingredients go one after another, and ResetBeverageMachine clears
 * the marks for the next drink.
 */
#include "game/world/machines/VQPfBeverageMachineBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/core/hub/Managers.h"
#include "game/core/util/UtilComponentFinder.h"
#include "game/data/static/VQStaticData.h"
#include "game/world/links/IVQInputHandler3DClick.h"
#include "game/world/links/IVQPfUIWhatToDo.h"
#include "game/world/machines/VQPfBeverageMachineLeverBase.h"
#include "game/world/machines/VQPfBeverageMachineShotCupBase.h"
#include "game/world/objects/VQPfCustomerCupBase.h"
#include "game/world/shelves/VQPfPriceTag.h"

namespace cafe {

// ---- creation -----------------------------------------------------------------------------------

void VQPfBeverageMachineBase::_OnAwake() {
    VQPfStaffOccupyFacilityBase::_OnAwake();
    // A machine without a cup point stays unwired: no tap handling, lever callbacks or shot cups.
    if (!_posCustomerCup) return;
    IVQInputHandler3DClick* detector = nullptr;
    for (eng::Component* c : gameObject()->GetComponents<eng::Component>())
        if ((detector = dynamic_cast<IVQInputHandler3DClick*>(c))) break;
    if (!detector) return;
    _inputHandler3DClick = detector;
    // The callbacks capture this Ref and test it on each call, so a lever or detector that fires
    // after the machine is gone does nothing.
    eng::Ref<VQPfBeverageMachineBase> self = this;
    detector->OnClickObject() = [self](eng::Collider* collider) {
        if (VQPfBeverageMachineBase* machine = self.Get()) machine->_OnClickObject(collider);
    };
    // Taps stay off until a step is armed for the player; work done by staff does not turn them
    // on.
    detector->SetEnabled(false);

    _BuildAvailableLevers();
    for (auto& [ingredient, leverRef] : _ingredientLevers) {
        VQPfBeverageMachineLeverBase* lever = leverRef.Get();
        if (!lever) continue;
        lever->OnIngredientReadyComplete = [self](VQPfBeverageMachineLeverBase* l, bool byPlayer) {
            if (VQPfBeverageMachineBase* m = self.Get()) m->_OnLeverReadyComplete(l, byPlayer);
        };
        lever->OnIngredientMakingStart = [self](VQPfBeverageMachineLeverBase* l) {
            if (VQPfBeverageMachineBase* m = self.Get()) m->_OnLeverMakingStart(l);
        };
        lever->OnIngredientMaking = [self](VQPfBeverageMachineLeverBase* l, float progress) {
            if (VQPfBeverageMachineBase* m = self.Get()) m->_OnLeverMaking(l, progress);
        };
        lever->OnIngredientMakingEnd = [self](VQPfBeverageMachineLeverBase* l) {
            if (VQPfBeverageMachineBase* m = self.Get()) m->_OnLeverMakingEnd(l);
        };
        // Reverse lookup by handle: the lever callbacks pass only the lever, and the handlers need
        // its ingredient.
        _leverToTypeCache.Set(lever->Handle(), ingredient);
    }

    if (!_shotCups.empty()) {
        _shotCupsCache.Clear();
        for (const _VQIngredientShotCupPair& pair : _shotCups)
            if (pair.IngredientType != VQType::None && pair.ShotCup)
                _shotCupsCache.Set(pair.IngredientType, pair.ShotCup);
    }
    _OnRecipeToMakeChanged();
    _VerifyWorkingDesks();
}

void VQPfBeverageMachineBase::_OnStart() {
    VQPfStaffOccupyFacilityBase::_OnStart();
    for (const eng::Ref<VQPfPriceTag>& tag : _priceTagForMenu)
        if (VQPfPriceTag* t = tag.Get()) t->ShowPriceWith(VQRecipeType::None, 0.f);
}

void VQPfBeverageMachineBase::_KillTween() {
    eng::Tweens::Kill(transform());
}

// ---- served desks -------------------------------------------------------------------------------

void VQPfBeverageMachineBase::_VerifyWorkingDesks() {
    // An engaged optional means built, even when it holds no desk, so the defaults are read once
    // until Cleanup resets it.
    if (_workingCashierDeskCache) return;
    _workingCashierDeskCache.emplace();
    for (VQType desk : _defaultConnectedCashierDesk)
        if (VQInteractableType::IsInteractableKindCashierDesk(desk)) _workingCashierDeskCache->Add(desk);
}

void VQPfBeverageMachineBase::CashierDesk_AddWorkingCashierDesk(VQType cashierDesk) {
    // Builds the defaults first; otherwise the optional would be empty here, and the added desk
    // would have no set to go into.
    _VerifyWorkingDesks();
    _workingCashierDeskCache->Add(cashierDesk);
}

bool VQPfBeverageMachineBase::CashierDesk_CanWork(VQType cashierDesk) {
    _VerifyWorkingDesks();
    return _workingCashierDeskCache->Contains(cashierDesk);
}

const std::vector<VQInteractableType::VQType>& VQPfBeverageMachineBase::_GetAllCashierDeskTypes() {
    return VQInteractableType::GetAllCashierDeskTypes();
}

VQPfPriceTag* VQPfBeverageMachineBase::GetPriceTagForMenu(int index) const {
    if (index < 0 || index >= int(_priceTagForMenu.size())) return nullptr;
    return _priceTagForMenu[size_t(index)].Get();
}

// ---- the recipe ---------------------------------------------------------------------------------

void VQPfBeverageMachineBase::SetRecipyToMake(VQRecipeType recipe) {
    _recipyToMake = recipe;
    // The hook runs before the lists are rebuilt, so code in it that reads them still sees the
    // previous recipe's ingredients.
    _OnRecipeToMakeChanged();
    _RebuildIngredientLists();
}

void VQPfBeverageMachineBase::_RebuildIngredientLists() {
    // Cleared before the early returns, so None or a recipe without a table row leaves both lists
    // empty, and the machine then counts as neither mixable nor complete.
    _allIngredients.Clear();
    _allIngredientCanBeMixed.clear();
    if (_recipyToMake == VQRecipeType::None || !VQStaticData::HasInstance()) return;
    const VQStaticDataRecipeInfo* table = VQStaticData::Instance()->RecipeInfo();
    const auto* row = table ? table->RecipeInfoOf(_recipyToMake) : nullptr;
    if (!row) return;
    for (const auto& line : row->Ingredients) {
        if (line.IngredientType == VQType::None) continue;
        _allIngredients.Add(line.IngredientType);
        // Ingredients handled after the mix count for completion but do not hold up mixing. With
        // three ingredients, one of them handled after the mix, mixing is possible once the other
        // two are done, and the recipe's ingredients are complete at three.
        if (!VQInteractableType::IsIngredientHandledAfterMix(line.IngredientType))
            _allIngredientCanBeMixed.push_back(line.IngredientType);
    }
}

void VQPfBeverageMachineBase::SetRecipeToMake(VQRecipeType recipe, VQType cashierDeskType) {
    // Asking again for the recipe in hand keeps its cup. None passes this test even when no recipe
    // is set, so it still removes a leftover cup.
    if (_recipyToMake != VQRecipeType::None && _recipyToMake == recipe) return;
    if (VQPfCustomerCupBase* cup = _customerCup.Get()) cup->DestroySelf(0.f, 0.f);
    _customerCup = nullptr;
    // Ingredient marks and the mixed and clicked flags are not touched here; ResetBeverageMachine
    // clears those.
    SetRecipyToMake(VQRecipeType::None);
    if (recipe == VQRecipeType::None) return;
    SetRecipyToMake(recipe);

    ObjectPoolManager* pool = Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
    // From here on the recipe stays set even when no cup can be had, and the cup calls then find
    // null.
    if (!pool) return;
    const bool toGo = VQInteractableType::IsInteractableTypeDeliveryDesk(cashierDeskType);
    auto* cup = pool->PopupCustomerCup<VQPfCustomerCupBase>(recipe, toGo, _posCustomerCup.Get());
    if (!cup) return;
    // Overwrites whatever local pose and scale the pooled cup arrives with.
    cup->transform()->SetLocalPositionAndRotation(eng::Vector3{0.f}, eng::Math::Identity());
    cup->transform()->SetLocalScale(eng::Vector3{1.f});
    cup->NotifyRecipe(recipe);
    _customerCup = cup;
}

// ---- progress -----------------------------------------------------------------------------------

bool VQPfBeverageMachineBase::CanMixIngredient() const {
    // Without this test an empty list would pass the loop and report a machine with no recipe as
    // ready to mix.
    if (_allIngredientCanBeMixed.empty()) return false;
    for (VQType type : _allIngredientCanBeMixed)
        if (!_completeIngredients.Contains(type)) return false;
    return true;
}

bool VQPfBeverageMachineBase::IsRecipeComplete() const {
    return _AreAllIngredientsComplete() && _isIngredientMixed && _isRecipeClicked;
}

bool VQPfBeverageMachineBase::_AreAllIngredientsComplete() const {
    // Compares counts, not the ingredients themselves. The empty test matters because without a
    // recipe 0 >= 0 would read as complete.
    return !_allIngredients.Empty() && _completeIngredients.Count() >= _allIngredients.Count();
}

VQPfBeverageMachineLeverBase* VQPfBeverageMachineBase::LeverOf(VQType ingredient) const {
    const eng::Ref<VQPfBeverageMachineLeverBase>* lever = _ingredientLevers.Find(ingredient);
    return lever ? lever->Get() : nullptr;
}

VQPfBeverageMachineShotCupBase* VQPfBeverageMachineBase::_ShotCupOf(VQType ingredient) const {
    const eng::Ref<VQPfBeverageMachineShotCupBase>* cup = _shotCupsCache.Find(ingredient);
    return cup ? cup->Get() : nullptr;
}

bool VQPfBeverageMachineBase::_IsFreshIngredient(VQType ingredient) const {
    // False only while an ingredient is armed and its lever action has not begun. A first call is
    // fresh, a repeat before the tap is not, and once the action runs or has finished the
    // ingredient may be armed again, as for a second round.
    return !_pendingReady.Contains(ingredient) || _completeIngredients.Contains(ingredient) ||
           _makingIngredients.Contains(ingredient);
}

// ---- the ready steps ----------------------------------------------------------------------------

bool VQPfBeverageMachineBase::SetIngredientReady(VQType ingredient, bool byPlayer) {
    VQPfBeverageMachineLeverBase* lever = LeverOf(ingredient);
    if (!lever) return false;
    // Taken before the ingredient joins _pendingReady below, which would make the answer false.
    const bool fresh = _IsFreshIngredient(ingredient);
    lever->SetLeverActionReady(byPlayer);
    if (fresh) {
        _pendingReady.Add(ingredient);
        _currentReadyIngredient = ingredient;
    }
    return true;
}

bool VQPfBeverageMachineBase::SetIngredientReadyComplete(VQType ingredient, bool byPlayer) {
    VQPfBeverageMachineLeverBase* lever = LeverOf(ingredient);
    if (!lever) return false;
    if (byPlayer) {
        // Every read of the hint counts a showing, so it is read only when a banner can show it.
        if (IVQPfUIWhatToDo* banner = IVQPfUIWhatToDo::Instance()) {
            const std::string text = lever->GetDescriptionWhatToDo();
            if (!text.empty()) banner->ShowWhatToDo(text);
        }
        lever->TryToShowTutorialHandForClick();
    }
    lever->SetLeverActionReadyComplete(byPlayer);
    // Only the player needs the detector; a drink made by staff advances through the ForceTap
    // calls.
    if (byPlayer)
        if (IVQInputHandler3DClick* detector = _inputHandler3DClick.Get()) detector->SetEnabled(true);
    // Covers an ingredient that did not go through SetIngredientReady; after that call it is no
    // longer fresh and is already the current one.
    if (_IsFreshIngredient(ingredient)) _currentReadyIngredient = ingredient;
    return true;
}

void VQPfBeverageMachineBase::_OnLeverReadyComplete(VQPfBeverageMachineLeverBase* lever, bool /*byPlayer*/) {
    if (!lever) return;
    // Recorded when the lever reports back, not when SetIngredientReadyComplete is called; a lever
    // missing from the reverse lookup is ignored.
    if (const VQType* type = _leverToTypeCache.Find(lever->Handle())) _pendingReadyComplete.Add(*type);
}

// ---- taps and the lever action ------------------------------------------------------------------

void VQPfBeverageMachineBase::_OnClickObject(eng::Collider* collider) {
    if (!eng::IsAlive(collider)) return;
    eng::GameObject* tapped = collider->gameObject();
    // Taps have two phases: once the ingredients are complete and mixed only a cup counts, and
    // before that only the lever of the current ingredient.
    if (_AreAllIngredientsComplete() && _isIngredientMixed) {
        auto* cup = UtilComponentFinder::FindComponent<VQPfCustomerCupBase>(tapped);
        if (!cup) return;
        if (Managers::HasInstance())
            if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxTapCustomerCup();
        // The sound plays for any customer cup that was hit, but only this machine's own cup
        // finishes the drink.
        if (cup == _customerCup.Get()) _TapCustomerCup();
        return;
    }
    VQPfBeverageMachineLeverBase* lever = LeverOf(_currentReadyIngredient);
    if (!lever || UtilComponentFinder::FindComponent<VQPfBeverageMachineLeverBase>(tapped) != lever) return;
    _TapLever(lever, true);
}

void VQPfBeverageMachineBase::ForceTapCurrentIngredient(bool isByPlayer) {
    if (VQPfBeverageMachineLeverBase* lever = LeverOf(_currentReadyIngredient)) _TapLever(lever, isByPlayer);
}

void VQPfBeverageMachineBase::_TapLever(VQPfBeverageMachineLeverBase* lever, bool isByPlayer) {
    // The unit is used up at the tap, before the action runs, so stopping the action midway does
    // not give it back.
    _ConsumeIngredient(_currentReadyIngredient, 1);
    StartRoutine(_CoroutineHandleLeverAction(lever, isByPlayer, true));
}

void VQPfBeverageMachineBase::_ConsumeIngredient(VQType ingredient, int count) {
    OnConsumingIngredient(ingredient, count);
}

eng::Routine VQPfBeverageMachineBase::_RunLeverAction(eng::Ref<VQPfBeverageMachineLeverBase> lever,
                                                      float actionSpeed, bool isByPlayer, bool playSfx) {
    // The action runs on the lever, so it ends with the lever and never outlives its owner.
    VQPfBeverageMachineLeverBase* l = lever.Get();
    if (!l) co_return;
    eng::RoutineHandle action = l->StartRoutine(l->StartLeverAction(actionSpeed, isByPlayer, playSfx));
    // An action that has already ended by now is not awaited.
    if (action.IsRunning()) co_await action;
}

eng::Routine VQPfBeverageMachineBase::_CoroutineHandleLeverAction(VQPfBeverageMachineLeverBase* leverPtr,
                                                                  bool isByPlayer, bool playSfx) {
    // Held as a Ref because the lever can be destroyed while its action is awaited; the test after
    // the await then skips it.
    eng::Ref<VQPfBeverageMachineLeverBase> lever = leverPtr;
    // Reads the current ingredient at each step: the workers arm the next one only after this one.
    _makingIngredients.Add(_currentReadyIngredient);
    if (lever) lever->SetLeverActionNotReady(false, isByPlayer);
    co_await _RunLeverAction(lever, _beverageSpeed, isByPlayer, playSfx);
    if (lever) lever->SetLeverActionNotReady(true, isByPlayer);
    // Reached even when the lever has vanished, so the ingredient still counts and the recipe is
    // not stuck.
    _completeIngredients.Add(_currentReadyIngredient);
    _makingIngredients.Remove(_currentReadyIngredient);
}

void VQPfBeverageMachineBase::_OnLeverMakingStart(VQPfBeverageMachineLeverBase* lever) {
    if (!lever) return;
    if (const VQType* type = _leverToTypeCache.Find(lever->Handle())) _OnIngredientMakingStart(*type, lever);
}

void VQPfBeverageMachineBase::_OnLeverMakingEnd(VQPfBeverageMachineLeverBase* lever) {
    if (!lever) return;
    if (const VQType* type = _leverToTypeCache.Find(lever->Handle())) _OnIngredientMakingEnd(*type, lever);
}

void VQPfBeverageMachineBase::_OnLeverMaking(VQPfBeverageMachineLeverBase* lever, float progress) {
    if (!lever) return;
    const VQType* type = _leverToTypeCache.Find(lever->Handle());
    if (!type) return;
    // Only ingredients with a shot cup show a fill level; the making hook below runs for the
    // others too.
    if (VQPfBeverageMachineShotCupBase* shot = _ShotCupOf(*type)) shot->SetFillAmount(progress);
    _OnIngredientMaking(*type, lever, progress);
}

// ---- the mix and the cup ------------------------------------------------------------------------

bool VQPfBeverageMachineBase::MixAllIngredientsToCompleteRecipe(float actionSpeed, bool isByPlayer) {
    // Does not ask CanMixIngredient itself, and true means only that the routine was started.
    StartRoutine(_ShowMixIngredient(actionSpeed, isByPlayer));
    return true;
}

eng::Routine VQPfBeverageMachineBase::_ShowMixIngredient(float /*actionSpeed*/, bool /*isByPlayer*/) {
    // The mix takes no time here: the flag is set in one step, which opens the cup phase for taps.
    _isIngredientMixed = true;
    co_return;
}

bool VQPfBeverageMachineBase::SetCustomerCupInteractable(bool interactable, bool byPlayer) {
    VQPfCustomerCupBase* cup = _customerCup.Get();
    if (!cup) return false;
    cup->ShowOutline(interactable, true);
    cup->SetInteractable(interactable);
    // Switching the cup off leaves the detector as it is; _ResetBeverageMachine turns it off.
    if (byPlayer && interactable)
        if (IVQInputHandler3DClick* detector = _inputHandler3DClick.Get()) detector->SetEnabled(true);
    return true;
}

void VQPfBeverageMachineBase::TryToShowTutorialHandForClickForCustomerCup() {
    if (VQPfCustomerCupBase* cup = _customerCup.Get()) cup->TryToShowTutorialHandForClick();
}

void VQPfBeverageMachineBase::_TapCustomerCup() {
    VQPfCustomerCupBase* cup = _customerCup.Get();
    if (!cup) return;
    // The last condition of IsRecipeComplete; the cup then stops being highlighted and
    // interactable, while the machine still holds it.
    _isRecipeClicked = true;
    cup->ShowOutline(false, true);
    cup->SetInteractable(false);
}

void VQPfBeverageMachineBase::ForceTapCustomerCup() {
    // Same condition as for a real tap, so a forced one cannot finish a drink that is not yet
    // mixed.
    if (_AreAllIngredientsComplete() && _isIngredientMixed) _TapCustomerCup();
}

VQPfCustomerCupBase* VQPfBeverageMachineBase::PopupCustomerCup() {
    VQPfCustomerCupBase* cup = _customerCup.Get();
    // The caller takes over the cup. Emptying the slot keeps a later reset or recipe change from
    // destroying a cup already handed out.
    _customerCup = nullptr;
    return cup;
}

VQPfCustomerCupBase* VQPfBeverageMachineBase::PeekCustomerCup() const {
    return _customerCup.Get();
}

void VQPfBeverageMachineBase::ResetAllInteractable() {
    // Touches only highlights and interactability; progress, the current ingredient and the
    // detector stay as they are.
    if (VQPfCustomerCupBase* cup = _customerCup.Get()) {
        cup->ShowOutline(false, true);
        cup->SetInteractable(false);
    }
    for (auto& [type, lever] : _ingredientLevers) {
        if (VQPfBeverageMachineLeverBase* l = lever.Get()) {
            l->ShowOutline(false, true);
            l->SetInteractable(false);
        }
    }
}

// ---- reset --------------------------------------------------------------------------------------

void VQPfBeverageMachineBase::_ResetBeverageMachine() {
    // Also empties both ingredient lists, through the rebuild for None.
    SetRecipyToMake(VQRecipeType::None);
    _isIngredientMixed = false;
    _isRecipeClicked = false;
    _pendingReady.Clear();
    _pendingReadyComplete.Clear();
    _makingIngredients.Clear();
    _completeIngredients.Clear();
    _currentReadyIngredient = VQType::None;
    if (IVQInputHandler3DClick* detector = _inputHandler3DClick.Get()) detector->SetEnabled(false);
}

void VQPfBeverageMachineBase::ResetBeverageMachine() {
    // A routine left running would mark the next drink's ingredient done; the levers run their
    // own actions, so they are stopped too.
    StopAllRoutines();
    for (const auto& [ingredient, lever] : _ingredientLevers)
        if (VQPfBeverageMachineLeverBase* l = lever.Get()) l->ResetLever();
    // The qualified call goes straight to the parent's cleanup. A virtual call would reach this
    // class's Cleanup, which calls this method again without end.
    VQPfStaffOccupyFacilityBase::Cleanup();
    // The listener is dropped with every reset, so whoever tracks consumption has to register
    // again for the next drink.
    OnConsumingIngredient.Clear();
    // Only a cup that was not taken with PopupCustomerCup is still here to destroy.
    if (VQPfCustomerCupBase* cup = _customerCup.Get()) cup->DestroySelf(0.f, 0.f);
    _customerCup = nullptr;
    _ResetBeverageMachine();
}

void VQPfBeverageMachineBase::Cleanup() {
    VQPfBeverageMachineBase::ResetBeverageMachine();
    // Desks added at run time are forgotten; the next query rebuilds the set from the defaults.
    // ResetBeverageMachine alone keeps them.
    _workingCashierDeskCache.reset();
}

}  // namespace cafe
