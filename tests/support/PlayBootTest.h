#pragma once
// The real game booted headless from the splash into the play scene, with its save folder and
// player preferences in a temporary folder of the test's own.
#include <string>

#include "EngineFixture.h"
#include "ServiceFiles.h"
#include "TempDir.h"
#include "content/core/CoreContent.h"
#include "engine/core/Scene.h"
#include "engine/device/PlayerPrefs.h"
#include "game/core/flow/GameState.h"
#include "game/core/flow/VQSceneManager.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/archive/framework/ArchivePaths.h"

namespace cafe::test {

class PlayBootTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameState::ResetAll();
        ArchivePaths::SetRoot(dir.Path().string());
        WriteServices();
        eng::PlayerPrefs::SetFilePath(dir.Path() / eng::PlayerPrefs::kFileName);
        content::RegisterCoreContent();
        VQSceneManager::LoadSplash();
        eng::SceneManager::ProcessPendingLoad();
        WaitForPlay();
    }
    // The boot takes no ads; a test of the ad flow turns the test network on here.
    virtual void WriteServices() { WriteNoAdServices(dir.Path()); }
    // Steps until the play scene is up, then long enough for the director to build the cafe.
    virtual void WaitForPlay() {
        for (int i = 0; i < 600 && ActiveScene() != "scene_play"; ++i)
            Frame();
        Frames(30);
    }
    static std::string ActiveScene() {
        auto* s = eng::SceneManager::GetActiveScene();
        return s ? s->name() : std::string();
    }
    static ArchiveCityDataWrapper* Cafe() { return Managers::Instance()->Archive()->CurrentCityData(); }

    TempDir dir;
};

}  // namespace cafe::test
