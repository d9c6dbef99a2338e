#include "app/AppMain.h"

#include <cstdlib>
#include <iostream>

#include "content/CoreContent.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace cafe::app {

static bool HasDisplay() {
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (d && *d) || (w && *w);
}

int Run(const Options& opt) {
    if (opt.seed) eng::Random::InitState(*opt.seed);
    const bool headless = opt.headless || !HasDisplay();
    if (!headless) eng::Log::Info("this build has no window backend yet; running headless");
    const int frames = opt.frames > 0 ? int(opt.frames) : 0;
    return content::BootGame(opt.dataDir, frames);
}

}  // namespace cafe::app
