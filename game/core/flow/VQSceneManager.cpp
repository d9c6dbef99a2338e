/*
 * Switches scenes by name and records each requested scene in currentScene, which
 * IsCurrentScenePlay reads. Loading play or main resets the camera first, and loading main also
 * runs the installed stop hook. Unloading the loading scene leaves currentScene as it was.
 */
#include "game/core/flow/VQSceneManager.h"

#include <cctype>

#include "engine/core/Scene.h"
#include "game/core/flow/GameState.h"
#include "game/core/helpers/MyHelper.h"

namespace cafe {

namespace {
// The function-local static is built on first use, so a hook can be installed even during static
// initialisation of another file.
std::function<void()>& StopHook() {
    static std::function<void()> h;
    return h;
}
}  // namespace

void VQSceneManager::SetStopGameHook(std::function<void()> hook) {
    StopHook() = std::move(hook);
}

void VQSceneManager::LoadSplash() {
    eng::SceneManager::LoadScene(scene_splash);
    currentScene = scene_splash;
}

void VQSceneManager::LoadSplashLoading() {
    eng::SceneManager::LoadScene(scene_splash_loading);
    currentScene = scene_splash_loading;
}

void VQSceneManager::LoadPlay() {
    MyHelper::ResetCamera();
    GameState::NextSceneToLoad = scene_play;
    eng::SceneManager::LoadScene(scene_play);
    currentScene = scene_play;
}

void VQSceneManager::LoadMain() {
    MyHelper::ResetCamera();
    // Calling an empty std::function throws, hence the test. While the hook runs, currentScene
    // still holds the previous name.
    if (StopHook()) StopHook()();
    isNewLoadingSceneReady = true;
    eng::SceneManager::LoadScene(scene_main);
    currentScene = scene_main;
}

void VQSceneManager::UnloadLoading() {
    isNewLoadingSceneReady = true;
    eng::SceneManager::UnloadScene(scene_loading);
}

bool VQSceneManager::IsScenePlay(std::string_view sceneName) {
    if (sceneName.size() != scene_play.size()) return false;
    for (size_t i = 0; i < sceneName.size(); ++i) {
        // std::tolower is undefined for negative char values, so each character goes through
        // unsigned char.
        if (std::tolower((unsigned char)sceneName[i]) != std::tolower((unsigned char)scene_play[i]))
            return false;
    }
    return true;
}

bool VQSceneManager::IsCurrentScenePlay() {
    return !currentScene.empty() && currentScene == scene_play;
}

}  // namespace cafe
