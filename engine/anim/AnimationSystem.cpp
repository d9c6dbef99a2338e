/*
 * Advances the registered animators and clip players once in each late-systems pass. The first Add
 * creates the lists and the hook that runs them; a later Add does so again if the earlier context
 * is gone.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace eng {
namespace {

struct Lists {
    std::vector<Ref<Animator>> animators;
    std::vector<Ref<ClipPlayer>> players;
};
std::unique_ptr<Lists> g_lists;
std::weak_ptr<int> g_context;

void Run() {
    const float dt = Time::deltaTime();
    // Copies: callbacks may enable or disable others.
    auto animators = g_lists->animators;
    for (auto& a : animators) {
        if (Animator* p = a.Get(); p && p->isActiveAndEnabled()) p->Advance(dt);
    }
    // Copied only after the animators have run, so a player that registers during their pass is
    // advanced in this one too.
    auto players = g_lists->players;
    for (auto& c : players) {
        if (ClipPlayer* p = c.Get(); p && p->isActiveAndEnabled()) p->Advance(dt);
    }
}

Lists& Get() {
    if (!g_lists || g_context.expired()) {
        g_lists = std::make_unique<Lists>();
        auto token = std::make_shared<int>(0);
        g_context = token;
        // The hook holds the lasting reference to the token. When the engine drops the hook,
        // g_context expires, and Get knows that it must build new lists and hook in again.
        Engine::Instance().AddHook(Phase::LateSystems, 10, [token] {
            if (g_lists) Run();
        });
    }
    return *g_lists;
}

template <class T>
void Drop(std::vector<Ref<T>>& v, T* item) {
    // Entries whose object has gone are swept out along with the item.
    std::erase_if(v, [item](const Ref<T>& r) { return !r || r.Get() == item; });
}

}  // namespace

void AnimationSystem::Add(Animator* a) { Get().animators.emplace_back(a); }
void AnimationSystem::Remove(Animator* a) {
    // Get is avoided here because a removal must not create lists or add a hook.
    if (g_lists && !g_context.expired()) Drop(g_lists->animators, a);
}
void AnimationSystem::Add(ClipPlayer* p) { Get().players.emplace_back(p); }
void AnimationSystem::Remove(ClipPlayer* p) {
    if (g_lists && !g_context.expired()) Drop(g_lists->players, p);
}

}  // namespace eng
