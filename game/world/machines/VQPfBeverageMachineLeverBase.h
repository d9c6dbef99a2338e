#pragma once
// A lever or button of a beverage machine: gets an ingredient ready, then makes it over the
// ingredient's drip time, reporting its progress.
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "game/core/hub/AudioManager.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/data/vocabulary/VQTutorialID.h"
#include "game/world/objects/VQPfInteractableObjectBase.h"

namespace cafe {

class VQPfEffectLiquidDrip;

class VQPfBeverageMachineLeverBase : public VQPfInteractableObjectBase {
    ENG_DESIGNER_ACCESS;

public:
    // (lever, duration, by player)
    eng::Callback<VQPfBeverageMachineLeverBase*, float, bool> OnIngredientReadyStart;
    eng::Callback<VQPfBeverageMachineLeverBase*, float, bool> OnIngredientReadyDoing;
    eng::Callback<VQPfBeverageMachineLeverBase*, float, bool> OnIngredientReadyEnd;
    // (lever, by player)
    eng::Callback<VQPfBeverageMachineLeverBase*, bool> OnIngredientReadyComplete;
    eng::Callback<VQPfBeverageMachineLeverBase*> OnIngredientMakingStart;
    eng::Callback<VQPfBeverageMachineLeverBase*> OnIngredientMakingEnd;
    // (lever, progress 0..1)
    eng::Callback<VQPfBeverageMachineLeverBase*, float> OnIngredientMaking;

    // Stored with the template; selects the drip time (None drips for 1 s).
    VQType IngredientType = VQType::None;

    // --- Virtual operations introduced, in slot order ---
    virtual void SetLeverActionReady(bool byPlayer);
    virtual void SetLeverActionReadyComplete(bool byPlayer);
    virtual void SetLeverActionNotReady(bool turnOffOutline, bool byPlayer);
    virtual void ShowLeverStartEffect() {}
    virtual eng::Routine StartLeverAction(float actionSpeed, bool isByPlayer, bool playSfx);

    bool IsLeverWorking() const { return _isLeverWorking; }
    // Stops the lever's own action and puts it back at rest: no routine, tween, flow or effect
    // left running.
    void ResetLever();

    void _OnAwake() override;
    void ShowOutline(bool show, bool forceIfShowing) override;
    eng::Transform* _GetTutorialUIHandPoint() override;
    ActionList GetInteractableActionsForHolding(VQPfInteractableObjectBase* /*targetObject*/) override {
        return {};
    }
    ActionList GetInteractableActionsForTarget(VQPfInteractableObjectBase* /*holdingObject*/) override {
        return {};
    }

protected:
    // Seconds a pooled particle effect keeps playing after the lever's action ends.
    static constexpr float kEffectReturnDelay = 0.5f;

    // The base lever action: start the flow, report progress each frame, end the flow.
    eng::Routine _BaseLeverAction(float actionSpeed);
    // The hint text while its showings stay under three; each answer counts one showing.
    std::string _CountedWhatToDo(VQTutorialID::TutorialID hint, std::string_view termKey);
    void _TryToShowHandHint(VQTutorialID::TutorialID hint);
    // Plays one of the hub's sounds when the hub is there.
    static void _PlaySfx(void (AudioManager::*sound)());
    // A pooled particle effect started under the point; null without the point or the pool.
    // The effect is the lever's until `_ReturnEffect` hands it back.
    VQObjectPoolItemBase* _PlayEffectAt(eng::Transform* point, VQObjectPoolItemType type);
    void _ReturnEffect(float delay);
    // Snaps the moving parts to their rest pose (nothing in the base).
    virtual void _RestPose() {}

    eng::Ref<VQPfEffectLiquidDrip> _effectLiquidDrip;
    eng::Ref<eng::Transform> _posTutorialUIHand;
    bool _isLeverWorking = false;
    eng::Ref<VQObjectPoolItemBase> _runningEffect;
};

}  // namespace cafe
