#include "app/AppMain.h"

#include <cstdlib>
#include <iostream>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "app/DemoScene.h"

namespace cafe::app {

static bool HasDisplay() {
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (d && *d) || (w && *w);
}

int Run(const Options& opt) {
    if (!opt.dataDir.empty()) eng::DataFolder::SetPath(opt.dataDir);
    if (opt.seed) eng::Random::InitState(*opt.seed);
    eng::Engine& engine = eng::Engine::Instance();
    RegisterDemoScene();
    engine.RunStartupHooks();
    const bool headless = opt.headless || !HasDisplay();
    if (!headless) {
        eng::Log::Info("no window backend in this build; running headless");
    }
    eng::SceneManager::LoadScene(kDemoSceneName);
    eng::SceneManager::ProcessPendingLoad();
    eng::HeadlessBackend backend;
    const int64_t frames = eng::FrameDriver::Run(backend, opt.frames > 0 ? opt.frames : 600);
    std::cout << "ran " << frames << " frames\n";
    eng::Engine::Shutdown();
    return 0;
}

}  // namespace cafe::app
