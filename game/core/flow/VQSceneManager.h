#pragma once
// Scene names and single-scene switching between the splash, loading, play and main scenes.
#include <functional>
#include <string>
#include <string_view>

namespace cafe {

class VQSceneManager {
public:
    static inline std::string scene_splash = "scene_splash";
    static inline std::string scene_splash_loading = "scene_splash_loading";
    static inline std::string scene_loading = "scene_loading";
    static inline std::string scene_main = "scene_main";
    static inline std::string scene_play = "scene_play";
    static inline std::string currentScene = "scene_splash";
    static inline bool isNewLoadingSceneReady = true;

    static void LoadSplash();
    static void LoadSplashLoading();
    static void LoadPlay();
    static void LoadMain();
    static void UnloadLoading();
    static bool IsScenePlay(std::string_view sceneName);
    static bool IsCurrentScenePlay();
    static bool IsNewSceneReady() { return isNewLoadingSceneReady; }
    static void SetNewLoadingSceneReady(bool v) { isNewLoadingSceneReady = v; }

    // Set by the cafe world, which the main-menu load stops.
    static void SetStopGameHook(std::function<void()> hook);
};

}  // namespace cafe
