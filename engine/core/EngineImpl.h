#pragma once
// Engine internals shared by the core's source files. Not for game code.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace eng {

struct RoutineState;

enum HookBit : uint8_t {
    kHookUpdate = 1,
    kHookLate = 2,
    kHookFixed = 4,
    kHookFocus = 8,
    kHookPause = 16,
    kHookQuit = 32,
};

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(uint64_t id);
    void StopAll(Component* owner);
    bool IsRunning(uint64_t id) const;
    void RunFramePass();
    void RunEndOfFramePass();
    void Clear();

    RoutineState* Find(uint64_t id) const;
    void Resume(RoutineState* s);
    bool inEndOfFramePass = false;

private:
    void Finish(RoutineState* s, bool killed);
    void Compact();
    std::vector<std::unique_ptr<RoutineState>> _list;
    std::unordered_map<uint64_t, RoutineState*> _byId;
    uint64_t _nextId = 0;
    int _passDepth = 0;
};

struct Engine::Impl {
    // Objects: the store owns every live game object; scenes list their roots.
    std::vector<std::unique_ptr<GameObject>> store;
    std::vector<std::unique_ptr<Object>> graveyard;

    // A per-frame pass's components in creation order. Only active and enabled ones stay: the end
    // of the frame drops the others, and enabling puts one back in its place, so a pass walks the
    // live components rather than every pooled one.
    struct PassList {
        std::vector<Component*> items;
        size_t cursor = 0, end = 0;  // the walk under way: the next index and the stop
        bool walking = false;
        // Entries that may have gone off since the list was last tidied (an upper bound).
        size_t stale = 0;
        // Back in creation order, unless it is there already. Mid-walk it is visited this pass
        // only if the walk has not passed its place, as when it never left.
        void Insert(Component* c);
    };
    PassList updateList, lateList, fixedList;
    // Calls `call` on each started, active and enabled component of `list` still hooked to `hook`.
    static void Walk(PassList& list, uint8_t hook, void (Component::*call)());
    std::vector<Component*> noticeList;
    uint64_t creationCounter = 0;
    std::vector<HandleId> startQueue;
    struct DelayedDestroy {
        HandleId id;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys;

    // Build scopes.
    int buildDepth = 0;
    std::vector<HandleId> builtObjects;

    // Scenes: [0] is the persistent scene.
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* activeScene = nullptr;
    std::string pendingLoad;
    bool hasPendingLoad = false;
    std::vector<std::function<void(Scene&)>> sceneLoadedListeners;

    // Hooks.
    struct Hook {
        int order;
        uint64_t id;
        std::function<void()> fn;
    };
    std::map<Phase, std::vector<Hook>> hooks;
    uint64_t nextHookId = 0;
    bool startupHooksRan = false;

    // Time.
    double deltaTime = 0, unscaledDeltaTime = 0;
    double time = 0, unscaledTime = 0, realtime = 0;
    double fixedAccumulator = 0;
    int64_t frameCount = 0;
    float timeScale = 1.f;
    bool inFixedStep = false;
    int targetFrameRate = 60;
    int qualityLevel = 1;
    bool quitRequested = false;
    bool quitting = false;
    int screenWidth = 1920, screenHeight = 1080;
    bool neverSleep = false;

    RoutineScheduler routines;

    Scene* EnsureActiveScene();
    void AddRoot(GameObject* go, Scene* scene);
    void RemoveRoot(GameObject* go);
    void FreeGraveyard();
    // Drops destroyed components from the pass lists before their memory goes, and the
    // components that are off once they make up a fair share of a list.
    void CompactLists();
    std::vector<Component*> destroyedComponents;  // since the lists were last tidied
    size_t noticeStale = 0;

    static void ForEachLoadedObject(const std::function<bool(GameObject*)>& fn, bool includeInactive);
    static void RegisterComponent(GameObject* go, Component* c, uint8_t hookMask);
    static void AwakeAndEnable(Component* c);
    static void EnableComponent(Component* c);
    static void DisableComponent(Component* c);
    static void ActivateSubtree(GameObject* go);
    static void DeactivateSubtree(GameObject* go);
    static void NoteCreated(GameObject* go);
    static void RunPendingBuild();
    static GameObject* CreateObjectWithTransform(std::string name, Transform* parent, std::unique_ptr<Transform> t);
};

namespace detail {
Engine::Impl& Impl();
// Activation changes of a subtree, with callbacks.
void ActivateSubtree(GameObject* go);
void DeactivateSubtree(GameObject* go);
void AwakeAndEnable(Component* c);
void EnableComponent(Component* c);
void DisableComponent(Component* c);
void RunPendingBuild();
void NoteCreated(GameObject* go);
}  // namespace detail

}  // namespace eng
