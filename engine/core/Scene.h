#pragma once
// Scenes: named builders that populate a scene, single-mode loads at the end of the frame, and
// the persistent scene whose objects survive every load.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;
class Component;

class Scene {
public:
    const std::string& name() const { return _name; }
    const std::vector<GameObject*>& rootObjects() const { return _roots; }
    bool isLoaded() const { return _loaded; }
    bool isPersistent() const { return _persistent; }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend class Engine;
    std::string _name;
    std::vector<GameObject*> _roots;
    bool _loaded = false;
    bool _persistent = false;
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    static void Register(std::string name, SceneBuilder builder);
    static bool Exists(std::string_view name);
    // Replaces every open scene except the persistent objects, at the end of the current frame.
    static bool LoadScene(std::string_view name);
    // Runs a requested load now (tests and the frame driver's last step).
    static void ProcessPendingLoad();
    static bool HasPendingLoad();
    static bool UnloadScene(std::string_view name);
    static Scene* GetActiveScene();
    static Scene* GetSceneByName(std::string_view name);
    static Scene* PersistentScene();
    static std::vector<Scene*> LoadedScenes();  // persistent first, then load order
    // Moves the object's root to the persistent scene.
    static void DontDestroyOnLoad(GameObject* go);
    // Called after a scene finished loading (its creation and enable callbacks done).
    static void AddSceneLoadedListener(std::function<void(Scene&)> fn);
};

// First component of type T among the loaded scenes, persistent objects first; active objects
// and enabled components only unless includeInactive.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

}  // namespace eng

#include "engine/core/GameObject.h"

namespace eng {
namespace detail {
void ForEachLoadedObject(const std::function<bool(GameObject*)>& fn, bool includeInactive);
}
template <class T>
T* FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    detail::ForEachLoadedObject(
        [&](GameObject* go) {
            for (T* c : go->GetComponents<T>()) {
                if constexpr (std::is_base_of_v<Component, T>) {
                    if (!includeInactive && !c->enabled()) continue;
                }
                found = c;
                return false;
            }
            return true;
        },
        includeInactive);
    return found;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    detail::ForEachLoadedObject(
        [&](GameObject* go) {
            for (T* c : go->GetComponents<T>()) {
                if constexpr (std::is_base_of_v<Component, T>) {
                    if (!includeInactive && !c->enabled()) continue;
                }
                out.push_back(c);
            }
            return true;
        },
        includeInactive);
    return out;
}
}  // namespace eng
