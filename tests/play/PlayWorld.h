#pragma once
// The real game run in this process, headless, from its splash scene into the cafe: a fixed frame
// step, a seeded random stream and a UTC clock that moves with the frames, so a run of the same
// frames on the same records does the same things. Shared by the play tests and the benchmarks.
#include <cstdint>
#include <filesystem>
#include <string>

namespace cafe {
class ArchiveCityDataWrapper;
class ArchiveItems;
class VQPfCharacterPlayer;
class VQTaskMyGameMain;
}  // namespace cafe

namespace cafe::test {

class PlayWorld {
public:
    static constexpr double kStep = 1.0 / 60.0;

    // Resets the engine (unless the caller already did, to open a window on it first), points the
    // records at `dataDir`, boots the game from its splash and runs until the director has rebuilt
    // the cafe; false when that never happens.
    // `services`: the service settings file's text (default: no ads).
    static bool Boot(const std::filesystem::path& dataDir, uint32_t seed, bool resetEngine = true,
                     const std::string& services = {});
    // Makes the running cafe a busy one and rebuilds it from its records: the task chain past its
    // teaching tasks, every staff member hired that the game can bring in, a full stock on every
    // plate, the drive-through and delivery services and the cafe open, the clock at opening.
    static bool PrepareBusyCafe();
    // Clears the world and loads the play scene again, as the game does between days (the day
    // itself stays), then waits for the rebuild.
    static bool ReloadCafe();

    // One frame (or `frames`), the UTC clock moved on by the same step.
    static void Step(int frames = 1);
    static int64_t FramesRun();

    static std::string ActiveScene();
    static VQTaskMyGameMain* Director();
    static VQPfCharacterPlayer* Player();
    static ArchiveCityDataWrapper* Cafe();
    static ArchiveItems* Items();
};

}  // namespace cafe::test
