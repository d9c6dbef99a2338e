/*
 * Pays out free energy or cash in return for a rewarded ad. Each offer's click ends in
 * _ProcessRewardADItem, which disables both buttons and hands the request to Managers. The answer
 * returns through a callback to _OnRewardComplete, which enables the buttons again and picks the
 * grant by the answered type. The amounts are read from Define at that point, not carried with the
 * request.
 */
#include "game/orderapp/bank/VQPfUIOrderAppPageBankBank.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventBus.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/Define.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/orderapp/shell/OrderAppLookup.h"
#include "game/ui/banners/InventoryLookup.h"
#include "game/world/managers/VQGameManager.h"

namespace cafe {

void VQPfUIOrderAppPageBankBank::_MyAwake() {
    VQPfUIStoreADItemButton* cash = _btnADItemFreeCash.Get();
    VQPfUIStoreADItemButton* energy = _btnADItemFreeEnergy.Get();
    // Both offers are required: with either one missing, neither is wired and the items root is
    // left as it was.
    if (!cash || !energy) return;
    eng::Ref<VQPfUIOrderAppPageBankBank> self(this);
    auto onOffer = [self](VQPfUIStoreADItemButton* b) {
        if (VQPfUIOrderAppPageBankBank* page = self.Get()) page->_OnButtonADFreeItem(b);
    };
    cash->OnButtonClicked = onOffer;
    energy->OnButtonClicked = onOffer;
    if (eng::Transform* root = _rootItems.Get()) root->gameObject()->SetActive(true);
}

void VQPfUIOrderAppPageBankBank::_OnButtonADFreeItem(VQPfUIStoreADItemButton* button) {
    if (!button || button->RewardType() == VQRewardADType::None) return;
    _ProcessRewardADItem(button->RewardType(), {});
}

void VQPfUIOrderAppPageBankBank::_OnButtonClickRVItem(VQRewardADType type, const VQRewardValue& value) {
    _ProcessRewardADItem(type, value);
}

void VQPfUIOrderAppPageBankBank::_ProcessRewardADItem(VQRewardADType type, const VQRewardValue& value) {
    // These checks must stay ahead of the disabling: only the ad callback enables the buttons
    // again, so a return after that step would leave them disabled.
    if (type == VQRewardADType::None || !Managers::HasInstance()) return;
    _EnableButtons(false);
    eng::Ref<VQPfUIOrderAppPageBankBank> self(this);
    Managers::Instance()->ShowRewardADWrapper(
        type, value, [self](bool success, bool completed, VQRewardADType adType, const VQRewardValue&) {
            if (VQPfUIOrderAppPageBankBank* page = self.Get()) page->_OnRewardComplete(success, completed, adType);
        });
}

void VQPfUIOrderAppPageBankBank::_OnRewardComplete(bool success, bool completed, VQRewardADType type) {
    // Runs before the result is looked at, so a failed or abandoned ad still gives the offers
    // back.
    _EnableButtons(true);
    if (!success || !completed) return;
    ArchiveItems* items = OrderAppLookup::Items();
    if (!items) return;
    if (type == VQRewardADType::FreeEnergyInBank) {
        const int energy = Define::ADRewardFreeEnergyInBank();
        const std::string pattern = OrderAppLookup::Term("MessageObtainedEnergyFormat");
        // Only the message depends on the pattern having a placeholder; the energy is added either
        // way.
        if (InventoryLookup::HasPlaceholder(pattern)) Managers::Instance()->UtilShowInformMessage(eng::Format(pattern, energy));
        // With 20 held and 5 granted, SetEnergy gets 25 and _RaiseEnergyEarning gets 5. The
        // broadcast reads the total back from the archive after the save.
        items->SetEnergy(items->Energy() + energy);
        items->Save();
        eng::EventBus::Broadcast("EVENT_ENERGY_CHANGED", items->Energy());
        _RaiseEnergyEarning(energy);
    } else if (type == VQRewardADType::FreeMoneyInBank) {
        const float money = Define::ADRewardFreeCashInBank();
        const std::string pattern = OrderAppLookup::Term("MessageObtainedCashFormat");
        if (InventoryLookup::HasPlaceholder(pattern))
            Managers::Instance()->UtilShowInformMessage(
                eng::Format(pattern, AfxGlobal::PriceToString(money, false, true, true)));
        VQGameManager::AddMoney(money);
        _RaiseMoneyEarning(money);
    }
}

void VQPfUIOrderAppPageBankBank::_EnableButtons(bool enabled) {
    if (VQPfUIStoreADItemButton* cash = _btnADItemFreeCash.Get()) cash->SetEnabled(enabled);
    if (VQPfUIStoreADItemButton* energy = _btnADItemFreeEnergy.Get()) energy->SetEnabled(enabled);
}

}  // namespace cafe
