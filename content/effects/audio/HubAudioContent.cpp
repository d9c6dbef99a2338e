/*
 * Ties the audio service's clip slots to sound files, loads them and checks the outcome.
 * AssignHubAudio walks the file table, finds each row's slot by field name and stores the loaded
 * clip through the Designer specialisation; the star bells, the music and the wheel loop are set
 * apart from the table. CheckHubAudio reads the clips back from the service rather than from the
 * table, so it has to run after the assignment and reports what the service really holds. The
 * tables are shared by both sides.
 */
#include "content/effects/audio/HubAudioContent.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Format.h"
#include "engine/core/Transform.h"
#include "game/core/hub/AudioManager.h"

template <>
struct eng::Designer<struct HubAudioTag> {
    static void SetSource(cafe::AudioManager& a, eng::Transform* source) { a._soundSouceObject = source; }
    // The slot is a pointer to member, so this one setter reaches whichever clip field the caller
    // picked from ClipSlots.
    static void SetSlot(cafe::AudioManager& a, cafe::AudioManager::ClipSlot slot, eng::AudioClip* clip) {
        a.*slot = clip;
    }
    // Clearing first makes a second assignment replace the bells instead of adding five more. A
    // null clip still takes its place, so the later bells keep their star positions.
    static void SetStars(cafe::AudioManager& a, std::vector<eng::AudioClip*> clips) {
        a._sfxStarRating.clear();
        for (eng::AudioClip* c : clips)
            a._sfxStarRating.emplace_back(c);
    }
    static void SetMusic(cafe::AudioManager& a, eng::AudioClip* music, eng::AudioClip* wheel) {
        a._sfxBGMMain = music;
        a._sfxLoopWheelSpin = wheel;
    }
};

namespace cafe::content {

namespace {
using HubAudio = eng::Designer<HubAudioTag>;
}  // namespace

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid. The first column is a lookup key and must repeat the field name letter for letter, odd
// spellings included: "_sfxMoneyObstained" finds its slot, while its file is "money_obtained".
const std::vector<AudioSlotFile>& AudioSlotFiles() {
    static const std::vector<AudioSlotFile> files = {
        {"_sfxButtonClick", "button_click"},
        {"_sfxLevelCleared", "level_cleared"},
        {"_sfxLevelFail", "level_fail"},
        {"_sfxJewelRewarded", "jewel_rewarded"},
        {"_sfxArriveAtFinishLine", "arrive_at_finish_line"},
        {"_sfxMoneyObstained", "money_obtained"},
        {"_sfxUpgraded", "upgraded"},
        {"_sfxWrong", "wrong"},
        {"_sfxOrderDelivered", "order_delivered"},
        {"_sfxRepackFurniture", "repack_furniture"},
        {"_sfxBlenderWorking", "blender_working"},
        {"_sfxStartCardCheckout", "start_card_checkout"},
        {"_sfxStartCashCheckout", "start_cash_checkout"},
        {"_sfxCashCentButtonClick", "cash_cent_button_click"},
        {"_sfxCashBillButtonClick", "cash_bill_button_click"},
        {"_sfxCashCheckoutSuccess", "cash_checkout_success"},
        {"_sfxCashCheckoutFail", "cash_checkout_fail"},
        {"_sfxCardButtonClick", "card_button_click"},
        {"_sfxCardCheckoutSuccess", "card_checkout_success"},
        {"_sfxCardCheckoutFail", "card_checkout_fail"},
        {"_sfxCashCollected", "cash_collected"},
        {"_sfxPaymentCorrect", "payment_correct"},
        {"_sfxLiquedDrip", "liquid_drip"},
        {"_sfxLeverCoffeeGrinderButtonClick", "lever_coffee_grinder_click"},
        {"_sfxLeverSteamButtonClick", "lever_steam_click"},
        {"_sfxLeverWaterOutletButtonClick", "lever_water_outlet_click"},
        {"_sfxLeverSyrupButtonClick", "lever_syrup_click"},
        {"_sfxLeverCinnamonPowderButtonClick", "lever_cinnamon_powder_click"},
        {"_sfxSyrupDripping", "syrup_dripping"},
        {"_sfxPowderSprinkle", "powder_sprinkle"},
        {"_sfxSteam", "steam"},
        {"_sfxTapTrayTrash", "tap_tray_trash"},
        {"_sfxTrashBox", "trash_box"},
        {"_sfxTapOpenSign", "tap_open_sign"},
        {"_sfxTapCustomerCup", "tap_customer_cup"},
        {"_sfxTapCardToBeginCheckout", "tap_card_to_begin_checkout"},
        {"_sfxTapCashToBeginCheckout", "tap_cash_to_begin_checkout"},
        {"_sfxPickupBox", "pickup_box"},
        {"_sfxDropBox", "drop_box"},
        {"_sfxPlaceStock", "place_stock"},
        {"_sfxHoldFurniture", "hold_furniture"},
        {"_sfxFailedToPlaceFurniture", "failed_to_place_furniture"},
        {"_sfxCarHornShort", "car_horn_short"},
        {"_sfxIceCollision", "ice_collision"},
        {"_sfxGiftArrived", "gift_arrived"},
        {"_sfxPaymentSuccessFemale", "payment_success_female"},
        {"_sfxPaymentSuccessMale", "payment_success_male"},
        {"_sfxPaymentFailFemale", "payment_fail_female"},
        {"_sfxPaymentFailMale", "payment_fail_male"},
        {"_sfxPaymentSuccessWithJoyFemale", "payment_success_with_joy_female"},
        {"_sfxPaymentSuccessWithJoyMale", "payment_success_with_joy_male"},
    };
    return files;
}

// The order decides which star a bell belongs to, and the length is also the count that
// CheckHubAudio expects, so adding a file here changes both.
const std::vector<std::string_view>& StarRatingFiles() {
    static const std::vector<std::string_view> files = {"star_rating_1", "star_rating_2", "star_rating_3",
                                                        "star_rating_4", "star_rating_5"};
    return files;
}

// For example "steam" gives "audio/steam.wav". The view is copied into a string first because the
// two cannot be joined directly with +.
std::string AudioAssetPath(std::string_view name) {
    return "audio/" + std::string(name) + ".wav";
}

void AssignHubAudio(AudioManager& audio, eng::Transform* soundSource) {
    HubAudio::SetSource(audio, soundSource);
    const auto& slots = AudioManager::ClipSlots();
    // Matching goes by name, not by position, so the table and the service's slot list may be
    // ordered differently. A file is loaded only when its row has found a slot; a slot with no row
    // is left as it was.
    for (const AudioSlotFile& f : AudioSlotFiles()) {
        for (const auto& s : slots) {
            if (s.field == f.field) HubAudio::SetSlot(audio, s.slot, eng::AudioClip::Load(AudioAssetPath(f.file)));
        }
    }
    // Loaded in table order and pushed without a null test, so a failed load is not dropped here
    // but shows up in the check under its own index.
    std::vector<eng::AudioClip*> stars;
    for (std::string_view f : StarRatingFiles())
        stars.push_back(eng::AudioClip::Load(AudioAssetPath(f)));
    HubAudio::SetStars(audio, std::move(stars));
    HubAudio::SetMusic(audio, eng::AudioClip::Load(AudioAssetPath(kMusicFile)),
                       eng::AudioClip::Load(AudioAssetPath(kWheelSpinFile)));
}

std::vector<std::string> CheckClip(const eng::AudioClip* clip, std::string_view what) {
    const std::string name(what);
    // Returns at once, as the sample loop below would otherwise read through a null pointer.
    if (!clip) return {"audio: " + name + " has no clip (missing or unreadable file)"};
    float peak = 0;
    int atFullScale = 0;
    // The absolute value makes negative swings count like positive ones. Full-scale samples are
    // totalled over the whole clip, whether or not they are neighbours: eight pass, a ninth is
    // reported. A clip with no samples keeps a peak of 0 and is reported as silent.
    for (float s : clip->data()) {
        const float a = std::fabs(s);
        if (a > peak) peak = a;
        if (a >= 0.999f) ++atFullScale;
    }
    std::vector<std::string> findings;
    // A quiet clip still peaks well above this; below it nothing is heard.
    if (peak < 0.02f) findings.push_back("audio: " + name + " is silent");
    // A run of full-scale samples is a clipped waveform, heard as a crackle.
    if (atFullScale > 8) findings.push_back("audio: " + name + " is clipped");
    // Holds one finding at the most, since a peak under 0.02 rules out samples at 0.999 or more.
    return findings;
}

// Gathers all findings instead of stopping at the first, so one run lists every bad clip. An empty
// result means that nothing was found.
std::vector<std::string> CheckHubAudio(const AudioManager& audio) {
    std::vector<std::string> findings;
    auto add = [&](std::vector<std::string> more) {
        findings.insert(findings.end(), more.begin(), more.end());
    };
    if (!audio.SoundSourceObject()) findings.push_back("audio: the sound-source object is not set");
    for (const auto& s : AudioManager::ClipSlots())
        add(CheckClip(audio.ClipOf(s.slot), s.field));
    // The count is checked apart from the clips because the loop below covers just the bells that
    // are present: with three of five, this line reports the shortage and the three are still
    // examined.
    if (audio.StarClips().size() != StarRatingFiles().size())
        findings.push_back(eng::Format("audio: _sfxStarRating holds {0} clips, not {1}", audio.StarClips().size(),
                                       StarRatingFiles().size()));
    // The index in the label starts at zero, so "_sfxStarRating[0]" is the file star_rating_1.
    for (size_t i = 0; i < audio.StarClips().size(); ++i)
        add(CheckClip(audio.StarClips()[i].Get(), eng::Format("_sfxStarRating[{0}]", i)));
    add(CheckClip(audio.MusicClip(), "_sfxBGMMain"));
    add(CheckClip(audio.WheelSpinClip(), "_sfxLoopWheelSpin"));
    return findings;
}

}  // namespace cafe::content
