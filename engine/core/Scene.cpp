/*
 * Loads and unloads scenes in two steps: LoadScene only records a name, and ProcessPendingLoad
 * later tears down the open scenes and runs the registered builder. The scene list keeps the
 * persistent scene at index 0, so the teardown loops start at 1. Accessors that need that entry
 * call EnsureActiveScene first.
 */
#include "engine/core/Scene.h"

#include <map>

#include "engine/core/EngineImpl.h"
#include "engine/core/Templates.h"

namespace eng {
namespace {
std::map<std::string, SceneBuilder, std::less<>>& Builders() {
    static std::map<std::string, SceneBuilder, std::less<>> m;
    return m;
}
}  // namespace

void SceneManager::Register(std::string name, SceneBuilder builder) { Builders()[std::move(name)] = std::move(builder); }

bool SceneManager::Exists(std::string_view name) { return Builders().find(name) != Builders().end(); }

// A second request before the load runs replaces the first. An unknown name returns false and
// leaves an earlier request pending.
bool SceneManager::LoadScene(std::string_view name) {
    if (!Exists(name)) return false;
    auto& I = detail::Impl();
    I.pendingLoad = std::string(name);
    I.hasPendingLoad = true;
    return true;
}

bool SceneManager::HasPendingLoad() { return detail::Impl().hasPendingLoad; }

void SceneManager::ProcessPendingLoad() {
    auto& I = detail::Impl();
    if (!I.hasPendingLoad) return;
    // Cleared before any callback runs, so a LoadScene call from a hook, builder or listener stays
    // pending for the next pass. The name is copied because such a call overwrites pendingLoad.
    I.hasPendingLoad = false;
    const std::string name = I.pendingLoad;
    auto it = Builders().find(name);
    if (it == Builders().end()) return;
    I.EnsureActiveScene();
    for (auto& h : I.hooks[Phase::SceneUnloading])
        if (h.fn) h.fn();
    // Everything but the persistent scene goes.
    for (size_t i = 1; i < I.scenes.size(); ++i) {
        const auto roots = I.scenes[i]->_roots;
        for (GameObject* r : roots) Object::Destroy(r);
    }
    I.scenes.erase(I.scenes.begin() + 1, I.scenes.end());
    I.activeScene = nullptr;
    I.FreeGraveyard();

    auto scene = std::make_unique<Scene>();
    scene->_name = name;
    scene->_loaded = true;
    Scene* s = scene.get();
    I.scenes.push_back(std::move(scene));
    I.activeScene = s;
    const SceneBuilder builder = it->second;
    {
        // Closes before the listeners run, so creation callbacks held back by this scope come
        // first.
        BuildScope scope;
        builder(*s);
    }
    // Iterates a copy, since a listener may add another; the new one is first called on the next
    // load.
    const auto listeners = I.sceneLoadedListeners;
    for (auto& fn : listeners) fn(*s);
}

// The persistent scene is never matched, even by name. If the active scene goes, the last one in
// the list takes over; with only the persistent scene left, activeScene stays null.
bool SceneManager::UnloadScene(std::string_view name) {
    auto& I = detail::Impl();
    for (size_t i = 1; i < I.scenes.size(); ++i) {
        if (I.scenes[i]->_name != name) continue;
        Scene* s = I.scenes[i].get();
        const auto roots = s->_roots;
        for (GameObject* r : roots) Object::Destroy(r);
        if (I.activeScene == s) I.activeScene = nullptr;
        I.scenes.erase(I.scenes.begin() + long(i));
        if (!I.activeScene && I.scenes.size() > 1) I.activeScene = I.scenes.back().get();
        return true;
    }
    return false;
}

Scene* SceneManager::GetActiveScene() { return detail::Impl().EnsureActiveScene(); }

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& s : detail::Impl().scenes)
        if (s->_name == name) return s.get();
    return nullptr;
}

Scene* SceneManager::PersistentScene() {
    auto& I = detail::Impl();
    I.EnsureActiveScene();
    return I.scenes.front().get();
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    auto& I = detail::Impl();
    I.EnsureActiveScene();
    std::vector<Scene*> out;
    for (auto& s : I.scenes) out.push_back(s.get());
    return out;
}

// Moves the whole tree, because only roots are listed in a scene.
void SceneManager::DontDestroyOnLoad(GameObject* go) {
    if (!IsAlive(go)) return;
    auto& I = detail::Impl();
    GameObject* root = go->transform()->root()->gameObject();
    Scene* persistent = PersistentScene();
    if (root->scene() == persistent) return;
    I.RemoveRoot(root);
    I.AddRoot(root, persistent);
}

void SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> fn) {
    detail::Impl().sceneLoadedListeners.push_back(std::move(fn));
}

}  // namespace eng
