#pragma once
// A customer cup: shows the liquid of its recipe rising as the machine pours, gets its lid on the
// tray and points the tap hand at itself the first times a drink waits.
#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "game/world/objects/VQPfInteractableObjectBase.h"

namespace eng {
class Material;
class Renderer;
}  // namespace eng

namespace cafe {

class VQPfCustomerCupBase : public VQPfInteractableObjectBase {
    ENG_DESIGNER_ACCESS;

public:
    using VQRecipeType = VQInteractableType::VQRecipeType;

    // Straight back to the pool; both arguments and the pooling switch are ignored.
    void DestroySelf(float delay, float durationEffect) override;
    void _OnAwake() override;
    void _KillTween() override;
    void Cleanup() override;
    eng::Transform* _GetTutorialUIHandPoint() override;
    void TryToShowTutorialHandForClick() override;
    ActionList GetInteractableActionsForHolding(VQPfInteractableObjectBase* /*targetObject*/) override {
        return {};
    }
    ActionList GetInteractableActionsForTarget(VQPfInteractableObjectBase* /*holdingObject*/) override {
        return {};
    }
    bool HasLid() const override;
    void CloseLid(float duration) override;

    // In slot order.
    virtual void SetFillAmount(float fill);
    virtual float GetFillAmount() const { return _fillAmount; }
    virtual void NotifyRecipe(VQRecipeType recipe);

    eng::Vector3 GetPositionPouring() const;
    eng::Vector3 GetPositionTop() const;
    float _EvaluateFillAmount(float fill) const;
    VQRecipeType CurrentRecipe() const { return _currentRecipe; }

protected:
    void _VerifyLid();
    // The fruit drinks' liquid: the material of their recipe (none for another recipe), and a
    // scale that grows from the cup's floor, widening from `widthFrom` to `widthTo` as it rises.
    static void _ShowLiquidMaterial(eng::Renderer* liquid, eng::Material* material);
    static void _ScaleLiquid(eng::Renderer* liquid, float height, float widthFrom, float widthTo);

    eng::Ref<eng::Transform> _posTop;
    eng::Ref<eng::Transform> _posPouring;
    eng::AnimationCurve _fillingPattern = eng::AnimationCurve::Linear(0, 0, 1, 1);
    eng::Ref<eng::Transform> _lid;
    eng::Ref<eng::Transform> _posTutorialUIHand;
    eng::Vector3 _lidOriginalScale{1};
    VQRecipeType _currentRecipe = VQRecipeType::None;
    float _fillAmount = 0;
    bool _verifiedLid = false;
};

}  // namespace cafe
