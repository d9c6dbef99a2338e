// A whole save folder from arbitrary bytes (SaveFolderFormat.h), loaded by the game's own start:
// the hub's services, the splash and loading scenes, then the play scene's rebuild of the saved
// cafe and a frame of play after it. A value that loads but makes later work run away (a count
// that drives a loop) shows as a time-out; nothing may crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "content/core/CoreContent.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/io/FileUtil.h"
#include "engine/render/ParticlePhysics.h"
#include "fuzz/SaveFolderFormat.h"
#include "game/core/flow/GameState.h"
#include "game/core/flow/VQSceneManager.h"
#include "game/core/helpers/RandomGenerator.h"
#include "game/data/archive/SaveDamageNotice.h"
#include "game/director/main/VQTaskMyGameMain.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMaxFrames = 1500;
constexpr double kStep = 1.0 / 60.0;

const fs::path& Folder() {
    static const fs::path folder =
        fs::temp_directory_path() / ("cafe-fuzz-save-" + std::to_string(::getpid()));
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetMinLevel(eng::LogLevel::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::error_code ec;
    fs::remove_all(Folder(), ec);
    fs::create_directories(Folder(), ec);
    for (const auto& file : cafe::fuzz::Unpack(data, size))
        eng::FileUtil::WriteAllBytesAtomic(Folder() / file.name, file.bytes);

    eng::Engine::Reset();
    cafe::GameState::ResetAll();
    cafe::RandomGenerator::Instance();
    eng::Random::InitState(1);
    eng::Clock::SetUtcNow(eng::DateTime::FromParts(2026, 3, 2, 8, 0, 0));
    eng::PlayerPrefs::SetFilePath(Folder() / eng::PlayerPrefs::kFileName);
    eng::Engine::Instance().RunStartupHooks();
    eng::UsePhysicsForParticleCollisions();
    cafe::content::PrepareGame(Folder());
    int after = -1;
    for (int i = 0; i < kMaxFrames && after != 0; ++i) {
        eng::Engine::Instance().Step(kStep);
        if (after > 0) {
            --after;
            continue;
        }
        const auto* scene = eng::SceneManager::GetActiveScene();
        auto* director = eng::FindObjectOfType<cafe::VQTaskMyGameMain>();
        if (scene && scene->name() == cafe::VQSceneManager::scene_play && director && director->IsCafePrepared())
            after = 2;
    }
    eng::Engine::Shutdown();
    cafe::SaveDamageNotice::Take();
    return 0;
}
