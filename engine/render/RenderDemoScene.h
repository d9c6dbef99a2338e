#pragma once
// A scene that shows what the renderer and audio can do until the game's own scenes exist: a lit
// room of primitives with a moving object, a canvas with a button, a filled image and a label, and
// a particle burst with a sound on every click.
#include <string>

namespace eng::render {

inline constexpr const char* kRenderDemoSceneName = "RenderDemo";

// Registers the scene under kRenderDemoSceneName; load it with SceneManager::LoadScene.
void RegisterRenderDemoScene();
// Builds the scene's content into the active scene (benchmarks and tests call it directly).
// `extraRenderers` adds that many small boxes to stress the renderer.
void BuildRenderDemo(int extraRenderers = 0);

}  // namespace eng::render
