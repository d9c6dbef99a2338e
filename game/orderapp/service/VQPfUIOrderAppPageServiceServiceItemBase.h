/*
 * Leaves the energy price to the concrete card and keeps the rest of a service card in one place.
 * RefreshUI and EnergyPrice are thin public doors to the virtual _UpdateUI and the pure virtual
 * _CalculateEnergyPrice, so an override changes what outside callers get as well. The tutorial
 * hand follows the enabled time of the card: it is tried on enable and cleared on disable.
 */
#pragma once
// A service card of the services page: the service's name, icon and description, locked below
// its cafe level, else its energy price or, for an owned pack, its purchased view.
#include "engine/core/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/ui/widgets/VQPfUIHandClick.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQPfUIOrderAppPageServiceServiceItemBase : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    using VQOrderAppServiceType = DescriptorElement::VQOrderAppServiceType;

    // Carries the card itself, so one handler can serve several cards and still tell which was
    // tapped.
    eng::Callback<VQPfUIOrderAppPageServiceServiceItemBase*> OnButtonClicked;

    VQOrderAppServiceType OrderAppServieType() const { return _orderAppServiceType; }
    void ShowItem(bool show);
    void RefreshUI() { _UpdateUI(); }
    eng::Vector3 GetCenterPosition() const;
    bool IsBound() const { return _bound; }
    VQPfUISimpleButton* Button() const { return _button.Get(); }
    VQPfUIHandClick* HintHand() const { return _handClick.Get(); }
    // The energy price the card shows.
    int EnergyPrice() const { return _CalculateEnergyPrice(); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override { _TryToShowArrowTutorial(); }
    void OnDisable() override { _ClearHand(); }

    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    // Worked out anew at every call and not stored here, so two reads can differ when the state
    // behind the price has changed.
    virtual int _CalculateEnergyPrice() const = 0;
    virtual void _UpdateUI();

    eng::Ref<eng::Transform> _pivot;
    eng::Ref<eng::RectTransform> _posCenter;
    eng::Ref<eng::Image> _iconOrderService;
    eng::Ref<eng::Text> _textServiceName;
    eng::Ref<eng::Transform> _rootLocked;
    eng::Ref<eng::Text> _textUnlockCondition;
    eng::Ref<eng::Transform> _rootUnlocked;
    eng::Ref<eng::Transform> _rootPurchased;
    eng::Ref<eng::Transform> _rootNotPurchased;
    eng::Ref<eng::Text> _textEnergyPrice;
    eng::Ref<eng::Text> _textDescription;
    eng::Ref<VQPfUISimpleButton> _button;
    // The price overrides look up the service table by this value.
    VQOrderAppServiceType _orderAppServiceType = VQOrderAppServiceType::None;
    eng::Ref<eng::Transform> _parentTutorialArrowIndicator;
    eng::Ref<VQPfUIHandClick> _handClick;

private:
    void _TryToShowArrowTutorial();
    void _ClearHand();

    bool _bound = false;
};

}  // namespace cafe
