// Activation, enable and disable cascades, build scopes and the object store.
#include <algorithm>
#include <unordered_set>

#include "engine/core/EngineImpl.h"
#include "engine/core/Templates.h"

namespace eng {

// The first call on an empty engine makes two scenes: the persistent one at index 0, then
// "Untitled" as the active one. Scenes are held by unique_ptr, so activeScene stays valid when the
// vector grows.
Scene* Engine::Impl::EnsureActiveScene() {
    if (scenes.empty()) {
        auto p = std::make_unique<Scene>();
        p->_name = "DontDestroyOnLoad";
        p->_loaded = true;
        p->_persistent = true;
        scenes.push_back(std::move(p));
    }
    if (!activeScene) {
        auto s = std::make_unique<Scene>();
        s->_name = "Untitled";
        s->_loaded = true;
        activeScene = s.get();
        scenes.push_back(std::move(s));
    }
    return activeScene;
}

void Engine::Impl::AddRoot(GameObject* go, Scene* scene) {
    go->_scene = scene;
    scene->_roots.push_back(go);
}

// Does nothing to the lists for an object without a scene. The erase keeps the order of the
// remaining roots, which is the order ForEachLoadedObject visits them in.
void Engine::Impl::RemoveRoot(GameObject* go) {
    if (Scene* s = go->_scene) {
        auto& v = s->_roots;
        auto it = std::find(v.begin(), v.end(), go);
        if (it != v.end()) v.erase(it);
    }
    go->_scene = nullptr;
}

// Puts a component back at its place by creation order. The list must already be sorted that way,
// or the binary search misses both the place and an existing entry.
void Engine::Impl::PassList::Insert(Component* c) {
    auto at = std::lower_bound(items.begin(), items.end(), c, [](const Component* a, const Component* b) {
        return a->_creationOrder < b->_creationOrder;
    });
    // A component that was switched off may still be listed, because its entry stays until the
    // next sweep.
    if (at != items.end() && *at == c) return;
    const size_t p = size_t(at - items.begin());
    items.insert(at, c);
    if (!walking) return;
    // It existed when the walk began, so it belongs inside the walk's range; at or before the
    // component being called, it has been passed.
    if (p <= end) ++end;
    // Keeps the cursor on the component being called: with cursor 5 and an insert at 2, that
    // component moves to 6 and the cursor follows.
    if (p <= cursor) ++cursor;
}

// Removes destroyed and switched-off components from the lists. It reads the components
// themselves, so it must run before their memory is freed.
void Engine::Impl::CompactLists() {
    if (updateList.walking || lateList.walking || fixedList.walking) return;  // at the frame's end
    // A few destroyed components are taken out where they sit (the lists are in creation order);
    // many at once, a full pass is cheaper.
    constexpr size_t kFewDestroyed = 16;
    const bool manyDestroyed = destroyedComponents.size() > kFewDestroyed;
    auto byOrder = [](const Component* a, const Component* b) { return a->_creationOrder < b->_creationOrder; };
    auto removeDestroyed = [&](std::vector<Component*>& items) {
        for (Component* dead : destroyedComponents) {
            auto at = std::lower_bound(items.begin(), items.end(), dead, byOrder);
            if (at != items.end() && *at == dead) items.erase(at);
        }
    };
    // Components that are off cost the walks a skipped entry each; a list is swept once they
    // could be an eighth of it, so a frame that switches a few things off does not scan it all.
    auto prune = [&](PassList& list, uint8_t bit) {
        // With 3 stale entries, a list of 24 is swept (3 * 8 = 24) and a list of 25 is left for
        // later.
        if (manyDestroyed || (list.stale > 0 && list.stale * 8 >= list.items.size())) {
            std::erase_if(list.items, [bit](Component* c) {
                return c->IsDestroyed() || !(c->_hookMask & bit) || !c->_activeAndEnabled;
            });
            list.stale = 0;
        } else if (!destroyedComponents.empty()) {
            removeDestroyed(list.items);
        }
    };
    prune(updateList, kHookUpdate);
    prune(lateList, kHookLate);
    prune(fixedList, kHookFixed);
    if (manyDestroyed || (noticeStale > 0 && noticeStale * 8 >= noticeList.size())) {
        // Being switched off does not remove a component here; only destruction or having none of
        // the three notice hooks does.
        std::erase_if(noticeList, [](Component* c) {
            return c->IsDestroyed() || !(c->_hookMask & (kHookFocus | kHookPause | kHookQuit));
        });
        noticeStale = 0;
    } else if (!destroyedComponents.empty()) {
        removeDestroyed(noticeList);
    }
    destroyedComponents.clear();
}

// Call this when no list is being walked: CompactLists returns early during a walk, and the lists
// would keep pointers to freed components.
void Engine::Impl::FreeGraveyard() {
    CompactLists();
    // Freed objects may free more (a component owning a run-time asset), so loop.
    while (!graveyard.empty()) {
        // Objects destroyed by the previous round have left new entries to remove before they are
        // freed too.
        CompactLists();
        // Move the batch out first, since destructors may push onto graveyard while this one is
        // being cleared.
        auto dead = std::move(graveyard);
        graveyard.clear();
        dead.clear();
    }
}

void Engine::Impl::ForEachLoadedObject(const std::function<bool(GameObject*)>& fn, bool includeInactive) {
    auto& I = detail::Impl();
    for (auto& scene : I.scenes) {
        // The callback may create or destroy roots, so walk a copy of the list.
        const std::vector<GameObject*> roots = scene->_roots;
        for (GameObject* r : roots) {
            bool stop = false;
            r->transform()->Walk(
                [&](Transform* t) {
                    if (!fn(t->gameObject())) {
                        stop = true;
                        return WalkResult::Stop;
                    }
                    return WalkResult::Continue;
                },
                WalkOptions{.order = WalkOrder::PreOrder, .includeInactive = includeInactive});
            if (stop) return;
        }
    }
}

// The mask argument is ignored. The component enters all four lists, and CompactLists later drops
// it from those its own _hookMask does not ask for.
void Engine::Impl::RegisterComponent(GameObject* go, Component* c, uint8_t) {
    auto& I = detail::Impl();
    // The counter only grows, so appending keeps each list sorted as Insert and CompactLists need.
    c->_creationOrder = ++I.creationCounter;
    I.updateList.items.push_back(c);
    I.lateList.items.push_back(c);
    I.fixedList.items.push_back(c);
    I.noticeList.push_back(c);
    if (I.buildDepth > 0) {
        // Inside a build scope the callbacks wait until the outermost scope closes and
        // RunPendingBuild runs them.
        c->_awaitingAwake = true;
        return;
    }
    if (go->activeInHierarchy()) AwakeAndEnable(c);
}

// Runs Awake once in a component's life, even if it is disabled, then enables it if its own flag
// and its object allow.
void Engine::Impl::AwakeAndEnable(Component* c) {
    if (c->IsDestroyed()) return;
    if (!c->_awoken) {
        // Set before the call, so that Awake switching its own object off and on does not run it a
        // second time.
        c->_awoken = true;
        c->Awake();
    }
    // Check everything afresh: Awake may have destroyed or disabled the component, switched its
    // object off, or already caused it to be enabled.
    if (!c->IsDestroyed() && c->_enabled && !c->_activeAndEnabled && c->_gameObject->activeInHierarchy())
        EnableComponent(c);
}

void Engine::Impl::EnableComponent(Component* c) {
    c->_activeAndEnabled = true;
    Impl& I = detail::Impl();
    // A sweep may have removed the component while it was off, so put it back where its hooks need
    // it.
    if (c->_hookMask & kHookUpdate) I.updateList.Insert(c);
    if (c->_hookMask & kHookLate) I.lateList.Insert(c);
    if (c->_hookMask & kHookFixed) I.fixedList.Insert(c);
    // Switching off and on again before the start queue is handled must not queue it twice. The
    // queue holds a handle, not a pointer, as the component may be destroyed in the meantime.
    if (!c->_started && !c->_startQueued) {
        c->_startQueued = true;
        detail::Impl().startQueue.push_back(c->Handle());
    }
    c->OnEnable();
}

void Engine::Impl::DisableComponent(Component* c) {
    c->_activeAndEnabled = false;
    Impl& I = detail::Impl();
    // The entry stays in the list and is only counted, so disabling is cheap and does not disturb
    // a walk in progress.
    if (c->_hookMask & kHookUpdate) ++I.updateList.stale;
    if (c->_hookMask & kHookLate) ++I.lateList.stale;
    if (c->_hookMask & kHookFixed) ++I.fixedList.stale;
    c->StopAllRoutines();
    c->OnDisable();
}

// Collects in pre-order the objects whose hierarchy state changes along with go. A child whose own
// flag is off is left out with its whole subtree, since it is inactive before and after.
static void CollectBecoming(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* ch : go->transform()->children()) {
        GameObject* cg = ch->gameObject();
        if (cg->activeSelf() && !cg->IsDestroyed()) CollectBecoming(cg, out);
    }
}

void Engine::Impl::ActivateSubtree(GameObject* go) {
    std::vector<GameObject*> objs;
    CollectBecoming(go, objs);
    // Set all flags before any callback, so that an Awake looking at another object of the subtree
    // sees it active already.
    for (GameObject* o : objs) o->_activeInHierarchy = true;
    for (GameObject* o : objs) {
        // A callback of an earlier object may have destroyed this one or switched it off again.
        if (o->IsDestroyed() || !o->activeInHierarchy()) continue;
        std::vector<Component*> comps;
        // Components added by a callback are not in this copy; RegisterComponent handles them
        // itself.
        for (size_t i = 0; i < o->componentCount(); ++i) comps.push_back(o->componentAt(i));
        for (Component* c : comps) {
            if (c->IsDestroyed() || c->_awaitingAwake) continue;
            // Stop as soon as a callback switches this object off; the remaining components wait
            // for the next activation.
            if (!o->activeInHierarchy()) break;
            AwakeAndEnable(c);
        }
    }
}

void Engine::Impl::DeactivateSubtree(GameObject* go) {
    std::vector<GameObject*> objs;
    CollectBecoming(go, objs);
    for (GameObject* o : objs) o->_activeInHierarchy = false;
    for (GameObject* o : objs) {
        if (o->IsDestroyed()) continue;
        std::vector<Component*> comps;
        for (size_t i = 0; i < o->componentCount(); ++i) comps.push_back(o->componentAt(i));
        for (Component* c : comps) {
            if (c->IsDestroyed()) continue;
            if (c->_activeAndEnabled) {
                DisableComponent(c);
            } else {
                // A component that was not enabled may still have routines running, and these end
                // with the object.
                c->StopAllRoutines();
            }
        }
    }
}

void Engine::Impl::NoteCreated(GameObject* go) {
    auto& I = detail::Impl();
    if (I.buildDepth > 0) I.builtObjects.push_back(go->Handle());
}

void Engine::Impl::RunPendingBuild() {
    auto& I = detail::Impl();
    // Take the list away first, so that a build scope opened by a callback below collects into an
    // empty one.
    std::vector<HandleId> built = std::move(I.builtObjects);
    I.builtObjects.clear();
    std::unordered_set<const GameObject*> set;
    std::vector<GameObject*> objs;
    for (HandleId id : built) {
        // An object destroyed during the build no longer resolves from its handle and drops out
        // here.
        if (auto* go = static_cast<GameObject*>(ObjectTable::Resolve(id))) {
            set.insert(go);
            objs.push_back(go);
        }
    }
    // Clear every flag before the first callback, because ActivateSubtree skips waiting components
    // and a callback may activate another built object.
    for (GameObject* go : objs)
        for (size_t i = 0; i < go->componentCount(); ++i) go->componentAt(i)->_awaitingAwake = false;
    // Creation callbacks in pre-order from each built root, components in list order.
    for (GameObject* go : objs) {
        Transform* p = go->transform()->parent();
        // An object whose parent was also built is reached by the parent's walk. If P, its child
        // C, and Q under an older object were built, only P and Q start a walk.
        if (p && set.count(p->gameObject())) continue;
        if (go->IsDestroyed() || !go->activeInHierarchy()) continue;
        // Collect the order up front, since callbacks may change the hierarchy. Inactive objects
        // are left out and get Awake when they are first activated.
        std::vector<GameObject*> order;
        go->transform()->Walk(
            [&](Transform* t) {
                order.push_back(t->gameObject());
                return WalkResult::Continue;
            },
            WalkOptions{.order = WalkOrder::PreOrder, .includeInactive = false});
        for (GameObject* o : order) {
            if (o->IsDestroyed() || !o->activeInHierarchy()) continue;
            std::vector<Component*> comps;
            for (size_t i = 0; i < o->componentCount(); ++i) comps.push_back(o->componentAt(i));
            for (Component* c : comps) AwakeAndEnable(c);
        }
    }
}

namespace detail {

void ForEachLoadedObject(const std::function<bool(GameObject*)>& fn, bool includeInactive) {
    Engine::Impl::ForEachLoadedObject(fn, includeInactive);
}
void RegisterComponent(GameObject* go, Component* c, uint8_t m) { Engine::Impl::RegisterComponent(go, c, m); }
void AwakeAndEnable(Component* c) { Engine::Impl::AwakeAndEnable(c); }
void EnableComponent(Component* c) { Engine::Impl::EnableComponent(c); }
void DisableComponent(Component* c) { Engine::Impl::DisableComponent(c); }
void ActivateSubtree(GameObject* go) { Engine::Impl::ActivateSubtree(go); }
void DeactivateSubtree(GameObject* go) { Engine::Impl::DeactivateSubtree(go); }
void NoteCreated(GameObject* go) { Engine::Impl::NoteCreated(go); }
void RunPendingBuild() { Engine::Impl::RunPendingBuild(); }
}  // namespace detail

BuildScope::BuildScope() { ++detail::Impl().buildDepth; }
BuildScope::~BuildScope() {
    auto& I = detail::Impl();
    // Scopes nest, and only the outermost runs the callbacks. The depth is already 0 by then, so
    // objects those callbacks create get Awake at once.
    if (--I.buildDepth == 0) detail::RunPendingBuild();
}
bool BuildScope::IsOpen() { return detail::Impl().buildDepth > 0; }

}  // namespace eng
