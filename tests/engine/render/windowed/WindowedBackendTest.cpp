#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "ScopedEnv.h"
#include "engine/render/windowed/WindowedBackend.h"

namespace eng {
namespace {

TEST(WindowedBackend, ADisplayWithNoServerGivesNoWindowAndSaysWhy) {
    cafe::test::ScopedEnv env;
    // A display number no server listens on; SDL alone would fall back to an off-screen surface.
    env.Set("DISPLAY", ":9731").Set("WAYLAND_DISPLAY", nullptr).Set("SDL_VIDEODRIVER", nullptr);
    std::string error;
    auto backend = WindowedBackend::Create({}, error);
    EXPECT_EQ(backend, nullptr);
    EXPECT_NE(error.find("no display server answers"), std::string::npos) << error;
    EXPECT_NE(error.find(":9731"), std::string::npos) << error;
    SDL_Quit();
}

}  // namespace
}  // namespace eng
