#pragma once
// The hub's sound service: one looped music source, looped effect sources and a growing pool of
// one-shot sources. Callers name the sound (`PlaySfxPickupBox`, ...); the manager picks the clip,
// checks the saved options at each request and finds an idle source. Every named sound plays at
// the manager's own position; the hub object carries the listener, so each is heard full and
// centred wherever the player stands.
#include <map>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/core/hub/IGameManager.h"

namespace cafe {

class ArchiveOption;

class AudioManager : public eng::Component, public IGameManager {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr int kPreparedOneShots = 10;
    static constexpr const char* kMusicObjectName = "BGM(Main)";
    static constexpr const char* kWheelSpinObjectName = "LoopSound(WheelSpin)";
    static constexpr const char* kOneShotObjectName = "Sound Effect";

    using ClipSlot = eng::Ref<eng::AudioClip> AudioManager::*;
    struct NamedSlot {
        std::string_view field;
        ClipSlot slot;
    };
    // The one-shot clip slots in declaration order, by field name.
    static const std::vector<NamedSlot>& ClipSlots();

    ManagerStatus status() const override { return _status; }
    // Builds the music, wheel-spin and ten one-shot sources under the sound-source object and
    // starts the music when its option is on. Without that object it stays Shutdown.
    void Initialize() override;

    float GlobalVolume() const { return _GlobalVolume; }
    float GlobalPitch() const { return _GlobalPitch; }
    float SoundDistance() const { return _soundDistance; }

    // Music.
    virtual void PlayBackgroundMusicMain();
    virtual void StopBackgroundMusic();

    // Loops.
    virtual void StopLoopSfxAll();
    virtual void PlayLoopSfxWheelSpin();
    virtual void StopLoopSfxWheelSpin();
    virtual void PlayLoopSfxRun();
    virtual void StopLoopSfxRun();
    virtual void PlayLoopSfxFuseFire();
    virtual void StopLoopSfxFuseFire();

    // One-shots.
    virtual void PlaySfxButtonClick();
    virtual void PlaySfxLevelSuccess();
    virtual void PlaySfxLevelFail();
    virtual void PlaySfxJewelRewarded();
    virtual void PlaySfxArriveAtFinishLine();
    virtual void PlaySfxMoneyObtained();
    virtual void PlaySfxUpgraded();
    virtual void PlaySfxWrong();
    virtual void PlaySfxOrderDelivered();
    virtual void PlaySfxRepackFurniture();
    virtual void PlaySfxBlenderWorking();
    virtual void PlaySfxStartCashCheckout();
    virtual void PlaySfxStartCardCheckout();
    virtual void PlaySfxCashCentButtonClick();
    virtual void PlaySfxCashBillButtonClick();
    virtual void PlaySfxCashCheckoutSuccess();
    virtual void PlaySfxCashCheckoutFail();
    virtual void PlaySfxCardButtonClick();
    virtual void PlaySfxCardCheckoutSuccess();
    virtual void PlaySfxCardCheckoutFail();
    // Star number `index` of the daily report (0 for the first); clamped into the clips.
    virtual void PlaySfxStarRating(int index);
    virtual void PlaySfxCashCollected();
    virtual void PlaySfxPaymentCorrect();
    virtual void PlaySfxLiquidDrip();
    virtual void PlaySfxLeverCoffeeGrinderClick();
    virtual void PlaySfxLeverSteamButtonClick();
    virtual void PlaySfxLeverWaterOutletButtonClick();
    virtual void PlaySfxLeverSyrupButtonClick();
    virtual void PlaySfxLeverCinnamonPowderButtonClick();
    virtual void PlaySfxSyrupDripping();
    virtual void PlaySfxPowderSprinkle();
    virtual void PlaySfxSteam();
    virtual void PlaySfxTapTrayTrash();
    virtual void PlaySfxTrashBox();
    virtual void PlaySfxTapOpenSign();
    virtual void PlaySfxTapCustomerCup();
    virtual void PlaySfxTapCardToBeginCheckout();
    virtual void PlaySfxTapCashToBeginCheckout();
    virtual void PlaySfxPickupBox();
    virtual void PlaySfxDropBox();
    virtual void PlaySfxPlaceStock();
    virtual void PlaySfxHoldFurniture();
    virtual void PlaySfxFailedToPlaceFurniture();
    virtual void PlaySfxCarHornShort();
    virtual void PlaySfxIceCollision();
    virtual void PlaySfxGiftArrived();
    // A walk-in customer's or driver's voice after its payment was judged.
    virtual void PlaySfxCustomer_PaymentResult(bool success, bool isFemale);
    virtual void PlaySfxCustomer_PaymentResultWithJoy(bool isFemale);

    // Read access for checks and tests.
    eng::AudioSource* MusicSource() const { return _audioBGMMain.Get(); }
    eng::AudioSource* WheelSpinSource() const { return _audioLoopWheelSpin.Get(); }
    eng::AudioSource* RunSource() const { return _audioLoopRun.Get(); }
    eng::AudioSource* FuseFireSource() const { return _audioLoopFuseFire.Get(); }
    eng::AudioClip* MusicClip() const { return _sfxBGMMain.Get(); }
    eng::AudioClip* WheelSpinClip() const { return _sfxLoopWheelSpin.Get(); }
    eng::AudioClip* ClipOf(ClipSlot slot) const { return (this->*slot).Get(); }
    const std::vector<eng::Ref<eng::AudioClip>>& StarClips() const { return _sfxStarRating; }
    eng::Transform* SoundSourceObject() const { return _soundSouceObject.Get(); }
    int OneShotCount() const { return int(_poolOneShot.size()); }
    eng::AudioSource* OneShotAt(int i) const;
    bool IsLoopRecorded(const eng::AudioSource* source) const;

protected:
    // One clip once at a world position; false (doing nothing) when sound effects are off or
    // there is no clip.
    bool _PlaySound(eng::AudioClip* clip, eng::Vector3 position);
    // Rate-limited: nothing when this clip started through here less than `minInterval` game
    // seconds ago.
    bool _PlaySound(eng::AudioClip* clip, eng::Vector3 position, float minInterval);
    // One clip of an array, the index clamped into it; `inverse` counts from the end.
    bool _PlaySound(const std::vector<eng::Ref<eng::AudioClip>>& clips, int index, bool inverse,
                    eng::Vector3 position);
    void _PlayLoopSound(eng::AudioSource* source);
    void _StopLoopSound(eng::AudioSource* source);
    void _PlaySlot(ClipSlot slot);

    ManagerStatus _status = ManagerStatus::Shutdown;

private:
    const ArchiveOption* _Option() const;
    bool _SfxOn() const;
    bool _MusicOn() const;
    eng::AudioSource* _MakeSource(const char* name, eng::Transform* parent, bool loop, eng::AudioClip* clip);
    eng::Routine _ReleaseAfter(eng::Ref<eng::AudioSource> source, float seconds);

    eng::Ref<eng::AudioSource> _audioBGMMain;
    eng::Ref<eng::AudioSource> _audioLoopWheelSpin;
    eng::Ref<eng::AudioSource> _audioLoopRun;
    eng::Ref<eng::AudioSource> _audioLoopFuseFire;
    float _soundDistance = 7.f;
    float _GlobalVolume = 1.f;
    float _GlobalPitch = 1.f;
    eng::Ref<eng::Transform> _soundSouceObject;
    eng::Ref<eng::AudioClip> _sfxBGMMain;

    eng::Ref<eng::AudioClip> _sfxButtonClick;
    eng::Ref<eng::AudioClip> _sfxLevelCleared;
    eng::Ref<eng::AudioClip> _sfxLevelFail;
    eng::Ref<eng::AudioClip> _sfxJewelRewarded;
    eng::Ref<eng::AudioClip> _sfxArriveAtFinishLine;
    eng::Ref<eng::AudioClip> _sfxMoneyObstained;
    eng::Ref<eng::AudioClip> _sfxUpgraded;
    eng::Ref<eng::AudioClip> _sfxWrong;
    eng::Ref<eng::AudioClip> _sfxOrderDelivered;
    eng::Ref<eng::AudioClip> _sfxRepackFurniture;
    eng::Ref<eng::AudioClip> _sfxBlenderWorking;
    eng::Ref<eng::AudioClip> _sfxStartCardCheckout;
    eng::Ref<eng::AudioClip> _sfxStartCashCheckout;
    eng::Ref<eng::AudioClip> _sfxCashCentButtonClick;
    eng::Ref<eng::AudioClip> _sfxCashBillButtonClick;
    eng::Ref<eng::AudioClip> _sfxCashCheckoutSuccess;
    eng::Ref<eng::AudioClip> _sfxCashCheckoutFail;
    eng::Ref<eng::AudioClip> _sfxCardButtonClick;
    eng::Ref<eng::AudioClip> _sfxCardCheckoutSuccess;
    eng::Ref<eng::AudioClip> _sfxCardCheckoutFail;
    eng::Ref<eng::AudioClip> _sfxCashCollected;
    eng::Ref<eng::AudioClip> _sfxPaymentCorrect;
    eng::Ref<eng::AudioClip> _sfxLiquedDrip;
    eng::Ref<eng::AudioClip> _sfxLeverCoffeeGrinderButtonClick;
    eng::Ref<eng::AudioClip> _sfxLeverSteamButtonClick;
    eng::Ref<eng::AudioClip> _sfxLeverWaterOutletButtonClick;
    eng::Ref<eng::AudioClip> _sfxLeverSyrupButtonClick;
    eng::Ref<eng::AudioClip> _sfxLeverCinnamonPowderButtonClick;
    eng::Ref<eng::AudioClip> _sfxSyrupDripping;
    eng::Ref<eng::AudioClip> _sfxPowderSprinkle;
    eng::Ref<eng::AudioClip> _sfxSteam;
    eng::Ref<eng::AudioClip> _sfxTapTrayTrash;
    eng::Ref<eng::AudioClip> _sfxTrashBox;
    eng::Ref<eng::AudioClip> _sfxTapOpenSign;
    eng::Ref<eng::AudioClip> _sfxTapCustomerCup;
    eng::Ref<eng::AudioClip> _sfxTapCardToBeginCheckout;
    eng::Ref<eng::AudioClip> _sfxTapCashToBeginCheckout;
    eng::Ref<eng::AudioClip> _sfxPickupBox;
    eng::Ref<eng::AudioClip> _sfxDropBox;
    eng::Ref<eng::AudioClip> _sfxPlaceStock;
    eng::Ref<eng::AudioClip> _sfxHoldFurniture;
    eng::Ref<eng::AudioClip> _sfxFailedToPlaceFurniture;
    eng::Ref<eng::AudioClip> _sfxCarHornShort;
    eng::Ref<eng::AudioClip> _sfxIceCollision;
    eng::Ref<eng::AudioClip> _sfxGiftArrived;
    eng::Ref<eng::AudioClip> _sfxPaymentSuccessFemale;
    eng::Ref<eng::AudioClip> _sfxPaymentSuccessMale;
    eng::Ref<eng::AudioClip> _sfxPaymentFailFemale;
    eng::Ref<eng::AudioClip> _sfxPaymentFailMale;
    eng::Ref<eng::AudioClip> _sfxPaymentSuccessWithJoyFemale;
    eng::Ref<eng::AudioClip> _sfxPaymentSuccessWithJoyMale;

    std::vector<eng::Ref<eng::AudioClip>> _sfxStarRating;
    eng::Ref<eng::AudioClip> _sfxLoopWheelSpin;
    std::vector<eng::Ref<eng::AudioSource>> _poolOneShot;
    // Loop sources started here and not yet stopped, by instance id.
    std::map<uint32_t, eng::Ref<eng::AudioSource>> _playingLoopSound;
    // Game time at which a clip last started through the rate-limited play, by instance id.
    std::map<uint32_t, float> _lastSoundPlayed;
};

}  // namespace cafe
