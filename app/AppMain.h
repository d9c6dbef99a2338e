#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace cafe::app {

struct Options {
    bool headless = false;
    int64_t frames = 0;
    std::string dataDir;
    std::optional<uint32_t> seed;
    std::string screenshot;
    std::string inputScript;
    bool demo = false;
    std::string demoName;  // empty: the rendering demo; "player": the player preview
};

int Run(const Options& options);

}  // namespace cafe::app
