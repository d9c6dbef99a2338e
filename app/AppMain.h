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
    // A screen-gallery entry to show instead of the game; "list" prints the entries.
    std::string gallery;
};

int Run(const Options& options);

}  // namespace cafe::app
