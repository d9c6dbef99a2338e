/*
 * Polls the current city's first pending delivery and drives the panel's slide, countdown and
 * price from it. Both buttons look the order up again when tapped and end in _HandOver, one paying
 * with energy and the other with a rewarded ad. Nothing about the order is kept between passes
 * except the seconds last written. _ready gates the polling and is set only when Awake gets
 * through its whole setup.
 */
#include "game/ui/hud/VQPfUICurrentOrder.h"

#include "engine/core/DateTime.h"
#include "engine/events/EventBus.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataPriceInfo.h"
#include "game/data/vocabulary/VQTutorialID.h"
#include "game/ui/dialogs/DialogServices.h"
#include "game/ui/hud/VQHudEvents.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerOrder.h"

namespace cafe {

namespace {


}  // namespace

void VQPfUICurrentOrder::Awake() {
    if (!_pivot || !_btnSpeedUp || !_btnSpeedUpByAD) return;
    _btnSpeedUp->OnButtonClicked = [self = eng::Ref<VQPfUICurrentOrder>(this)](VQPfUISimpleButton* b) {
        if (auto* p = self.Get()) p->_OnButtonSpeedUp(b);
    };
    _btnSpeedUpByAD->OnButtonClicked = [self = eng::Ref<VQPfUICurrentOrder>(this)](VQPfUISimpleButton* b) {
        if (auto* p = self.Get()) p->_OnButtonSpeedUpByAD(b);
    };
    _btnSpeedUpByAD->ShowObject(true, false);
    if (!_slide.Setup(transform(), _rectTransform, _pivot.Get(), _durationShowHide, _uiWidth)) return;
    _slide.Hide(false, true);
    // Written once by hand because _SetRemainedTime skips equal values: _remainedTime starts at 0,
    // so a first countdown of 0 would leave the layout's text on the label.
    _WriteCountdown();
    _ready = true;
}

void VQPfUICurrentOrder::OnEnable() {
    // Routines end with the object's activity, so the poll starts again each time the HUD shows it.
    if (_ready) _refresh = StartRoutine(_CoroutineRefresh(kInitialDelay));
}

void VQPfUICurrentOrder::OnDestroy() {
    _slide.Kill();
}

eng::Routine VQPfUICurrentOrder::_CoroutineRefresh(float initialDelay) {
    // The first refresh waits 1 second after enabling, and later ones follow 0.1 seconds apart.
    if (initialDelay > 0) co_await eng::WaitForSeconds{initialDelay};
    for (;;) {
        Refresh();
        co_await eng::WaitForSeconds{kPollInterval};
    }
}

double VQPfUICurrentOrder::_RemainingOf(const VQDataTypeOrderInfo& order) {
    const eng::DateTime due = order.GetDeliveryTime();
    const eng::DateTime now = eng::Clock::UtcNow();
    // Clamped at 0, so an overdue order never yields a negative time for the label or the price
    // lookup.
    return due > now ? (due - now).TotalSeconds() : 0.0;
}

// Both buttons treat 0 as free, and 0 is also the result when the price data is not available.
int VQPfUICurrentOrder::_PriceOf(double remainingSeconds) {
    if (!VQStaticData::HasInstance()) return 0;
    const VQStaticDataPriceInfo* prices = VQStaticData::Instance()->EnergyPriceInfo();
    return prices ? prices->EnergyPriceForSpeedUp(remainingSeconds) : 0;
}

bool VQPfUICurrentOrder::_HandOver(uint64_t orderID) {
    VQGameManager* world = VQGameManager::Instance();
    VQGameManagerOrder* orders = world ? world->Order() : nullptr;
    return orders && orders->HandleOrderRightNow(orderID);
}

void VQPfUICurrentOrder::Refresh() {
    if (!_ready) return;
    ArchiveCityDataWrapper* city = VQGameManager::CurrentCityData();
    // With no current city the panel keeps its last state instead of hiding.
    if (!city) return;
    const VQDataTypeOrderInfo* order = city->Order().GetFirstDeliveryOrder();
    if (!order) {
        _HideOrder(true, false);
        return;
    }
    _ShowOrder(true);
    const double remaining = _RemainingOf(*order);
    ShowCountdown(remaining, _PriceOf(remaining));
}

void VQPfUICurrentOrder::ShowCountdown(double remainedSeconds, int energyPrice) {
    _SetRemainedTime(remainedSeconds);
    // The price is written on each call, even when the seconds have not changed.
    if (VQPfUISimpleButton* b = _btnSpeedUp.Get()) b->SetMainTitle(std::to_string(energyPrice));
}

void VQPfUICurrentOrder::_SetRemainedTime(double seconds) {
    // An overdue order stays at exactly 0, so the label is not rewritten on each poll.
    if (seconds == _remainedTime) return;
    _remainedTime = seconds;
    _WriteCountdown();
}

void VQPfUICurrentOrder::_WriteCountdown() {
    if (eng::Text* t = _textRemainedTime.Get())
        t->SetText(AfxGlobal::TimeToString(_remainedTime, false, true));
}

void VQPfUICurrentOrder::_OnButtonSpeedUp(VQPfUISimpleButton* /*button*/) {
    ArchiveCityDataWrapper* city = VQGameManager::CurrentCityData();
    const VQDataTypeOrderInfo* order = city ? city->Order().GetFirstDeliveryOrder() : nullptr;
    if (!order) return;
    // Worked out at the tap, as the price on the button can be a poll old. It is held in a local
    // so that the order record is not read again after the hand-over.
    const int price = _PriceOf(_RemainingOf(*order));
    ArchiveItems& items = Managers::Instance()->Archive()->Items();
    if (items.Energy() < price) {
        OnShowGuideForNotEnoughEnergy(DescriptorElement::VQReasonNotEnoughEnergy::SpeedUpOrder);
        return;
    }
    // Energy is spent only for a delivery that was really handed over.
    if (!_HandOver(order->OrderID) || price <= 0) return;
    items.SetEnergy(items.Energy() - price);
    items.Save();
    eng::EventBus::Broadcast(VQHudEvents::kEnergyChanged, items.Energy());
    eng::EventBus::Broadcast(VQHudEvents::kEnergyEarningEffect, -price);
}

void VQPfUICurrentOrder::_OnButtonSpeedUpByAD(VQPfUISimpleButton* /*button*/) {
    ArchiveCityDataWrapper* city = VQGameManager::CurrentCityData();
    const VQDataTypeOrderInfo* order = city ? city->Order().GetFirstDeliveryOrder() : nullptr;
    if (!order) return;
    // A free order is handed over without showing an ad.
    if (_PriceOf(_RemainingOf(*order)) <= 0) {
        _HandOver(order->OrderID);
        return;
    }
    // Must come before the request: the callback may run inside that call and enable the buttons
    // again, and disabling them afterwards would leave them off.
    _EnableButtons(false);
    // The request always calls back: with no ad to show it answers (false, false) at once.
    Managers::Instance()->ShowRewardADWrapper(
        VQRewardElement::VQRewardADType::SpeedUpDelivery, VQRewardValue{},
        [self = eng::Ref<VQPfUICurrentOrder>(this), city](
            bool success, bool complete, VQRewardElement::VQRewardADType type, const VQRewardValue&) {
            VQPfUICurrentOrder* panel = self.Get();
            // Done before the result is checked, so a failed or abandoned ad also gives the
            // buttons back.
            if (panel) panel->_EnableButtons(true);
            if (type != VQRewardElement::VQRewardADType::SpeedUpDelivery || !success || !complete) return;
            // The cafe may have changed while the ad ran; only the same cafe's first order goes.
            ArchiveCityDataWrapper* now = VQGameManager::CurrentCityData();
            if (!now || now != city) return;
            // Looked up again rather than captured, so if the first order changed during the ad,
            // the one now first is delivered.
            if (const VQDataTypeOrderInfo* first = now->Order().GetFirstDeliveryOrder())
                _HandOver(first->OrderID);
        });
}

// Both buttons switch together, so energy cannot be spent through the panel while an ad request is
// open.
void VQPfUICurrentOrder::_EnableButtons(bool enabled) {
    if (VQPfUISimpleButton* b = _btnSpeedUp.Get()) b->SetEnabled(enabled);
    if (VQPfUISimpleButton* b = _btnSpeedUpByAD.Get()) b->SetEnabled(enabled);
}

void VQPfUICurrentOrder::TryToShowTutorialHandClick() {
    DialogServices::ShowFirstTimeTapHint(_btnSpeedUp.Get(), int(VQTutorialID::TutorialID::CurrentOrder_SpeedUpButton),
                                         true);
}

}  // namespace cafe
