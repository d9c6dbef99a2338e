#pragma once
// A small scene that exercises the core until the game's own scenes exist.
namespace cafe::app {
inline constexpr const char* kDemoSceneName = "scene_demo";
void RegisterDemoScene();
}  // namespace cafe::app
