#pragma once
// Content of the core framework: placeholder templates for every pooled item type, the level
// object and the three start-up scenes. Call once before the first scene loads.
#include <filesystem>

namespace cafe::content {

void RegisterCoreContent();

// Points the save records and preferences at dataDir (empty: the default data folder), registers
// and checks the content, and loads "scene_splash"; the caller runs the frames.
void PrepareGame(const std::filesystem::path& dataDir);

// Headless start: points the save records and preferences at dataDir (empty: the default data
// folder), registers the content, loads "scene_splash" and runs `frames` frames. Returns the
// process exit code.
int BootGame(const std::filesystem::path& dataDir, int frames);

}  // namespace cafe::content
