#pragma once
// The cash drawer (pool 40201): each denomination pressed drops a coin or bill onto the change
// tray and adds it to the change given back. A guided tutorial walks the player through the
// change by the greedy rule, piece by piece.
#include <map>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/ui/checkout/VQPfCashItem.h"
#include "game/ui/checkout/VQPfUICheckoutCashItem.h"
#include "game/ui/checkout/VQPfUICheckoutMethodBase.h"
#include "game/ui/widgets/VQPfUIHandClick.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQPfUICheckoutCash : public VQPfUICheckoutMethodBase {
    ENG_DESIGNER_ACCESS;

public:
    using VQCashType = DescriptorElement::VQCashType;

    static constexpr int _maxCashItemCount = 100;
    static constexpr float _durationMoveCashObject = 0.75f;

    void StartCheckout(eng::Transform* cashStart, eng::Transform* cashEnd,
                       eng::Vector3 cashHalfRange) override;
    void StopCheckout() override;
    bool IsCheckoutTutorialStarted() const override;
    void StartCheckoutTutorial() override;
    void StopCheckoutTutorial() override;
    void Cleanup() override;

    // The greedy change for `submitted` paid on `total`, largest piece first; empty when the
    // customer paid too little or exactly.
    static std::vector<VQCashType> ChangeOrderOf(float submitted, float total);

    float CurrentCashAmount() const { return _currentCashAmount; }
    const std::vector<eng::Ref<VQPfCashItem>>& CurrentCashItems() const { return _currentCashItems; }
    VQPfUIHandClick* HandClick() const { return _handClick.Get(); }
    VQPfUICheckoutCashItem* ButtonOf(VQCashType type) const;
    VQPfUISimpleButton* BackButton() const { return _btnBack.Get(); }
    VQPfUISimpleButton* ConfirmButton() const { return _btnConfirm.Get(); }
    VQPfUISimpleButton* ResetButton() const { return _btnReset.Get(); }

protected:
    void _MyAwake() override;
    void _MyOnDestroy() override {}
    void _KillTween() override;
    void Update() override;

private:
    void _OnCashItemButtonClicked(VQPfUICheckoutCashItem* button);
    void _OnButtonBack(VQPfUISimpleButton* button);
    void _OnButtonReset(VQPfUISimpleButton* button);
    void _OnButtonConfirm(VQPfUISimpleButton* button);
    void _ReturnAllCashItems();
    void _ClearCheckout();
    void _RecomputeChange();
    // A piece taken away by anything but the drawer leaves the change given, and the new change
    // is reported; true when one was dropped.
    bool _ForgetGoneCashItems();
    static bool _IsOnTray(const eng::Ref<VQPfCashItem>& piece);
    // Stops the tutorial when the change given differs from the order's first pieces.
    void _CheckTutorialProgress();
    void _PointHand();

    eng::Ref<eng::RectTransform> _pivot;
    std::vector<eng::Ref<VQPfUICheckoutCashItem>> _cashItems;
    eng::Ref<VQPfUISimpleButton> _btnBack;
    eng::Ref<VQPfUISimpleButton> _btnConfirm;
    eng::Ref<VQPfUISimpleButton> _btnReset;
    float _durationShowUp = 0.75f;

    std::map<VQCashType, eng::Ref<VQPfUICheckoutCashItem>> _cashItemsCache;
    eng::Ref<eng::Transform> _cashPointFromInWorld;
    eng::Ref<eng::Transform> _cashPointToInWorld;
    eng::Vector2 _cashPointHalfRange{0, 0};
    std::vector<eng::Ref<VQPfCashItem>> _currentCashItems;
    float _currentCashAmount = 0;
    eng::Vector3 _originalPivotLocalPosition{0};
    eng::Ref<VQPfUIHandClick> _handClick;
    std::vector<VQCashType> _tutorialCheckoutCashOrder;
    int _currentTutorialCheckoutCashOrder = 0;
    bool _wired = false;
};

}  // namespace cafe
