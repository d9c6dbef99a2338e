/*
 * Drives the audio manager through its public operations and reads from a recording backend which
 * clips were started. The fixture builds a hub, fills the manager's slots with the shipped clips
 * and initializes it, so both tests begin with the music running. The first test calls the
 * operations and compares the last recorded clip name with the expected file. The second clicks
 * the toggles of the settings screen and follows the effect through the audio sources, the
 * recorder's play count and the option file on disk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestHub.h"
#include "content/effects/audio/HubAudioContent.h"
#include "content/ui/UIContent.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UITestSupport.h"
#include "game/data/archive/framework/ArchiveLinks.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/ui/settings/VQPfUISetting.h"
#include "support/TempDir.h"

namespace cafe::test {
namespace {

// The hub's real audio service with the shipped clips, heard by the recording backend.
class HubAudioTest : public eng::test::UITest {
protected:
    // The order matters: the archive root and the UI templates are in place before the hub is
    // built, and the audio slots are filled before Initialize. The music test relies on this, as
    // it expects the background clip to be playing without any further call.
    void SetUp() override {
        UITest::SetUp();
        // The backend is reset before the recorder is fetched, so that `rec` points to the
        // recorder in use for the rest of the test.
        eng::AudioSystem::SetBackend(nullptr);
        rec = eng::AudioSystem::Recorder();
        // Set before the hub exists, so that options saved during a test go under the temporary
        // folder.
        ArchivePaths::SetRoot(dir.Path().string());
        content::RegisterUIContent();
        hub = BuildTestHub();
        audio = hub->Audio();
        hub->gameObject()->AddComponent<eng::AudioListener>();
        content::AssignHubAudio(*audio, eng::GameObject::Create("SoundSource", hub->transform())->transform());
        audio->Initialize();
        Frame();
    }
    // The ArchiveLinks hooks are static and outlive the fixture. Clearing them keeps the next test
    // from reaching into a hub that is gone.
    void TearDown() override {
        UITest::TearDown();
        ArchiveLinks::SetStaticLookup(nullptr);
        ArchiveLinks::SetWorldClock(nullptr);
        ArchiveLinks::SetCurrentCityDataSource(nullptr);
    }
    // Searches backwards and skips entries of other kinds, such as a stop recorded after the last
    // play. With no play at all it returns an empty string, which matches none of the expected
    // names.
    std::string LastPlayed() const {
        for (auto it = rec->entries().rbegin(); it != rec->entries().rend(); ++it)
            if (it->kind == eng::RecordingAudioBackend::Kind::Play) return it->clipName;
        return "";
    }
    // Returns null when the pool cannot supply the screen, so the caller has to check before using
    // a toggle.
    VQPfUISetting* OpenSettings() {
        auto* s = hub->ObjectPool()->PopupObject<VQPfUISetting>(VQObjectPoolItemType::VQPfUISetting, nullptr);
        if (s) s->ShowUI(true, false, nullptr);
        return s;
    }
    // A template because the two toggles may differ in type; the click goes to the button on the
    // toggle's own object. ASSERT_NE leaves only this helper when it fails, and the calling test
    // carries on.
    template <class Toggle>
    static void Click(Toggle* t) {
        ASSERT_NE(t, nullptr);
        t->gameObject()->template GetComponent<eng::Button>()->InvokeClick();
    }
    TempDir dir;
    eng::RecordingAudioBackend* rec = nullptr;
    Managers* hub = nullptr;
    AudioManager* audio = nullptr;
};

TEST_F(HubAudioTest, TheShippedSlotsAreFullAndEveryOperationPlaysItsOwnFile) {
    EXPECT_EQ(content::CheckHubAudio(*audio), std::vector<std::string>{});
    using A = AudioManager;
    // Pairs a pointer to a member function with the clip name it must start. An operation wired to
    // the wrong slot shows up as another file's name, even though some sound was played.
    struct Case {
        void (A::*op)();
        const char* file;
    } cases[] = {
        {&A::PlaySfxButtonClick, "button_click"},
        {&A::PlaySfxLevelSuccess, "level_cleared"},
        {&A::PlaySfxLevelFail, "level_fail"},
        {&A::PlaySfxJewelRewarded, "jewel_rewarded"},
        {&A::PlaySfxArriveAtFinishLine, "arrive_at_finish_line"},
        {&A::PlaySfxMoneyObtained, "money_obtained"},
        {&A::PlaySfxUpgraded, "upgraded"},
        {&A::PlaySfxWrong, "wrong"},
        {&A::PlaySfxOrderDelivered, "order_delivered"},
        {&A::PlaySfxRepackFurniture, "repack_furniture"},
        {&A::PlaySfxBlenderWorking, "blender_working"},
        {&A::PlaySfxStartCashCheckout, "start_cash_checkout"},
        {&A::PlaySfxStartCardCheckout, "start_card_checkout"},
        {&A::PlaySfxCashCentButtonClick, "cash_cent_button_click"},
        {&A::PlaySfxCashBillButtonClick, "cash_bill_button_click"},
        {&A::PlaySfxCashCheckoutSuccess, "cash_checkout_success"},
        {&A::PlaySfxCashCheckoutFail, "cash_checkout_fail"},
        {&A::PlaySfxCardButtonClick, "card_button_click"},
        {&A::PlaySfxCardCheckoutSuccess, "card_checkout_success"},
        {&A::PlaySfxCardCheckoutFail, "card_checkout_fail"},
        {&A::PlaySfxCashCollected, "cash_collected"},
        {&A::PlaySfxPaymentCorrect, "payment_correct"},
        {&A::PlaySfxLiquidDrip, "liquid_drip"},
        {&A::PlaySfxLeverCoffeeGrinderClick, "lever_coffee_grinder_click"},
        {&A::PlaySfxLeverSteamButtonClick, "lever_steam_click"},
        {&A::PlaySfxLeverWaterOutletButtonClick, "lever_water_outlet_click"},
        {&A::PlaySfxLeverSyrupButtonClick, "lever_syrup_click"},
        {&A::PlaySfxLeverCinnamonPowderButtonClick, "lever_cinnamon_powder_click"},
        {&A::PlaySfxSyrupDripping, "syrup_dripping"},
        {&A::PlaySfxPowderSprinkle, "powder_sprinkle"},
        {&A::PlaySfxSteam, "steam"},
        {&A::PlaySfxTapTrayTrash, "tap_tray_trash"},
        {&A::PlaySfxTrashBox, "trash_box"},
        {&A::PlaySfxTapOpenSign, "tap_open_sign"},
        {&A::PlaySfxTapCustomerCup, "tap_customer_cup"},
        {&A::PlaySfxTapCardToBeginCheckout, "tap_card_to_begin_checkout"},
        {&A::PlaySfxTapCashToBeginCheckout, "tap_cash_to_begin_checkout"},
        {&A::PlaySfxPickupBox, "pickup_box"},
        {&A::PlaySfxDropBox, "drop_box"},
        {&A::PlaySfxPlaceStock, "place_stock"},
        {&A::PlaySfxHoldFurniture, "hold_furniture"},
        {&A::PlaySfxFailedToPlaceFurniture, "failed_to_place_furniture"},
        {&A::PlaySfxCarHornShort, "car_horn_short"},
        {&A::PlaySfxIceCollision, "ice_collision"},
        {&A::PlaySfxGiftArrived, "gift_arrived"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        (audio->*c.op)();
        // Reads the newest play, so the check has to follow its call directly, before another
        // sound is started.
        EXPECT_EQ(LastPlayed(), c.file);
    }
    // The operation with joy takes no success flag, so for rows with `joy` set the `success`
    // column only documents the case and is not passed on.
    struct Voice {
        bool success, female, joy;
        const char* file;
    } voices[] = {
        {true, true, false, "payment_success_female"},  {true, false, false, "payment_success_male"},
        {false, true, false, "payment_fail_female"},    {false, false, false, "payment_fail_male"},
        {true, true, true, "payment_success_with_joy_female"}, {true, false, true, "payment_success_with_joy_male"},
    };
    for (const Voice& v : voices) {
        SCOPED_TRACE(v.file);
        if (v.joy)
            audio->PlaySfxCustomer_PaymentResultWithJoy(v.female);
        else
            audio->PlaySfxCustomer_PaymentResult(v.success, v.female);
        EXPECT_EQ(LastPlayed(), v.file);
    }
    // The argument counts from zero while the file names count from one, so 2 plays the third
    // clip.
    audio->PlaySfxStarRating(2);
    EXPECT_EQ(LastPlayed(), "star_rating_3");
    ASSERT_NE(audio->MusicSource(), nullptr);
    EXPECT_EQ(audio->MusicSource()->clip()->name(), "bgm_main");
    EXPECT_TRUE(audio->MusicSource()->isPlaying());
}

TEST_F(HubAudioTest, SoundOffStopsTheRunningLoopsAndStartsNoSoundMusicOffStopsTheMusicInTheSameFrame) {
    VQPfUISetting* s = OpenSettings();
    ASSERT_NE(s, nullptr);
    // The loop is started before the switch is touched, so the test can tell a running sound being
    // stopped from one that never started.
    audio->PlayLoopSfxWheelSpin();
    ASSERT_TRUE(audio->WheelSpinSource()->isPlaying());
    Click(s->ToggleSFX());
    EXPECT_FALSE(hub->Archive()->Option().Sfx());
    EXPECT_FALSE(audio->WheelSpinSource()->isPlaying());
    // Taken after the click, so a sound made by the click itself is not counted against
    // PlaySfxPickupBox.
    const size_t plays = rec->PlayCount();
    audio->PlaySfxPickupBox();
    EXPECT_EQ(rec->PlayCount(), plays) << "no new sound while sound is off";
    EXPECT_TRUE(audio->MusicSource()->isPlaying()) << "the music has its own switch";

    Click(s->ToggleBGM());
    // No frame is run between the click and this check, which is what holds the stop to the same
    // frame.
    EXPECT_FALSE(audio->MusicSource()->isPlaying());
    EXPECT_FALSE(hub->Archive()->Option().Music());
    // A fresh option object is loaded from the file, so these checks prove that both switches were
    // written to disk and not merely changed in memory.
    ArchiveOption saved;
    ASSERT_TRUE(saved.Load(hub->Archive()->Option().FilePath()));
    EXPECT_FALSE(saved.Sfx());
    EXPECT_FALSE(saved.Music());
    // Switching back on has to restart the music at once, without reopening the screen or
    // initializing the audio again.
    Click(s->ToggleBGM());
    EXPECT_TRUE(audio->MusicSource()->isPlaying());
}

}  // namespace
}  // namespace cafe::test
