#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace cafe::app {

// The program's exit codes (listed in the README).
inline constexpr int kExitOk = 0;          // the run ended as asked: quit, frame count, SIGTERM or SIGINT
inline constexpr int kExitNotSaved = 1;    // a headless run whose saves did not reach the disk
inline constexpr int kExitUsage = 2;       // a wrong command line, script or option for this run
inline constexpr int kExitFolderInUse = 3; // another run of the game holds the data folder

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
