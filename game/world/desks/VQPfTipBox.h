#pragma once
// The tip box beside a desk: tips fly in as pooled money models and the money inside rises; the
// amounts themselves are saved per desk type in the cafe's tip-box record.
#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "game/world/managers/WeakSet.h"
#include "game/world/objects/VQPfInteractableObjectBase.h"

namespace eng {
class Material;
class Renderer;
}  // namespace eng

namespace cafe {

class VQPfEffectMoneyForTipBox;

class VQPfTipBox : public VQPfInteractableObjectBase {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float _maxTip = 30;
    static constexpr float _fillAmountMin = -0.17f;
    static constexpr float _fillAmountMax = 0.0f;

    void AddTip(float tip, eng::Transform* moneyFrom, bool isByPlayer);
    void SetCurrentTip(float tip);
    void SetMaxTip(float /*maxTip*/) {}
    float GetCurrentTip() const { return _currentTip; }
    VQType ConnectedCashierDesk() const { return _connectedCashierDesk; }
    void SetConnectedCashierDesk(VQType type) { _connectedCashierDesk = type; }
    bool IsVisible() const override;
    void ShowObject(bool bShow, bool withEffect) override;
    void ShowScaleEffect();
    void Cleanup() override;
    // The shader fill for the current tip.
    float FillAmount() const;

    void _OnAwake() override;
    void _OnStart() override;
    void _OnDestroy() override;
    void _KillTween() override;
    ActionList GetInteractableActionsForHolding(VQPfInteractableObjectBase* /*targetObject*/) override {
        return {};
    }
    ActionList GetInteractableActionsForTarget(VQPfInteractableObjectBase* /*holdingObject*/) override {
        return {};
    }

private:
    void _RefreshFill();

    eng::Ref<eng::Renderer> _rendererMoney;
    eng::Ref<eng::Transform> _rootScale;
    eng::Ref<eng::Transform> _moneyMoveArrive;
    eng::AnimationCurve _patternMonveMove = eng::AnimationCurve::Constant(0, 1, 0);
    VQType _connectedCashierDesk = VQType::CashierDesk_FrontDesk1;
    eng::Ref<eng::Transform> _pivot;
    float _currentTip = 0;
    eng::Ref<eng::Material> _matOriginalMoneyMaterial;
    eng::Ref<eng::Material> _matCopiedMoneyMaterial;
    eng::Vector3 _originalScale{1};
    WeakSet<VQPfEffectMoneyForTipBox> _moneyInEffect;
};

}  // namespace cafe
