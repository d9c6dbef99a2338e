#pragma once
// The hub's sound service. This base keeps the start rule and the operations the lower
// subsystems call; it plays nothing. The effects subsystem supplies the sounds.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/hub/IGameManager.h"

namespace cafe {

class AudioManager : public eng::Component, public IGameManager {
    ENG_DESIGNER_ACCESS;

public:
    ManagerStatus status() const override { return _status; }
    // Starts only while its sound-source object is set.
    void Initialize() override;

    virtual void StopLoopSfxAll() {}
    virtual void PlaySfxLevelSuccess() {}
    virtual void PlaySfxLevelFail() {}
    virtual void PlaySfxTapCardToBeginCheckout() {}
    virtual void PlaySfxTapCashToBeginCheckout() {}
    virtual void PlaySfxTapCustomerCup() {}
    virtual void PlaySfxPaymentCorrect() {}
    virtual void PlaySfxCashCentButtonClick() {}
    virtual void PlaySfxCashBillButtonClick() {}
    virtual void PlaySfxCardButtonClick() {}
    virtual void PlaySfxStartCardCheckout() {}
    virtual void PlaySfxStartCashCheckout() {}
    // The player's judged payment at a desk.
    virtual void PlaySfxCardCheckoutSuccess() {}
    virtual void PlaySfxCardCheckoutFail() {}
    virtual void PlaySfxCashCheckoutSuccess() {}
    virtual void PlaySfxCashCheckoutFail() {}
    // The open sign turned by the player.
    virtual void PlaySfxTapOpenSign() {}
    virtual void PlaySfxLiquidDrip() {}
    virtual void PlaySfxBlenderWorking() {}
    virtual void PlaySfxIceCollision() {}
    virtual void PlaySfxLeverCoffeeGrinderClick() {}
    virtual void PlaySfxLeverSteamButtonClick() {}
    virtual void PlaySfxLeverWaterOutletButtonClick() {}
    virtual void PlaySfxLeverSyrupButtonClick() {}
    virtual void PlaySfxLeverCinnamonPowderButtonClick() {}
    virtual void PlaySfxSteam() {}
    virtual void PlaySfxSyrupDripping() {}
    virtual void PlaySfxPowderSprinkle() {}
    // Every press of a widget-kit button.
    virtual void PlaySfxButtonClick() {}
    // An upgrade confirmed in a dialog or the order app.
    virtual void PlaySfxUpgraded() {}
    // A gift crate has just appeared in the city.
    virtual void PlaySfxGiftArrived() {}
    // One star of the daily report flying off as energy; the clip rises with the index.
    virtual void PlaySfxStarRating(int /*index*/) {}
    // A walk-in customer's voice after its payment was judged.
    virtual void PlaySfxCustomer_PaymentResult(bool /*success*/, bool /*isFemale*/) {}
    virtual void PlaySfxCustomer_PaymentResultWithJoy(bool /*isFemale*/) {}
    // The main music: started only while the music option is on.
    virtual void StopBackgroundMusic() {}
    virtual void PlayBackgroundMusicMain() {}
    // Ordered stock arrived as boxes in the delivery area.
    virtual void PlaySfxOrderDelivered() {}
    // A box thrown into an outdoor trash can.
    virtual void PlaySfxTrashBox() {}
    virtual void StopLoopSfxRun() {}
    // The player's carrying and placing.
    virtual void PlaySfxPickupBox() {}
    virtual void PlaySfxDropBox() {}
    virtual void PlaySfxPlaceStock() {}
    virtual void PlaySfxHoldFurniture() {}
    virtual void PlaySfxFailedToPlaceFurniture() {}
    virtual void PlaySfxRepackFurniture() {}
    virtual void PlaySfxTapTrayTrash() {}
    virtual void PlaySfxCashCollected() {}
    // A drive-through car waiting while the player stands at the desk.
    virtual void PlaySfxCarHornShort() {}

protected:
    virtual void _OnStarted() {}
    ManagerStatus _status = ManagerStatus::Shutdown;
    eng::Ref<eng::Object> _soundSouceObject;
};

}  // namespace cafe
