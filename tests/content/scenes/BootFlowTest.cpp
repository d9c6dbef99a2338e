#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "content/core/CoreContent.h"
#include "engine/core/Scene.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/flow/ControllerGame.h"
#include "game/core/flow/ControllerSplashLoading.h"
#include "game/core/flow/GameState.h"
#include "game/core/flow/VQSceneManager.h"
#include "game/core/hub/Managers.h"
#include "game/core/util/VQPfUIProgressBarEx.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/world/objects/VQPfContainerBox.h"
#include "game/world/objects/VQPfContainerSpace.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace cafe {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::pair<std::string, fs::file_time_type>> Snapshot(const fs::path& dir) {
    std::map<std::string, std::pair<std::string, fs::file_time_type>> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        // Saved files only: the analytics folder holds an event log that every start adds to.
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        out[e.path().filename().string()] = {bytes, fs::last_write_time(e.path())};
    }
    return out;
}

class BootFlowTest : public eng::test::EngineTest {
protected:
    void Start() {
        GameState::ResetAll();
        ArchivePaths::SetRoot(dir.Path().string());
        eng::PlayerPrefs::SetFilePath(dir.Path() / eng::PlayerPrefs::kFileName);
        content::RegisterCoreContent();
        VQSceneManager::LoadSplash();
        eng::SceneManager::ProcessPendingLoad();
    }
    std::string ActiveScene() const {
        auto* s = eng::SceneManager::GetActiveScene();
        return s ? s->name() : std::string();
    }
    test::TempDir dir;
};

TEST_F(BootFlowTest, SplashThenLoadingThenPlayWithFirstStartFiles) {
    Start();
    EXPECT_EQ(ActiveScene(), "scene_splash");
    int splashFrames = 0;
    while (ActiveScene() == "scene_splash" && splashFrames < 300) {
        Frame();
        ++splashFrames;
    }
    // Two seconds of logos at 60 frames per second.
    EXPECT_GE(splashFrames, 119);
    EXPECT_LE(splashFrames, 122);
    EXPECT_EQ(ActiveScene(), "scene_splash_loading");
    int loadingFrames = 0;
    while (ActiveScene() == "scene_splash_loading" && loadingFrames < 600) {
        Frame();
        ++loadingFrames;
    }
    // The 1.5 s minimum outlasts the 49 objects made one per frame.
    EXPECT_GE(loadingFrames, 90);
    EXPECT_LE(loadingFrames, 93);
    EXPECT_EQ(ActiveScene(), "scene_play");
    Frames(10);
    auto* pool = Managers::Instance()->ObjectPool();
    // The first day's free box holds some of the twelve pre-made beans.
    size_t beansInBoxes = 0;
    for (VQPfContainerBox* box : eng::FindObjectsOfType<VQPfContainerBox>()) {
        if (box->ContainerSpace()) beansInBoxes += size_t(box->ContainerSpace()->GetCurrentOccupyCount());
    }
    EXPECT_EQ(pool->IdleCount(VQObjectPoolItemType::VQPfInventoryItemIngredientCoffeeBean) + beansInBoxes, 12u);
    EXPECT_EQ(pool->IdleCount(VQObjectPoolItemType::VQPfUITutorialDirectionToTarget), 2u);
    EXPECT_EQ(pool->IdleCount(VQObjectPoolItemType::VQPfNPCCustomer6), 2u);
    auto* game = eng::FindObjectOfType<ControllerGame>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->CreationHookRan());
    ASSERT_NE(game->CurrentLevel(), nullptr);
    EXPECT_EQ(game->CurrentLevel()->LevelData->LevelDifficulty, DescriptorElement::VQLevelDifficulty::Normal);
    EXPECT_EQ(GameState::gameState(), GameState::State::Playing);
    EXPECT_EQ(game->UI()->GetCurrentUIMode(), ControllerUI::UIMode::Playing);
    for (const char* f : {"abadata_vl01", "abadata_vl02", "abadata_it", "abadata_op", "abadata_tt"}) {
        EXPECT_TRUE(fs::exists(dir.Path() / f)) << f;
    }
    EXPECT_EQ(Managers::Instance()->Level()->GetPathOfCurrentPlayingLevel(
                  LevelManager::VQVirtualLevelType::MainPlay),
              "Levels/Level1");
}

TEST_F(BootFlowTest, LogosFadeInAndTheLoadingBarFillsBeforePlay) {
    Start();
    auto image = [](const char* name) {
        eng::GameObject* go = eng::GameObject::Find(name);
        return go ? go->GetComponent<eng::Image>() : nullptr;
    };
    eng::Image* studio = image("StudioLogo");
    eng::Image* game = image("GameLogo");
    ASSERT_TRUE(studio && game);
    for (eng::Image* logo : {studio, game}) {
        ASSERT_NE(logo->sprite(), nullptr) << "the generated picture is shipped";
        EXPECT_FLOAT_EQ(logo->color().a, 0.f);
    }
    Frames(60);  // half of the 2 s splash: the studio is in, the game's logo on its way
    EXPECT_NEAR(studio->color().a, 1.f, 1e-4f);
    EXPECT_GT(game->color().a, 0.2f);
    EXPECT_LT(game->color().a, 0.8f);
    while (ActiveScene() == "scene_splash")
        Frame();

    eng::Image* loadingLogo = image("GameLogo");
    auto* slider = eng::FindObjectOfType<eng::Slider>();
    auto* bar = eng::FindObjectOfType<VQPfUIProgressBarEx>();
    auto* controller = eng::FindObjectOfType<ControllerSplashLoading>();
    ASSERT_TRUE(loadingLogo && slider && bar && controller);
    Frame();
    float lastSlider = slider->value();
    Frames(30);
    EXPECT_GT(slider->value(), lastSlider);  // rises with time and with objects
    EXPECT_GT(loadingLogo->color().a, 0.3f);
    EXPECT_LT(loadingLogo->color().a, 1.f);
    eng::Ref<eng::Slider> sliderRef(slider);
    float lastValue = 0;
    while (ActiveScene() == "scene_splash_loading") {
        lastValue = slider->value();
        EXPECT_LE(bar->DisplayedValue(), bar->GetValue());
        Frame();
    }
    EXPECT_FLOAT_EQ(lastValue, 1.f);
    EXPECT_FALSE(sliderRef);  // the loading scene is gone
}

TEST_F(BootFlowTest, SecondStartChangesNoFile) {
    Start();
    Frames(600);
    ASSERT_EQ(ActiveScene(), "scene_play");
    eng::Engine::Reset();  // quits: play time is saved once more here
    auto before = Snapshot(dir.Path());
    Start();
    // Start-up only: play time is saved every 5 s of play, and this is less.
    int frames = 0;
    while (ActiveScene() != "scene_play" && frames < 600) {
        Frame();
        ++frames;
    }
    Frames(10);
    ASSERT_EQ(ActiveScene(), "scene_play");
    ASSERT_LT(frames + 10, 300);
    auto after = Snapshot(dir.Path());
    ASSERT_EQ(before.size(), after.size());
    for (const auto& [name, state] : before) {
        ASSERT_TRUE(after.count(name)) << name;
        // The day start in the play scene stamps the map's last active time, and a first-run
        // intro card not yet closed counts itself again when shown; the level log notes the first
        // start of a level the second start enters.
        if (name.starts_with("abadata_maps_") || name == "abadata_tt" || name == "abadata_ll") continue;
        EXPECT_EQ(after[name].first, state.first) << name;
        EXPECT_EQ(after[name].second, state.second) << name;
    }
}

TEST_F(BootFlowTest, PreCreationListShrinksOnceAimTutorialShownTwice) {
    Start();
    auto total = [] {
        int n = 0;
        for (auto& [t, c] : ControllerSplashLoading::PreCreationList())
            n += c;
        return n;
    };
    EXPECT_EQ(total(), 49);
    auto& tutorial = Managers::Instance()->Archive()->Tutorial();
    tutorial.AddTutorialShowCountForTutorialID(2001, 2);
    EXPECT_EQ(total(), 47);
}

}  // namespace
}  // namespace cafe
