// The kit as the game carries it: its template and start, the settings panel's version line and
// double tap, and (test builds) the debug window's access code, A/B choice and value entries.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "ServiceFiles.h"
#include "TempDir.h"
#include "content/services/kit/KitContent.h"
#include "content/ui/gallery/UIGallery.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/device/WebClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/links/IZQManager.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/services/kit/frame/ABTestingManager.h"
#include "game/services/kit/frame/I18nManager.h"
#include "game/services/kit/frame/ZQDataManager.h"
#include "game/services/kit/frame/ZQManager.h"
#include "game/services/kit/net/AdsManager.h"
#include "game/services/kit/net/AnalyticsManager.h"
#include "game/services/kit/net/MmpManager.h"
#include "game/services/kit/net/RequestManager.h"
#include "game/services/kit/settings/SettingManager.h"
#include "game/services/kit/settings/SettingsDebugWindow.h"
#ifdef CAFE_TEST_BUILD
#include "engine/device/ImGuiBridge.h"
#include "game/services/kit/settings/SettingsDebugDrawer.h"
#endif

namespace cafe::test {
namespace {

namespace kit = Pellmark::Quaykit;

// Keeps archive, preferences and service settings in one temporary directory. The tests start the
// kit themselves, since some must store a preference or change a setting first.
class KitContentTest : public eng::test::EngineTest {
protected:
    // Paths, settings and version are in place before a test calls BootstrapKit, which reads them
    // as it starts. The version set here is the one expected in the panel's version line.
    void SetUp() override {
        EngineTest::SetUp();
        ArchivePaths::SetRoot(dir.Path().string());
        eng::PlayerPrefs::SetFilePath(dir.Path() / eng::PlayerPrefs::kFileName);
        WriteServiceSettings(dir.Path(), R"({"ads": {"network": "none"}, "kit": {"gameZqId": "open-sesame"}})");
        eng::AppInfo::SetVersion("1.4");
    }
    // Undoes the process-wide state that would reach the next test, such as a time scale changed
    // through the debug window. The current manager is cleared after the engine teardown, so no
    // pointer to the finished test's hub remains.
    void TearDown() override {
        eng::AppInfo::SetVersion("");
        eng::Time::SetTimeScale(1.f);
        EngineTest::TearDown();
        IZQManager::SetCurrent(nullptr);
        ArchivePaths::SetRoot("");
    }
    // Imitates closing and reopening the game: the engine is reset while the directory stays. The
    // preferences path must be set again after the reset and before the kit starts, or the stored
    // values would not be found.
    void Restart() {
        eng::Engine::Reset();
        eng::PlayerPrefs::SetFilePath(dir.Path() / eng::PlayerPrefs::kFileName);
        content::BootstrapKit();
        Frame();
    }
    static kit::ZQManager* Hub() { return kit::ZQManager::instance(); }
    static kit::SettingManager* Panel() { return Hub()->settingManager(); }
    // Calls the button's click directly, without a pointer; the gallery test checks separately
    // that the text accepts pointer hits.
    static void Tap() { Panel()->bVersion()->InvokeClick(); }

    TempDir dir;
};

TEST_F(KitContentTest, TheKitStartsOnceWithEveryManagerAndOutlivesSceneLoads) {
    content::BootstrapKit();
    kit::ZQManager* hub = Hub();
    ASSERT_NE(hub, nullptr);
    // A second start must leave the existing hub in place rather than build another.
    content::BootstrapKit();
    EXPECT_EQ(Hub(), hub);
    EXPECT_NE(hub->dataManager(), nullptr);
    EXPECT_NE(hub->analyticsManager(), nullptr);
    EXPECT_NE(hub->requestManager(), nullptr);
    EXPECT_NE(hub->abTestingManager(), nullptr);
    EXPECT_NE(hub->i18nManager(), nullptr);
    EXPECT_NE(hub->mmpManager(), nullptr);
    EXPECT_NE(hub->fbManager(), nullptr);
    EXPECT_NE(hub->adsManager(), nullptr);
    EXPECT_NE(hub->settingManager(), nullptr);
    EXPECT_EQ(IZQManager::Current(), hub);
    // The scene is empty, so a hub found after the load must have been carried over from before.
    eng::SceneManager::Register("kit_next", [](eng::Scene&) {});
    eng::SceneManager::LoadScene("kit_next");
    eng::SceneManager::ProcessPendingLoad();
    Frames(2);
    EXPECT_EQ(Hub(), hub);
    // Still one launch after two bootstrap calls and a scene load: neither counts as a new start.
    EXPECT_EQ(hub->dataManager()->GetPlayerLaunchCount(), 1);
    // The shipped configuration: every id empty, no logs, no sample.
    EXPECT_EQ(hub->zqConfig()->activeLogs, 0u);
    EXPECT_FALSE(hub->zqConfig()->ABDebugLog);
    EXPECT_TRUE(hub->zqConfig()->AndroidRewarded.empty());
    EXPECT_EQ(hub->zqConfig()->InterstitialInterval, 20.f);
    EXPECT_EQ(hub->abTestingManager()->GetPlayerSample(), "");
    EXPECT_EQ(hub->requestManager()->StartedCount(), 0);
}

TEST_F(KitContentTest, TheVersionLineNamesBothVersionsAndTheStoredSample) {
    // Stored before the kit starts, so the version line finds it and adds it in brackets.
    eng::PlayerPrefs::SetString("ZQ_PLAYER_SAMPLE1", "1-control");
    content::BootstrapKit();
    EXPECT_EQ(Panel()->tVersion()->text(), "v1.4  sdk2.9.1 (1-control)");
    eng::Engine::Reset();
    // Pointing at a file that does not exist yet gives a start with no stored sample, and the
    // bracketed part disappears.
    eng::PlayerPrefs::SetFilePath(dir.Path() / "other.json");
    content::BootstrapKit();
    EXPECT_EQ(Panel()->tVersion()->text(), "v1.4  sdk2.9.1");
}

TEST_F(KitContentTest, ThePanelShowsTranslatedTextsAndHidesTheLanguageButtonWithOneLanguage) {
    content::BootstrapKit();
    Frame();
    Panel()->Show();
    EXPECT_TRUE(Panel()->IsShown());
    std::vector<std::string> texts;
    // Passing true includes inactive children, so the texts are collected whether or not their
    // objects are switched on.
    for (eng::Text* t : Panel()->content()->GetComponentsInChildren<eng::Text>(true))
        texts.push_back(t->text());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Settings"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Privacy"), texts.end());
    EXPECT_FALSE(Panel()->bLang()->gameObject()->activeSelf());
    EXPECT_FALSE(Panel()->panelBts()->activeSelf());
    Panel()->bClose()->InvokeClick();
    EXPECT_FALSE(Panel()->IsShown());
}

// Goes through the gallery's own preparation instead of BootstrapKit, so it also shows that the
// entry starts the kit by itself.
TEST_F(KitContentTest, TheGalleryEntryShowsThePanelStartedWithOnlyItsRealButtons) {
    content::UIGallery::RegisterKitEntries();
    ASSERT_TRUE(content::UIGallery::Prepare(dir.Path().string(), "kit_settings"));
    Frames(5);
    ASSERT_NE(Hub(), nullptr);
    EXPECT_TRUE(Panel()->IsShown());
    EXPECT_TRUE(Panel()->HasStarted());
    EXPECT_FALSE(Panel()->panelBts()->activeInHierarchy());
    EXPECT_FALSE(Panel()->bLang()->gameObject()->activeInHierarchy());
    // Taps reach the version line through the pointer, not only through the button's own call.
    EXPECT_TRUE(Panel()->tVersion()->raycastTarget());
#ifdef CAFE_TEST_BUILD
    EXPECT_EQ(Panel()->debugWindow()->entries().size(), 2u);
#endif
}

#ifdef CAFE_TEST_BUILD
TEST_F(KitContentTest, TwoTapsCloseTogetherOpenTheDebugWindow) {
    struct Case {
        int framesApart;
        int taps;
        bool opens;
    };
    // At 60 frames a second, 15 frames are 0.25 s and open the window, while 21 frames are 0.35 s
    // and do not, so the limit lies between them. The last case shows that a third quick tap does
    // not close it again.
    for (Case c : {Case{15, 2, true}, Case{21, 2, false}, Case{12, 3, true}}) {
        SCOPED_TRACE(c.framesApart);
        // A fresh kit for each case keeps the taps and the open window of the previous one from
        // counting.
        Restart();
        kit::SettingsDebugWindow* w = Panel()->debugWindow();
        ASSERT_NE(w, nullptr);
        for (int i = 0; i < c.taps; ++i) {
            if (i) Frames(c.framesApart);
            Tap();
        }
        EXPECT_EQ(w->IsOpen(), c.opens);
    }
}

TEST_F(KitContentTest, TheAccessCodeIsItsOwnSettingAndIsRememberedAfterARestart) {
    content::BootstrapKit();
    Frame();
    kit::SettingsDebugWindow* w = Panel()->debugWindow();
    w->Open();
    EXPECT_TRUE(w->pwdPopup());
    w->SetPwdInput("wrong");
    w->PwdOk();
    EXPECT_TRUE(w->pwdInputRed());
    EXPECT_FALSE(w->cheatsWindow());
    // Editing the input clears the red mark at once, before OK is pressed again.
    w->SetPwdInput("open-sesame");
    EXPECT_FALSE(w->pwdInputRed());
    w->PwdOk();
    EXPECT_TRUE(w->cheatsWindow());
    // The preferences are written out before the restart, because the new start has just the file
    // to learn from that the code was accepted.
    ASSERT_TRUE(eng::PlayerPrefs::Save());
    Restart();
    w = Panel()->debugWindow();
    w->Open();
    EXPECT_FALSE(w->pwdPopup());
    EXPECT_TRUE(w->cheatsWindow());
    // An empty code unlocks nothing, whatever is typed.
    WriteServiceSettings(dir.Path(), R"({"ads": {"network": "none"}, "kit": {"gameZqId": "k", "debugAccessCode": ""}})");
    // Drops the remembered unlock as well; otherwise the window would open without asking for the
    // code.
    eng::PlayerPrefs::DeleteAll();
    Restart();
    w = Panel()->debugWindow();
    w->Open();
    // Neither leaving the input blank nor typing the configured game id may be accepted.
    for (const char* typed : {"", "k"}) {
        w->SetPwdInput(typed);
        w->PwdOk();
        EXPECT_TRUE(w->pwdInputRed()) << typed;
    }
}

TEST_F(KitContentTest, ChoosingASampleWipesThePreferencesStoresTheSampleAndQuits) {
    content::BootstrapKit();
    // Changed after the start, yet the chooser lists these samples, with "control" put in front
    // and the spaces around B kept for display.
    Hub()->zqConfig()->ABSamples = {"A", " B "};
    Frame();
    kit::SettingsDebugWindow* w = Panel()->debugWindow();
    ASSERT_TRUE(w->abChooserWired());
    EXPECT_EQ(w->abOptions(), (std::vector<std::string>{"control", "A", " B "}));
    eng::PlayerPrefs::SetInt("SOMETHING_ELSE", 3);
    w->ChooseAB();
    EXPECT_TRUE(w->abInputWindow());
    // Index 2 counts "control" as 0, so it picks " B ". The stored value is trimmed and prefixed,
    // giving "1-B".
    w->SetAbSelected(2);
    w->AbOk();
    // The wipe covers unrelated keys and the kit's own launch count. The sample must be stored
    // after it, or it would be lost too.
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("SOMETHING_ELSE"));
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("ZQ_PLAYER_LAUNCH_COUNT1"));
    EXPECT_EQ(eng::PlayerPrefs::GetString("ZQ_PLAYER_SAMPLE1"), "1-B");
    EXPECT_TRUE(eng::Application::quitRequested());
}

TEST_F(KitContentTest, ValueEntriesTakeInvariantNumbersAndKeepTheInputOpenOnAnythingElse) {
    content::BootstrapKit();
    Frame();
    kit::SettingsDebugWindow* w = Panel()->debugWindow();
    ASSERT_EQ(w->entries().size(), 2u);
    EXPECT_EQ(w->entries()[0].title, "Change Interstitial Delay");
    EXPECT_EQ(w->entries()[1].title, "Change Timescale");
    w->ClickEntry(0);
    // The input opens filled with the current value, here the configured interval of 20.
    EXPECT_EQ(w->customInput(), "20");
    w->SetCustomInput("5");
    w->InputOk();
    EXPECT_EQ(Hub()->adsManager()->GetInterstitialDelay(), 5.f);
    struct Case {
        const char* text;
        bool taken;
        float scale;
    };
    // Accepted numbers are limited to 0 to 100, so 1e9 gives 100 and -3 gives 0, and surrounding
    // spaces are ignored. The order matters: the refused texts expect 2 because " 2 " was the last
    // value taken. A decimal comma is refused.
    for (Case c : {Case{"0.5", true, 0.5f}, Case{"1e9", true, 100.f}, Case{"-3", true, 0.f}, Case{" 2 ", true, 2.f},
                   Case{"nan", false, 2.f}, Case{"abc", false, 2.f}, Case{"0,5", false, 2.f}, Case{"", false, 2.f}}) {
        SCOPED_TRACE(c.text);
        w->ClickEntry(1);
        w->SetCustomInput(c.text);
        w->InputOk();
        // A refused text leaves the window open and marked; the next ClickEntry starts the entry
        // again.
        EXPECT_EQ(w->customInputWindow(), !c.taken);
        EXPECT_EQ(w->customInputMarked(), !c.taken);
        EXPECT_EQ(eng::Time::timeScale(), c.scale);
    }
}

TEST_F(KitContentTest, OneHeadlessFrameOfTheWindowClicksItsOkButton) {
    content::BootstrapKit();
    Frame();
    kit::SettingsDebugWindow* w = Panel()->debugWindow();
    w->Open();
    w->SetPwdInput("open-sesame");
    eng::ImGuiBridge& bridge = eng::ImGuiBridge::Instance();
    // The pointer is parked outside the window for one frame, so the window is drawn and the OK
    // button's position known without a click.
    bridge.SetTestPointer(-100, -100, false);
    Frame();
    kit::SettingsDebugDrawer::Point ok;
    ASSERT_TRUE(kit::SettingsDebugDrawer::ButtonCentre("OK##pwd", ok));
    // Hover, press and release each get a frame of their own, because ImGui reports a button click
    // on release, after seeing the press on the same button.
    bridge.SetTestPointer(ok.x, ok.y, false);
    Frame();
    bridge.SetTestPointer(ok.x, ok.y, true);
    Frame();
    bridge.SetTestPointer(ok.x, ok.y, false);
    Frame();
    // The bridge is a singleton, so the simulated pointer is removed before later tests use it.
    bridge.ClearTestPointer();
    EXPECT_TRUE(w->cheatsWindow());
    EXPECT_NE(bridge.DrawData(), nullptr);
}
#endif

}  // namespace
}  // namespace cafe::test
