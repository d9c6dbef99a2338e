/*
 * Plays a smoothie from dropped fruit to filled cup. When a button gets ready, its callbacks open
 * the lid, drop a shuffled mix of fruit and ice, and close the lid. The lever action is one long
 * routine that blends, carries the jar over the cup, pours, sends the jar back and only then marks
 * the ingredient complete. The pieces are shared through _ingredients: the drop fills it, the
 * blend whirls what is in it, and the end of the action or a reset empties it.
 */
#include "game/world/machines/VQPfBlenderMachine.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/helpers/RandomGenerator.h"
#include "game/core/hub/Managers.h"
#include "game/core/util/UtilShuffler.h"
#include "game/world/machines/VQPfBlenderMachineBlade.h"
#include "game/world/machines/VQPfBlenderMachineCup.h"
#include "game/world/machines/VQPfBlenderMachineIngredient.h"
#include "game/world/machines/VQPfBlenderMachineLeverButton.h"
#include "game/world/machines/VQPfBlenderMachineLid.h"
#include "game/world/objects/VQPfCustomerCupBase.h"

namespace cafe {

using VQType = VQInteractableType::VQType;
using VQRecipeType = VQInteractableType::VQRecipeType;

namespace {
constexpr float kWhirlSpeed = 360.f;
// The pieces are told to whirl for 80 percent of the blend, for example 4 s of a 5 s one.
constexpr float kWhirlShare = 0.8f;
constexpr float kJarMove = 0.5f;
constexpr float kPauseAfterMove = 0.1f;
constexpr float kPauseAfterPour = 0.2f;
constexpr float kJarReturn = 0.5f;
constexpr float kFallbackPour = 2.f;
constexpr float kFallbackBlend = 0.01f;
constexpr int kShuffleSwaps = 5;
}  // namespace

void VQPfBlenderMachine::_OnAwake() {
    VQPfBeverageMachineBase::_OnAwake();
    VQPfBlenderMachineLeverButton* strawberry = _leverButtonSmoothieStrawberry.Get();
    VQPfBlenderMachineLeverButton* mango = _leverButtonSmoothieMango.Get();
    // Both buttons are needed: with one missing, neither gets these callbacks and the jar gets no
    // pouring rotation.
    if (!strawberry || !mango) return;
    for (VQPfBlenderMachineLeverButton* button : {strawberry, mango}) {
        button->OnIngredientReadyStart = [this](VQPfBeverageMachineLeverBase*, float duration, bool) {
            if (VQPfBlenderMachineLid* lid = _lid.Get()) lid->OpenLid(duration);
        };
        button->OnIngredientReadyEnd = [this](VQPfBeverageMachineLeverBase*, float duration, bool) {
            if (VQPfBlenderMachineLid* lid = _lid.Get()) lid->CloseLid(duration);
        };
        button->OnIngredientReadyDoing = [this](VQPfBeverageMachineLeverBase*, float duration,
                                                bool byPlayer) {
            // Started but not awaited, so the button goes on to its next callback while pieces are
            // still falling.
            StartRoutine(_CoroutineDropIngredients(duration, byPlayer));
        };
    }
    VQPfBlenderMachineCup* jar = _bodyCup.Get();
    if (jar && _lid && _posIngredientDrop && _posIngredientDropBottom && _posBodyCupDrip)
        jar->_targetPouringLocalRotation = _posBodyCupDrip->localRotation();
}

eng::Routine VQPfBlenderMachine::_ShowMixIngredient(float actionSpeed, bool isByPlayer) {
    co_await VQPfBeverageMachineBase::_ShowMixIngredient(actionSpeed, isByPlayer);
}

void VQPfBlenderMachine::SetInteractable(bool interactable) {
    VQPfInteractableObjectBase::SetInteractable(interactable);
}

void VQPfBlenderMachine::_KillTween() {
    eng::Tweens::Kill(transform());
}

void VQPfBlenderMachine::_BuildAvailableLevers() {
    _ingredientLevers.Set(VQType::FoodIngredient_Strawberry, _leverButtonSmoothieStrawberry.Get());
    _ingredientLevers.Set(VQType::FoodIngredient_Mango, _leverButtonSmoothieMango.Get());
}

void VQPfBlenderMachine::_OnRecipeToMakeChanged() {
    if (VQPfBlenderMachineCup* jar = _bodyCup.Get()) jar->SetCurrentRecipeType(RecipyToMake());
}

namespace {

// Strawberry gives ten pieces, 6 fruit and 4 ice, and mango gives seven, 3 and 4. Any other recipe
// gives an empty list, and then nothing drops.
std::vector<VQInteractableType::VQType> PiecesFor(VQInteractableType::VQRecipeType recipe) {
    std::vector<VQType> pieces;
    auto add = [&pieces](VQType type, int count) { pieces.insert(pieces.end(), size_t(count), type); };
    if (recipe == VQRecipeType::Smoothie_Strawberry) {
        add(VQType::FoodIngredient_Strawberry, 6);
        add(VQType::FreeFoodIngredient_Ice, 4);
    } else if (recipe == VQRecipeType::Smoothie_Mango) {
        add(VQType::FoodIngredient_Mango, 3);
        add(VQType::FreeFoodIngredient_Ice, 4);
    }
    return pieces;
}

}  // namespace

eng::Routine VQPfBlenderMachine::_CoroutineDropIngredients(float duration, bool byPlayer) {
    std::vector<VQType> pieces = PiecesFor(RecipyToMake());
    // The pieces share half of the ready time: with a duration of 1 s, ten strawberry pieces fall
    // 0.05 s apart. The empty test avoids a division by zero, and a duration of zero or less falls
    // back to 0.01 s.
    float interval = pieces.empty() ? 0.f : duration * 0.5f / float(pieces.size());
    if (interval <= 0.f) interval = 0.01f;
    if (pieces.empty()) co_return;
    UtilShuffler::ShuffleList(pieces, kShuffleSwaps);
    if (byPlayer && Managers::HasInstance())
        if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxIceCollision();
    const RandomGenerator& rng = RandomGenerator::Instance();
    for (VQType type : pieces) {
        eng::Transform* drop = _posIngredientDrop.Get();
        eng::Transform* bottom = _posIngredientDropBottom.Get();
        ObjectPoolManager* pool = Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
        // This skips the wait as well, so without the pool or the drop points the loop runs out at
        // once.
        if (!pool || !drop || !bottom) continue;
        auto* piece = pool->PopupBlenderIngredient<VQPfBlenderMachineIngredient>(type, transform());
        if (piece) {
            const eng::Vector2 spread = _rangeIngredientDropSize;
            // Maps 0..1 to -spread..+spread: with a spread of 0.2, a value of 0.75 gives +0.1. The
            // piece starts off centre and is sent to the drop point's own x and z at the bottom's
            // height.
            const float dx = eng::Math::Clamp01(rng.value()) * spread.x * 2.f - spread.x;
            const float dz = eng::Math::Clamp01(rng.value()) * spread.y * 2.f - spread.y;
            const eng::Vector3 from = drop->position();
            piece->transform()->SetPosition(eng::Vector3{from.x + dx, from.y, from.z + dz});
            piece->MoveTo(eng::Vector3{from.x, bottom->position().y, from.z}, true);
            piece->RotateRandomly();
            _ingredients.push_back(piece);
        }
        co_await eng::WaitForSeconds{interval};
    }
}

eng::Routine VQPfBlenderMachine::_CoroutineHandleLeverAction(VQPfBeverageMachineLeverBase* leverPtr,
                                                             bool isByPlayer, bool playSfx) {
    // The button may be gone after the waits below, so it is held as a Ref and tested before each
    // use.
    eng::Ref<VQPfBeverageMachineLeverBase> button = leverPtr;
    _makingIngredients.Add(_currentReadyIngredient);
    if (button) button->SetLeverActionNotReady(false, isByPlayer);
    if (VQPfBlenderMachineBlade* blade = _blade.Get()) blade->StartRotation();
    const eng::Vector3 center = transform()->position();
    for (const auto& piece : _ingredients)
        if (VQPfBlenderMachineIngredient* p = piece.Get())
            p->StartRotateOnCenter(center, kWhirlSpeed, _durationBlenderWorking * kWhirlShare);
    if (isByPlayer && playSfx && Managers::HasInstance())
        if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxBlenderWorking();

    // Blend: the liquid rises while the blade spins.
    const float blendTime = _durationBlenderWorking > 0.f ? _durationBlenderWorking : kFallbackBlend;
    // Elapsed time is taken from the clock, so the first pass sets the liquid height to 0. Neither
    // the blend nor the pour is scaled by actionSpeed or _beverageSpeed.
    const float blendStart = eng::Time::time();
    while (true) {
        const float elapsed = eng::Time::time() - blendStart;
        if (VQPfBlenderMachineCup* jar = _bodyCup.Get())
            jar->LiquidBody_SetLiquidHeight(eng::Math::Clamp01(elapsed / blendTime));
        if (elapsed >= blendTime) break;
        co_await eng::NextFrame{};
    }
    if (VQPfBlenderMachineBlade* blade = _blade.Get()) blade->StopRotation();

    // The jar goes over the cup.
    VQPfBlenderMachineCup* jar = _bodyCup.Get();
    if (jar && _posBodyCupDrip) {
        // The move ends 0.1 s after the jar arrives.
        eng::RoutineHandle move =
            jar->StartRoutine(jar->CoroutineDoMove(_posBodyCupDrip->position(), kJarMove));
        if (move.IsRunning()) co_await move;
    }
    co_await eng::WaitForSeconds{kPauseAfterMove};

    // The lid time always comes from the strawberry button, for the mango smoothie too.
    VQPfBlenderMachineLeverButton* strawberry = _leverButtonSmoothieStrawberry.Get();
    if (VQPfBlenderMachineLid* lid = _lid.Get(); lid && strawberry) {
        const float lidTime = strawberry->DurationOpenLid();
        lid->OpenLid(lidTime);
        if (lidTime > 0.f) co_await eng::WaitForSeconds{lidTime};
    }

    // Pour.
    jar = _bodyCup.Get();
    if (jar) jar->StartLiquidDrip();
    // Without a jar the routine still waits 2 s, but the customer cup stays unfilled, because
    // filling it happens inside the jar's branch.
    const float pourTime = jar ? jar->DurationPouring() : kFallbackPour;
    float pourElapsed = 0.f;
    bool dripSoundPlayed = false;
    while (true) {
        pourElapsed += eng::Time::deltaTime();
        // One factor drives the jar's tilt, its liquid and the cup's fill, so the three stay in
        // step and all end at exactly 1.
        const float factor = pourTime > 0.f ? eng::Math::Clamp01(pourElapsed / pourTime) : 1.f;
        if (VQPfBlenderMachineCup* j = _bodyCup.Get()) {
            j->SetRotationFactor(factor);
            j->LiquidBody_SetPouringHeight(factor);
            if (VQPfCustomerCupBase* cup = _customerCup.Get()) cup->SetFillAmount(factor);
        }
        // Plays once, at half the pour: after 1 s of a 2 s pour.
        if (!dripSoundPlayed && factor >= 0.5f) {
            dripSoundPlayed = true;
            if (isByPlayer && playSfx && Managers::HasInstance())
                if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxLiquidDrip();
        }
        if (pourElapsed >= pourTime) break;
        co_await eng::NextFrame{};
    }
    co_await eng::WaitForSeconds{kPauseAfterPour};

    if (VQPfBlenderMachineCup* j = _bodyCup.Get()) {
        j->StopLiquidDrip();
        j->ResetToOriginal(kJarReturn);
        j->LiquidBody_SetLiquidHeight(0.f);
    }
    strawberry = _leverButtonSmoothieStrawberry.Get();
    if (VQPfBlenderMachineLid* lid = _lid.Get(); lid && strawberry)
        lid->CloseLid(strawberry->DurationOpenLid());
    _ReturnPieces();

    // The button's own action runs after the pour with its sound off, and the ingredient is not
    // complete until it ends.
    co_await _RunLeverAction(button, _beverageSpeed, isByPlayer, false);
    if (button) button->SetLeverActionNotReady(true, isByPlayer);
    // The member is read again here, so _currentReadyIngredient must keep its value through all
    // the waits above; otherwise another ingredient is marked complete and the first stays in the
    // making set. No wait lies between the two calls, so no other routine finds the ingredient in
    // neither set.
    _completeIngredients.Add(_currentReadyIngredient);
    _makingIngredients.Remove(_currentReadyIngredient);
}

void VQPfBlenderMachine::_ReturnPieces() {
    for (const auto& piece : _ingredients)
        if (VQPfBlenderMachineIngredient* p = piece.Get()) p->DestroySelf(0.f, 0.f);
    // Emptied so that a later call cannot return the same pieces twice.
    _ingredients.clear();
}

// Times of zero ask the lid and the jar to go back at once, unlike the timed return at the end of
// a pour.
void VQPfBlenderMachine::_ClearParts() {
    if (VQPfBlenderMachineLeverButton* b = _leverButtonSmoothieStrawberry.Get()) b->Cleanup();
    if (VQPfBlenderMachineLeverButton* b = _leverButtonSmoothieMango.Get()) b->Cleanup();
    if (VQPfBlenderMachineLid* lid = _lid.Get()) lid->CloseLid(0.f);
    if (VQPfBlenderMachineBlade* blade = _blade.Get()) blade->StopRotation();
    if (VQPfBlenderMachineCup* jar = _bodyCup.Get()) {
        jar->StopLiquidDrip();
        jar->ResetToOriginal(0.f);
        jar->LiquidBody_SetLiquidHeight(0.f);
        jar->LiquidBody_SetPouringHeight(0.f);
    }
    _ReturnPieces();
}

void VQPfBlenderMachine::ResetBeverageMachine() {
    VQPfBeverageMachineBase::ResetBeverageMachine();
    _ClearParts();
}

void VQPfBlenderMachine::Cleanup() {
    // Base first and then the parts, the same order as in ResetBeverageMachine.
    VQPfBeverageMachineBase::Cleanup();
    _ClearParts();
}

}  // namespace cafe
