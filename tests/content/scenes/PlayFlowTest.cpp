/*
 * Boots the game from the splash scene into play and then calls ControllerGame directly to end,
 * retry and leave a level. The fixture registers the real content first and then puts a recording
 * settings dialog in its place, so tests can read what the controller asked for and run the
 * callbacks it handed over. Money is watched in the saved items and, in one test, through a
 * substitute account. Success and failure count only while the state is Playing, so a test that
 * ends a level twice has to restore the state and the UI mode in between.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/core/CoreContent.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/device/PlayerPrefs.h"
#include "game/core/flow/ControllerGame.h"
#include "game/core/flow/GameState.h"
#include "game/core/flow/IVQUISettingDialog.h"
#include "game/core/flow/VQSceneManager.h"
#include "game/core/hub/Managers.h"
#include "game/core/links/IVQMoneyAccount.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

// Gives a template-made object its pool type, which the settings template below needs for its fake
// dialog.
template <>
struct eng::Designer<struct PlayFlowTag> {
    static void Stamp(cafe::VQObjectPoolItemBase& item, cafe::VQObjectPoolItemType type) {
        item._objectItemType = type;
    }
};

namespace cafe {
namespace {

// A settings dialog that records what the controller asks of it.
class FakeSettingDialog : public VQObjectPoolItemBase, public IVQUISettingDialog {
public:
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override {}
    // Doing nothing here means the dialog never goes away by itself, and the test decides when it
    // has closed by running the exit callback.
    void DestroySelf(float, float) override {}
    // The callback is kept and not run, so a test can press Home whenever it likes.
    void SetOnButtonClickHome(std::function<void()> action) override { home = std::move(action); }
    void SetModeMain() override { calls.push_back("SetModeMain"); }
    void ShowUI(bool bShow, bool withEffect, std::function<void()> onExit) override {
        // The two digits are the show flag and the effect flag, so "ShowUI:11" means shown with
        // its effect.
        calls.push_back(std::string("ShowUI:") + (bShow ? "1" : "0") + (withEffect ? "1" : "0"));
        exit = std::move(onExit);
    }
    std::function<void()> home, exit;
    std::vector<std::string> calls;
};

// An account that notes what it is asked and adds nothing, put in place for one test.
class NotingMoneyAccount : public IVQMoneyAccount {
public:
    // The previous account is read before this one takes its place, as initialisers run ahead of
    // the body. The destructor puts it back, also when a failed assertion leaves the test early.
    NotingMoneyAccount() : _previous(Current()) { SetCurrent(this); }
    ~NotingMoneyAccount() override { SetCurrent(_previous); }
    bool AddMoney(float amount, bool broadcast) override {
        asked.emplace_back(amount, broadcast);
        // Reporting success lets the controller carry on as if the money had been booked.
        return true;
    }
    std::vector<std::pair<float, bool>> asked;

private:
    IVQMoneyAccount* _previous;
};

class PlayFlowTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // State and file paths are set before any content or scene is loaded, so the boot reads
        // and writes only in the temporary folder.
        GameState::ResetAll();
        ArchivePaths::SetRoot(dir.Path().string());
        eng::PlayerPrefs::SetFilePath(dir.Path() / eng::PlayerPrefs::kFileName);
        content::RegisterCoreContent();
        // After the content, so the recording stand-in replaces the real settings screen.
        const std::string settingPath = ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfUISetting);
        eng::Templates::Register(settingPath, [](eng::Transform* parent) {
            auto* go = eng::GameObject::Create("VQPfUISetting", parent);
            eng::Designer<PlayFlowTag>::Stamp(*go->AddComponent<FakeSettingDialog>(),
                                              VQObjectPoolItemType::VQPfUISetting);
            return go;
        });
        VQSceneManager::LoadSplash();
        eng::SceneManager::ProcessPendingLoad();
        // The limit keeps a boot that never reaches play from hanging the run. In that case game
        // can stay null, which is why each test checks it first.
        for (int i = 0; i < 600 && ActiveScene() != "scene_play"; ++i)
            Frame();
        Frames(5);
        game = eng::FindObjectOfType<ControllerGame>();
    }
    static std::string ActiveScene() {
        auto* s = eng::SceneManager::GetActiveScene();
        return s ? s->name() : std::string();
    }
    ArchiveItems& Items() { return Managers::Instance()->Archive()->Items(); }
    test::TempDir dir;
    ControllerGame* game = nullptr;
};

TEST_F(PlayFlowTest, SettingsDialogOpensOnceAndItsHomeComesBackToTheCafe) {
    ASSERT_NE(game, nullptr);
    game->OnButtonSettingFromPlay();
    // The second call comes while the dialog is open and must not create another one.
    game->OnButtonSettingFromPlay();
    auto dialogs = eng::FindObjectsOfType<FakeSettingDialog>();
    ASSERT_EQ(dialogs.size(), 1u);
    FakeSettingDialog* dialog = dialogs[0];
    EXPECT_EQ(dialog->calls, (std::vector<std::string>{"SetModeMain", "ShowUI:11"}));
    EXPECT_TRUE(game->SettingDialogOpen());
    // Running the callback is what tells the controller that the dialog has closed.
    dialog->exit();
    EXPECT_FALSE(game->SettingDialogOpen());

    // Home goes to the dormant menu scene, which hands the player straight back.
    ASSERT_TRUE(dialog->home);
    dialog->home();
    Frame();
    EXPECT_EQ(ActiveScene(), "scene_main");
    Frames(3);
    EXPECT_EQ(ActiveScene(), "scene_play");
}

TEST_F(PlayFlowTest, TemplateSuccessPaysItsBonusOnceAndGemsGrowWithTheLevel) {
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(GameState::gameState(), GameState::State::Playing);
    // Money and gems are compared with their values at the start, so the test doesn't depend on
    // what a new save holds.
    const float money = Items().Money();
    const int gems = Items().Gem();
    GameState::CurrentVirtualLevelIndex = 0;
    EXPECT_TRUE(game->ProcessSuccess(game->CurrentLevel()));
    // The level has already ended, so the repeat is refused and pays nothing. At virtual level 0
    // the gems are 2 + 0.1 x 0 = 2.
    EXPECT_FALSE(game->ProcessSuccess(game->CurrentLevel()));
    EXPECT_FLOAT_EQ(Items().Money(), money + 10.f);
    EXPECT_EQ(Items().Gem(), gems + 2);
    EXPECT_FLOAT_EQ(GameState::GameResult.TotalBonusMoney, 10.f);
    EXPECT_EQ(game->UI()->GetCurrentUIMode(), ControllerUI::UIMode::PlayResultSuccess);

    // At virtual level 20: 2 + 0.1 x 20 = 4 gems.
    GameState::SetGameState(GameState::State::Playing);
    // State and UI mode are put back by hand, since a success is accepted only during play.
    game->UI()->SetUIMode(ControllerUI::UIMode::Playing);
    GameState::CurrentVirtualLevelIndex = 20;
    EXPECT_TRUE(game->ProcessSuccess(game->CurrentLevel()));
    // The gems add up over both successes: 2 from the first and 4 from the second.
    EXPECT_EQ(Items().Gem(), gems + 2 + 4);
}

TEST_F(PlayFlowTest, TemplateFailCountsTheFailAndShowsTheFailMenu) {
    ASSERT_NE(game, nullptr);
    auto& status = Managers::Instance()->Archive()->Status();
    GameState::CurrentVirtualLevelIndex = 0;
    const float money = Items().Money();
    game->ProcessFail(game->CurrentLevel());
    game->ProcessFail(game->CurrentLevel());  // ignored once the level has ended
    // The count is read under 1 although the virtual level index is 0, and the ignored second fail
    // leaves it at one.
    EXPECT_EQ(status.GetLevelFailCount(1), 1);
    EXPECT_FLOAT_EQ(Items().Money(), money);
    EXPECT_EQ(GameState::gameState(), GameState::State::GameOver);
    EXPECT_EQ(game->UI()->GetCurrentUIMode(), ControllerUI::UIMode::PlayResultFail);
}

TEST_F(PlayFlowTest, TemplateResultsMoveMoneyOnlyThroughTheCafesMoneyAccount) {
    ASSERT_NE(game, nullptr);
    // From here on the controller's payments reach this object. Since it books nothing, a change
    // in the saved money could only come from a direct write.
    NotingMoneyAccount account;
    const float money = Items().Money();
    GameState::CurrentVirtualLevelIndex = 0;
    EXPECT_TRUE(game->ProcessSuccess(game->CurrentLevel()));
    EXPECT_FLOAT_EQ(Items().Money(), money) << "the bonus went past the account";
    // The result screen counts the bonus up itself, so the account sends no notice.
    EXPECT_EQ(account.asked, (std::vector<std::pair<float, bool>>{{10.f, false}}));

    GameState::SetGameState(GameState::State::Playing);
    game->UI()->SetUIMode(ControllerUI::UIMode::Playing);
    // The success's entry is removed so that the list below holds only what the fail asks for.
    account.asked.clear();
    game->ProcessFail(game->CurrentLevel());
    EXPECT_FLOAT_EQ(Items().Money(), money);
    // A fail goes through the account as well, with an amount of zero and no broadcast.
    EXPECT_EQ(account.asked, (std::vector<std::pair<float, bool>>{{0.f, false}}));
}

TEST_F(PlayFlowTest, RetryPreparesAFreshLevelAndStartsItAgain) {
    ASSERT_NE(game, nullptr);
    // The reference turns false once its object is destroyed, which a plain pointer couldn't show.
    eng::Ref<VQLevelMapBase> first(game->CurrentLevel());
    game->ProcessFail(game->CurrentLevel());
    game->OnButtonRetry();
    // The old level must be gone and a new one in place as soon as the retry returns. Only the
    // return to Playing is given a few frames.
    EXPECT_FALSE(first);
    ASSERT_NE(game->CurrentLevel(), nullptr);
    Frames(3);
    EXPECT_EQ(GameState::gameState(), GameState::State::Playing);
    EXPECT_EQ(game->UI()->GetCurrentUIMode(), ControllerUI::UIMode::Playing);
}

}  // namespace
}  // namespace cafe
