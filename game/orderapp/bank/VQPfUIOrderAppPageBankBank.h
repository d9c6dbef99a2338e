#pragma once
// The bank page (tab Bank_Bank): free money or free energy for a rewarded ad. Both offers wait
// disabled while a request runs; only an ad watched to its end grants.
#include "game/core/hub/VQRewardElement.h"
#include "game/orderapp/bank/VQPfUIStoreADItemButton.h"
#include "game/orderapp/shell/VQPfUIOrderAppPageBase.h"

namespace cafe {

class VQPfUIOrderAppPageBankBank : public VQPfUIOrderAppPageBase {
    ENG_DESIGNER_ACCESS;

public:
    using VQRewardADType = VQRewardElement::VQRewardADType;

    VQPfUIStoreADItemButton* FreeCashButton() const { return _btnADItemFreeCash.Get(); }
    VQPfUIStoreADItemButton* FreeEnergyButton() const { return _btnADItemFreeEnergy.Get(); }

    void _OnButtonADFreeItem(VQPfUIStoreADItemButton* button);
    // For offers a designer binds by hand.
    void _OnButtonClickRVItem(VQRewardADType type, const VQRewardValue& value);
    void _ProcessRewardADItem(VQRewardADType type, const VQRewardValue& value);
    void _EnableButtons(bool enabled);

protected:
    void _MyAwake() override;

private:
    void _OnRewardComplete(bool success, bool completed, VQRewardADType type);

    eng::Ref<VQPfUIStoreADItemButton> _btnADItemFreeCash;
    eng::Ref<VQPfUIStoreADItemButton> _btnADItemFreeEnergy;
    eng::Ref<eng::Transform> _rootItems;
};

}  // namespace cafe
