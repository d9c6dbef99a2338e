/*
 * Plays the game's music, looping effects and one-shot effects, obeying the saved sound options.
 * Initialize builds the music source, the wheel-spin loop and a pool of inactive one-shot sources
 * under the designer's sound object. A named PlaySfx call picks a clip slot, and _PlaySound
 * borrows an inactive source, plays it and starts a routine that deactivates it after the clip's
 * length, which returns it to the pool. Running loops are recorded by instance id so that they can
 * be stopped together. Options are read on every request to play, so a change takes effect at the
 * next one.
 */
#include "game/core/hub/AudioManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/hub/Managers.h"

namespace cafe {

const std::vector<AudioManager::NamedSlot>& AudioManager::ClipSlots() {
    using A = AudioManager;
    // Pairs each listed field's name with a pointer to that member, not with a clip, so one table
    // serves any AudioManager and sees whatever clip is assigned at the time. The texts repeat the
    // fields' exact spelling, as in "_sfxMoneyObstained"; a renamed field needs both halves of its
    // row changed. The star-rating clips are a list rather than a single slot and so have no row.
    static const std::vector<NamedSlot> slots = {
        {"_sfxButtonClick", &A::_sfxButtonClick},
        {"_sfxLevelCleared", &A::_sfxLevelCleared},
        {"_sfxLevelFail", &A::_sfxLevelFail},
        {"_sfxJewelRewarded", &A::_sfxJewelRewarded},
        {"_sfxArriveAtFinishLine", &A::_sfxArriveAtFinishLine},
        {"_sfxMoneyObstained", &A::_sfxMoneyObstained},
        {"_sfxUpgraded", &A::_sfxUpgraded},
        {"_sfxWrong", &A::_sfxWrong},
        {"_sfxOrderDelivered", &A::_sfxOrderDelivered},
        {"_sfxRepackFurniture", &A::_sfxRepackFurniture},
        {"_sfxBlenderWorking", &A::_sfxBlenderWorking},
        {"_sfxStartCardCheckout", &A::_sfxStartCardCheckout},
        {"_sfxStartCashCheckout", &A::_sfxStartCashCheckout},
        {"_sfxCashCentButtonClick", &A::_sfxCashCentButtonClick},
        {"_sfxCashBillButtonClick", &A::_sfxCashBillButtonClick},
        {"_sfxCashCheckoutSuccess", &A::_sfxCashCheckoutSuccess},
        {"_sfxCashCheckoutFail", &A::_sfxCashCheckoutFail},
        {"_sfxCardButtonClick", &A::_sfxCardButtonClick},
        {"_sfxCardCheckoutSuccess", &A::_sfxCardCheckoutSuccess},
        {"_sfxCardCheckoutFail", &A::_sfxCardCheckoutFail},
        {"_sfxCashCollected", &A::_sfxCashCollected},
        {"_sfxPaymentCorrect", &A::_sfxPaymentCorrect},
        {"_sfxLiquedDrip", &A::_sfxLiquedDrip},
        {"_sfxLeverCoffeeGrinderButtonClick", &A::_sfxLeverCoffeeGrinderButtonClick},
        {"_sfxLeverSteamButtonClick", &A::_sfxLeverSteamButtonClick},
        {"_sfxLeverWaterOutletButtonClick", &A::_sfxLeverWaterOutletButtonClick},
        {"_sfxLeverSyrupButtonClick", &A::_sfxLeverSyrupButtonClick},
        {"_sfxLeverCinnamonPowderButtonClick", &A::_sfxLeverCinnamonPowderButtonClick},
        {"_sfxSyrupDripping", &A::_sfxSyrupDripping},
        {"_sfxPowderSprinkle", &A::_sfxPowderSprinkle},
        {"_sfxSteam", &A::_sfxSteam},
        {"_sfxTapTrayTrash", &A::_sfxTapTrayTrash},
        {"_sfxTrashBox", &A::_sfxTrashBox},
        {"_sfxTapOpenSign", &A::_sfxTapOpenSign},
        {"_sfxTapCustomerCup", &A::_sfxTapCustomerCup},
        {"_sfxTapCardToBeginCheckout", &A::_sfxTapCardToBeginCheckout},
        {"_sfxTapCashToBeginCheckout", &A::_sfxTapCashToBeginCheckout},
        {"_sfxPickupBox", &A::_sfxPickupBox},
        {"_sfxDropBox", &A::_sfxDropBox},
        {"_sfxPlaceStock", &A::_sfxPlaceStock},
        {"_sfxHoldFurniture", &A::_sfxHoldFurniture},
        {"_sfxFailedToPlaceFurniture", &A::_sfxFailedToPlaceFurniture},
        {"_sfxCarHornShort", &A::_sfxCarHornShort},
        {"_sfxIceCollision", &A::_sfxIceCollision},
        {"_sfxGiftArrived", &A::_sfxGiftArrived},
        {"_sfxPaymentSuccessFemale", &A::_sfxPaymentSuccessFemale},
        {"_sfxPaymentSuccessMale", &A::_sfxPaymentSuccessMale},
        {"_sfxPaymentFailFemale", &A::_sfxPaymentFailFemale},
        {"_sfxPaymentFailMale", &A::_sfxPaymentFailMale},
        {"_sfxPaymentSuccessWithJoyFemale", &A::_sfxPaymentSuccessWithJoyFemale},
        {"_sfxPaymentSuccessWithJoyMale", &A::_sfxPaymentSuccessWithJoyMale},
    };
    return slots;
}

// Builds a child object carrying one configured source and returns it without playing it. Volume,
// pitch and distance are copied from the manager's fields here, so a later change to those fields
// does not reach existing sources through this method.
eng::AudioSource* AudioManager::_MakeSource(const char* name, eng::Transform* parent, bool loop,
                                            eng::AudioClip* clip) {
    auto* go = eng::GameObject::Create(name, parent);
    auto* source = go->AddComponent<eng::AudioSource>();
    source->SetVolume(_GlobalVolume);
    source->SetPitch(_GlobalPitch);
    // A blend of 1 makes the sound fully positional, which is why the one-shot code sets a
    // position for every play.
    source->SetSpatialBlend(1.f);
    source->SetMinDistance(_soundDistance);
    source->SetLoop(loop);
    // Sound must begin only through an explicit Play; otherwise activating a pooled source could
    // start it by itself.
    source->SetPlayOnAwake(false);
    if (clip) source->SetClip(clip);
    return source;
}

void AudioManager::Initialize() {
    eng::Transform* parent = _soundSouceObject.Get();
    // Without the parent object the status stays as it was, so a later call can still succeed.
    // Once started, further calls return here and do not build a second set of sources.
    if (!parent || _status == ManagerStatus::Started) return;
    _audioBGMMain = _MakeSource(kMusicObjectName, parent, true, _sfxBGMMain.Get());
    _audioLoopWheelSpin = _MakeSource(kWheelSpinObjectName, parent, true, _sfxLoopWheelSpin.Get());
    for (int i = 0; i < kPreparedOneShots; ++i) {
        eng::AudioSource* s = _MakeSource(kOneShotObjectName, parent, false, nullptr);
        // Inactive means free: _PlaySound searches the pool for exactly this state.
        s->gameObject()->SetActive(false);
        _poolOneShot.emplace_back(s);
    }
    if (_MusicOn()) PlayBackgroundMusicMain();
    _status = ManagerStatus::Started;
}

// Looks for the archive in the hub first and then on the manager's own object, so the options are
// also found when no hub exists. The result points into the archive and is fetched anew on each
// call rather than stored.
const ArchiveOption* AudioManager::_Option() const {
    ArchiveManager* archive = nullptr;
    if (Managers::HasInstance()) archive = Managers::Instance()->Archive();
    if (!archive) archive = GetComponent<ArchiveManager>();
    return archive ? &archive->Option() : nullptr;
}

// Without a saved-options record the defaults hold: on.
bool AudioManager::_SfxOn() const {
    const ArchiveOption* o = _Option();
    return !o || o->Sfx();
}

bool AudioManager::_MusicOn() const {
    const ArchiveOption* o = _Option();
    return !o || o->Music();
}

void AudioManager::PlayBackgroundMusicMain() {
    eng::AudioSource* music = _audioBGMMain.Get();
    // Music already playing is left alone, so repeated calls do not restart the track. Switching
    // the option off does not silence a running track here; that takes StopBackgroundMusic.
    if (!_MusicOn() || !music || !music->clip() || music->isPlaying()) return;
    music->Play();
}

void AudioManager::StopBackgroundMusic() {
    eng::AudioSource* music = _audioBGMMain.Get();
    // The music option is not consulted, so the track can still be stopped after the player has
    // switched music off.
    if (!music || !music->clip() || !music->isPlaying()) return;
    music->Stop();
}

eng::AudioSource* AudioManager::OneShotAt(int i) const {
    // Gives null for an index outside the pool and also for an entry whose source has been
    // destroyed.
    return i >= 0 && i < int(_poolOneShot.size()) ? _poolOneShot[size_t(i)].Get() : nullptr;
}

bool AudioManager::IsLoopRecorded(const eng::AudioSource* source) const {
    // Tells whether the loop is in the record, which is not the same as whether it is sounding at
    // this moment.
    return source && _playingLoopSound.count(source->GetInstanceID()) > 0;
}

// Returns true only when a source was told to play. Effects switched off or an empty clip give
// false and leave the pool untouched.
bool AudioManager::_PlaySound(eng::AudioClip* clip, eng::Vector3 position) {
    if (!_SfxOn() || !clip) return false;
    eng::AudioSource* chosen = nullptr;
    for (const auto& ref : _poolOneShot) {
        eng::AudioSource* s = ref.Get();
        // The object's own active flag is tested, so an inactive parent does not make busy sources
        // look free. Entries whose source was destroyed are skipped.
        if (s && !s->gameObject()->activeSelf()) {
            chosen = s;
            break;
        }
    }
    if (chosen) {
        // Clip and position are set while the object is still inactive, so it becomes active at
        // the right place. Activating it also claims the source, as the next search passes it
        // over.
        chosen->SetClip(clip);
        chosen->transform()->SetPosition(position);
        chosen->gameObject()->SetActive(true);
    } else {
        // Every source is busy: the pool grows for good, under the manager's own object.
        chosen = _MakeSource(kOneShotObjectName, transform(), false, clip);
        _poolOneShot.emplace_back(chosen);
        chosen->transform()->SetPosition(position);
    }
    chosen->Play();
    // The routine gives the source back once the clip's length has passed. Without it the source
    // would stay active and each later sound would find one fewer free.
    StartRoutine(_ReleaseAfter(eng::Ref<eng::AudioSource>(chosen), clip->length()));
    return true;
}

// Both parameters are taken by value because the routine outlives the call that starts it. The Ref
// lets it notice a source destroyed during the wait, where a raw pointer would dangle.
eng::Routine AudioManager::_ReleaseAfter(eng::Ref<eng::AudioSource> source, float seconds) {
    co_await eng::WaitForSeconds{seconds};
    if (eng::AudioSource* s = source.Get()) s->gameObject()->SetActive(false);
}

// Limits how often the same clip may start. With an interval of 0.2, a clip started at 10.0 is
// refused at 10.1 and plays again at 10.3. The limit belongs to the clip, not the place, so two
// positions share it.
bool AudioManager::_PlaySound(eng::AudioClip* clip, eng::Vector3 position, float minInterval) {
    if (!clip) return false;
    const float now = eng::Time::time();
    auto it = _lastSoundPlayed.find(clip->GetInstanceID());
    if (it != _lastSoundPlayed.end() && now - it->second < minInterval) return false;
    // The time is recorded only after a successful play, so a request refused because effects are
    // off does not begin an interval, and a refused repeat does not extend the current one.
    if (!_PlaySound(clip, position)) return false;
    _lastSoundPlayed[clip->GetInstanceID()] = now;
    return true;
}

bool AudioManager::_PlaySound(const std::vector<eng::Ref<eng::AudioClip>>& clips, int index, bool inverse,
                              eng::Vector3 position) {
    // This must come before the clamp: an empty list would make last -1, and std::clamp requires
    // an upper bound no smaller than the lower one.
    if (clips.empty()) return false;
    const int last = int(clips.size()) - 1;
    // Clamping happens before mirroring, so both results stay in range. With three clips, index 5
    // becomes 2, or 0 when inverse; index -1 becomes 0, or 2 when inverse.
    index = std::clamp(index, 0, last);
    if (inverse) index = last - index;
    eng::AudioClip* clip = clips[size_t(index)].Get();
    // An unassigned entry plays nothing; no neighbouring clip is tried in its place.
    return clip ? _PlaySound(clip, position) : false;
}

void AudioManager::_PlayLoopSound(eng::AudioSource* source) {
    // A loop that is already playing is not restarted, so callers may repeat the request, for
    // example on every frame.
    if (!_SfxOn() || !source || source->isPlaying()) return;
    source->Play();
    // Recorded under its id so that StopLoopSfxAll can find it; the Ref allows for the source
    // being destroyed before then.
    _playingLoopSound[source->GetInstanceID()] = eng::Ref<eng::AudioSource>(source);
}

// Ignores the effects option, so a loop started earlier can still be stopped after effects are
// switched off.
void AudioManager::_StopLoopSound(eng::AudioSource* source) {
    if (!source || !source->isPlaying()) return;
    source->Stop();
    _playingLoopSound.erase(source->GetInstanceID());
}

void AudioManager::StopLoopSfxAll() {
    // Stops the sources directly instead of through _StopLoopSound, which would erase entries from
    // the map while this loop is walking it. Music and one-shots are not in the record and play
    // on.
    for (auto& [id, ref] : _playingLoopSound) {
        if (eng::AudioSource* s = ref.Get()) s->Stop();
    }
    _playingLoopSound.clear();
}

void AudioManager::_PlaySlot(ClipSlot slot) {
    // The slot is read at the time of the call, and an unassigned one yields a null clip that
    // _PlaySound refuses. The sound comes from the manager's own position.
    _PlaySound((this->*slot).Get(), transform()->position());
}

// The wheel-spin source exists only after Initialize; before that the reference is empty and the
// request does nothing.
void AudioManager::PlayLoopSfxWheelSpin() { _PlayLoopSound(_audioLoopWheelSpin.Get()); }
void AudioManager::StopLoopSfxWheelSpin() { _StopLoopSound(_audioLoopWheelSpin.Get()); }
// Initialize does not create the run or fuse-fire sources. While those references are empty, their
// play and stop calls have no effect.
void AudioManager::PlayLoopSfxRun() { _PlayLoopSound(_audioLoopRun.Get()); }
void AudioManager::StopLoopSfxRun() { _StopLoopSound(_audioLoopRun.Get()); }
void AudioManager::PlayLoopSfxFuseFire() { _PlayLoopSound(_audioLoopFuseFire.Get()); }
void AudioManager::StopLoopSfxFuseFire() { _StopLoopSound(_audioLoopFuseFire.Get()); }

// The single-clip calls from here on differ only in the slot they name. They use the form without
// a minimum interval, so quick repeats overlap, each holding its own source until its clip's
// length has passed.
void AudioManager::PlaySfxButtonClick() { _PlaySlot(&AudioManager::_sfxButtonClick); }
void AudioManager::PlaySfxLevelSuccess() { _PlaySlot(&AudioManager::_sfxLevelCleared); }
void AudioManager::PlaySfxLevelFail() { _PlaySlot(&AudioManager::_sfxLevelFail); }
void AudioManager::PlaySfxJewelRewarded() { _PlaySlot(&AudioManager::_sfxJewelRewarded); }
void AudioManager::PlaySfxArriveAtFinishLine() { _PlaySlot(&AudioManager::_sfxArriveAtFinishLine); }
// The method and its slot are spelt differently; the name table uses the slot's spelling.
void AudioManager::PlaySfxMoneyObtained() { _PlaySlot(&AudioManager::_sfxMoneyObstained); }
void AudioManager::PlaySfxUpgraded() { _PlaySlot(&AudioManager::_sfxUpgraded); }
void AudioManager::PlaySfxWrong() { _PlaySlot(&AudioManager::_sfxWrong); }
void AudioManager::PlaySfxOrderDelivered() { _PlaySlot(&AudioManager::_sfxOrderDelivered); }
void AudioManager::PlaySfxRepackFurniture() { _PlaySlot(&AudioManager::_sfxRepackFurniture); }
void AudioManager::PlaySfxBlenderWorking() { _PlaySlot(&AudioManager::_sfxBlenderWorking); }
void AudioManager::PlaySfxStartCashCheckout() { _PlaySlot(&AudioManager::_sfxStartCashCheckout); }
void AudioManager::PlaySfxStartCardCheckout() { _PlaySlot(&AudioManager::_sfxStartCardCheckout); }
void AudioManager::PlaySfxCashCentButtonClick() { _PlaySlot(&AudioManager::_sfxCashCentButtonClick); }
void AudioManager::PlaySfxCashBillButtonClick() { _PlaySlot(&AudioManager::_sfxCashBillButtonClick); }
void AudioManager::PlaySfxCashCheckoutSuccess() { _PlaySlot(&AudioManager::_sfxCashCheckoutSuccess); }
void AudioManager::PlaySfxCashCheckoutFail() { _PlaySlot(&AudioManager::_sfxCashCheckoutFail); }
void AudioManager::PlaySfxCardButtonClick() { _PlaySlot(&AudioManager::_sfxCardButtonClick); }
void AudioManager::PlaySfxCardCheckoutSuccess() { _PlaySlot(&AudioManager::_sfxCardCheckoutSuccess); }
void AudioManager::PlaySfxCardCheckoutFail() { _PlaySlot(&AudioManager::_sfxCardCheckoutFail); }
// The rating picks a clip from the list, and a value beyond the end repeats the last one: with
// five clips, index 7 plays the fifth. Negative values play the first.
void AudioManager::PlaySfxStarRating(int index) {
    _PlaySound(_sfxStarRating, index, false, transform()->position());
}
void AudioManager::PlaySfxCashCollected() { _PlaySlot(&AudioManager::_sfxCashCollected); }
void AudioManager::PlaySfxPaymentCorrect() { _PlaySlot(&AudioManager::_sfxPaymentCorrect); }
void AudioManager::PlaySfxLiquidDrip() { _PlaySlot(&AudioManager::_sfxLiquedDrip); }
void AudioManager::PlaySfxLeverCoffeeGrinderClick() {
    _PlaySlot(&AudioManager::_sfxLeverCoffeeGrinderButtonClick);
}
void AudioManager::PlaySfxLeverSteamButtonClick() { _PlaySlot(&AudioManager::_sfxLeverSteamButtonClick); }
void AudioManager::PlaySfxLeverWaterOutletButtonClick() {
    _PlaySlot(&AudioManager::_sfxLeverWaterOutletButtonClick);
}
void AudioManager::PlaySfxLeverSyrupButtonClick() { _PlaySlot(&AudioManager::_sfxLeverSyrupButtonClick); }
void AudioManager::PlaySfxLeverCinnamonPowderButtonClick() {
    _PlaySlot(&AudioManager::_sfxLeverCinnamonPowderButtonClick);
}
void AudioManager::PlaySfxSyrupDripping() { _PlaySlot(&AudioManager::_sfxSyrupDripping); }
void AudioManager::PlaySfxPowderSprinkle() { _PlaySlot(&AudioManager::_sfxPowderSprinkle); }
void AudioManager::PlaySfxSteam() { _PlaySlot(&AudioManager::_sfxSteam); }
void AudioManager::PlaySfxTapTrayTrash() { _PlaySlot(&AudioManager::_sfxTapTrayTrash); }
void AudioManager::PlaySfxTrashBox() { _PlaySlot(&AudioManager::_sfxTrashBox); }
void AudioManager::PlaySfxTapOpenSign() { _PlaySlot(&AudioManager::_sfxTapOpenSign); }
void AudioManager::PlaySfxTapCustomerCup() { _PlaySlot(&AudioManager::_sfxTapCustomerCup); }
void AudioManager::PlaySfxTapCardToBeginCheckout() { _PlaySlot(&AudioManager::_sfxTapCardToBeginCheckout); }
void AudioManager::PlaySfxTapCashToBeginCheckout() { _PlaySlot(&AudioManager::_sfxTapCashToBeginCheckout); }
void AudioManager::PlaySfxPickupBox() { _PlaySlot(&AudioManager::_sfxPickupBox); }
void AudioManager::PlaySfxDropBox() { _PlaySlot(&AudioManager::_sfxDropBox); }
void AudioManager::PlaySfxPlaceStock() { _PlaySlot(&AudioManager::_sfxPlaceStock); }
void AudioManager::PlaySfxHoldFurniture() { _PlaySlot(&AudioManager::_sfxHoldFurniture); }
void AudioManager::PlaySfxFailedToPlaceFurniture() { _PlaySlot(&AudioManager::_sfxFailedToPlaceFurniture); }
void AudioManager::PlaySfxCarHornShort() { _PlaySlot(&AudioManager::_sfxCarHornShort); }
void AudioManager::PlaySfxIceCollision() { _PlaySlot(&AudioManager::_sfxIceCollision); }
void AudioManager::PlaySfxGiftArrived() { _PlaySlot(&AudioManager::_sfxGiftArrived); }

// Chooses one of four voice clips from the outcome and the customer's gender. An unassigned clip
// stays silent; the other voice is not used instead.
void AudioManager::PlaySfxCustomer_PaymentResult(bool success, bool isFemale) {
    if (success)
        _PlaySlot(isFemale ? &AudioManager::_sfxPaymentSuccessFemale : &AudioManager::_sfxPaymentSuccessMale);
    else
        _PlaySlot(isFemale ? &AudioManager::_sfxPaymentFailFemale : &AudioManager::_sfxPaymentFailMale);
}

// Takes no outcome, because both joyful clips are for a successful payment; a failed one goes
// through PlaySfxCustomer_PaymentResult.
void AudioManager::PlaySfxCustomer_PaymentResultWithJoy(bool isFemale) {
    _PlaySlot(isFemale ? &AudioManager::_sfxPaymentSuccessWithJoyFemale
                       : &AudioManager::_sfxPaymentSuccessWithJoyMale);
}

}  // namespace cafe
