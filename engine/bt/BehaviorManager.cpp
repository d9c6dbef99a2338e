#include "engine/bt/BehaviorManager.h"

#include <algorithm>

#include "engine/bt/BehaviorTree.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace eng::bt {
namespace {

BehaviorManager*& Storage() {
    static BehaviorManager* m = nullptr;
    return m;
}

}  // namespace

BehaviorManager& BehaviorManager::Instance() {
    BehaviorManager*& m = Storage();
    if (!m) m = new BehaviorManager();  // lives for the process; its hook lives per context
    m->EnsureHook();
    return *m;
}

bool BehaviorManager::HasInstance() {
    const BehaviorManager* m = Storage();
    return m && Engine::HasInstance() && !m->_hookToken.expired();
}

void BehaviorManager::EnsureHook() {
    if (!_hookToken.expired()) return;
    // The hooks of an earlier engine context died with it, and so did its trees.
    _trees.clear();
    auto token = std::make_shared<int>(0);
    _hookToken = token;
    Engine::Instance().AddHook(Phase::AfterUpdate, kHookOrder, [token] {
        (void)token;
        Instance().TickAll(Time::deltaTime(), Time::unscaledDeltaTime());
    });
}

void BehaviorManager::Restart(BehaviorTree* tree) {
    if (IsAlive(tree)) tree->RestartBehavior();
}

void BehaviorManager::Add(BehaviorTree* tree) {
    if (!IsAlive(tree)) return;
    for (const Ref<BehaviorTree>& r : _trees)
        if (r.Get() == tree) return;
    _trees.emplace_back(tree);
}

void BehaviorManager::TickAll(float dt, float unscaledDt) {
    if (!(dt > 0.f)) return;
    // Trees started during this pass wait for the next frame.
    const size_t n = _trees.size();
    for (size_t i = 0; i < n && i < _trees.size(); ++i) {
        BehaviorTree* t = _trees[i].Get();
        if (t) t->Tick(dt, unscaledDt);
    }
    std::erase_if(_trees, [](const Ref<BehaviorTree>& r) {
        BehaviorTree* t = r.Get();
        return !t || !t->HasInstance();
    });
}

int BehaviorManager::TreeCount() const {
    int n = 0;
    for (const Ref<BehaviorTree>& r : _trees)
        if (BehaviorTree* t = r.Get(); t && t->HasInstance()) ++n;
    return n;
}

}  // namespace eng::bt
