#include "app/AppMain.h"

#include <cstdlib>
#include <string>

#include "content/characters/CharacterContent.h"
#include "content/core/CoreContent.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/ParticlePhysics.h"
#include "engine/render/RenderDemoScene.h"
#if CAFE_WINDOWED
#include "engine/render/windowed/WindowedApp.h"
#endif

namespace cafe::app {
namespace {

#if CAFE_WINDOWED
constexpr bool kHasWindowBackend = true;
#else
constexpr bool kHasWindowBackend = false;
#endif

bool HasDisplay() {
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (d && *d) || (w && *w);
}

// A demo scene (the rendering demo or the player preview), or the game from its splash scene.
void PrepareRun(const std::string& dataDir, bool demo, const std::string& demoName) {
    eng::Engine::Instance().RunStartupHooks();
    eng::UsePhysicsForParticleCollisions();
    if (!demo) {
        content::PrepareGame(dataDir);
        return;
    }
    if (!dataDir.empty()) eng::DataFolder::SetPath(dataDir);
    if (demoName == "player") {
        content::RegisterCoreContent();
        eng::SceneManager::LoadScene(content::kScenePlayerPreview);
        eng::SceneManager::ProcessPendingLoad();
        return;
    }
    eng::render::RegisterRenderDemoScene();
    eng::SceneManager::LoadScene(eng::render::kRenderDemoSceneName);
    eng::SceneManager::ProcessPendingLoad();
}

}  // namespace

int Run(const Options& opt) {
    if (opt.frames < 0) {
        eng::Log::Error("--frames must not be negative");
        return 2;
    }
    const bool headless = opt.headless || !HasDisplay() || !kHasWindowBackend;
    if (headless && !opt.screenshot.empty()) {
        eng::Log::Error(std::string("--screenshot needs a window: ") +
                        (!kHasWindowBackend ? "this build has no window backend"
                         : opt.headless     ? "the run is headless"
                                            : "no display is set"));
        return 2;
    }
    if (opt.seed) eng::Random::InitState(*opt.seed);
    const int64_t frames = opt.frames;
    PrepareRun(opt.dataDir, opt.demo, opt.demoName);
    if (!opt.inputScript.empty()) {
        std::string error;
        if (!eng::ScriptedInput::PlayFile(opt.inputScript, &error)) {
            eng::Log::Error("cannot play the input script: " + error);
            eng::Engine::Shutdown();
            return 2;
        }
    }
#if CAFE_WINDOWED
    if (!headless) {
        eng::WindowedOptions w;
        w.frames = frames;
        w.screenshotPath = opt.screenshot;
        const int rc = eng::RunWindowed(w);
        if (rc != 2) {
            eng::Engine::Shutdown();
            return rc;
        }
        if (!opt.screenshot.empty()) {
            eng::Log::Error("--screenshot needs a window, and none could be shown");
            eng::Engine::Shutdown();
            return 2;
        }
        eng::Log::Warning("running headless instead");
    }
#else
    if (!opt.headless) eng::Log::Info("this build has no window backend; running headless");
#endif
    eng::HeadlessBackend backend;
    eng::FrameDriver::Run(backend, frames);
    eng::Engine::Shutdown();
    return 0;
}

}  // namespace cafe::app
