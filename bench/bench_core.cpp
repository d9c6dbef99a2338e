// Cost of one frame of the engine core in a busy scene.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace {

class Spinner : public eng::Component {
public:
    float angle = 0;

protected:
    void Update() override { angle += eng::Time::deltaTime(); }
};

class Waiter : public eng::Component {
public:
    int steps = 0;
    eng::Routine Loop() {
        while (true) {
            co_await eng::WaitForSeconds{0.05f};
            ++steps;
        }
    }
};

void BM_CoreFrame(benchmark::State& state) {
    eng::Engine::Reset();
    for (int i = 0; i < 10000; ++i) eng::GameObject::Create("spin")->AddComponent<Spinner>();
    for (int i = 0; i < 1000; ++i) {
        auto* w = eng::GameObject::Create("wait")->AddComponent<Waiter>();
        w->StartRoutine(w->Loop());
    }
    for (int i = 0; i < 1000; ++i) {
        auto* t = eng::GameObject::Create("tween")->transform();
        eng::Tweens::LocalMove(t, {1, 2, 3}, 1.f).SetLoops(-1, eng::LoopType::Yoyo);
    }
    eng::Engine::Instance().Step(1.0 / 60.0);
    for (auto _ : state) eng::Engine::Instance().Step(1.0 / 60.0);
    eng::Engine::Shutdown();
}
BENCHMARK(BM_CoreFrame)->Unit(benchmark::kMillisecond);

// The same frame while pooled objects come and go: range(0) components are switched off and as
// many switched on again every frame, so the frame's end has lists to tidy.
void BM_CoreFrameWithToggles(benchmark::State& state) {
    eng::Engine::Reset();
    for (int i = 0; i < 10000; ++i) eng::GameObject::Create("spin")->AddComponent<Spinner>();
    std::vector<Spinner*> pooled;
    for (int i = 0; i < 200; ++i) pooled.push_back(eng::GameObject::Create("pooled")->AddComponent<Spinner>());
    const int toggles = int(state.range(0));
    eng::Engine::Instance().Step(1.0 / 60.0);
    size_t next = 0;
    for (auto _ : state) {
        for (int i = 0; i < toggles; ++i) {
            pooled[next % pooled.size()]->gameObject()->SetActive(false);
            pooled[(next + pooled.size() / 2) % pooled.size()]->gameObject()->SetActive(true);
            ++next;
        }
        eng::Engine::Instance().Step(1.0 / 60.0);
    }
    eng::Engine::Shutdown();
}
BENCHMARK(BM_CoreFrameWithToggles)->ArgName("toggles")->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

// 25 characters shaped like the game's (a root, a pivot with 16 body parts and points, two
// shoulders with an arm, a hand and hand slots): per frame the navigation sets each root's
// position and rotation, a clip sets the pivot's position, rotation and scale and one arm's
// rotation, then the frame reads every part's world matrix as the renderer does.
void BM_CharacterPoseSets(benchmark::State& state) {
    eng::Engine::Reset();
    struct Body {
        eng::Transform* root;
        eng::Transform* pivot;
        eng::Transform* arm;
    };
    std::vector<Body> bodies;
    std::vector<eng::Transform*> parts;
    for (int b = 0; b < 25; ++b) {
        auto* root = eng::GameObject::Create("Character")->transform();
        auto* pivot = eng::GameObject::Create("Pivot", root)->transform();
        for (int i = 0; i < 16; ++i) parts.push_back(eng::GameObject::Create("Part", pivot)->transform());
        eng::Transform* arm = nullptr;
        for (int side = 0; side < 2; ++side) {
            auto* shoulder = eng::GameObject::Create("Shoulder", pivot)->transform();
            for (int i = 0; i < 6; ++i) parts.push_back(eng::GameObject::Create("ArmPart", shoulder)->transform());
            arm = shoulder;
        }
        bodies.push_back({root, pivot, arm});
    }
    float t = 0;
    for (auto _ : state) {
        t += 1.f / 60.f;
        for (size_t i = 0; i < bodies.size(); ++i) {
            const Body& b = bodies[i];
            b.root->SetPosition({float(i) + t, 0, t});
            b.root->SetRotation(eng::Math::Euler({0, t * 10.f, 0}));
            b.pivot->SetLocalPosition({0, 0.02f * std::sin(t * 8.f), 0});
            b.pivot->SetLocalEulerAngles({0, 0, 3.f * std::sin(t * 4.f)});
            b.pivot->SetLocalScale({1, 1, 1});
            b.arm->SetLocalEulerAngles({20.f * std::sin(t * 3.f), 0, 0});
        }
        for (eng::Transform* p : parts) benchmark::DoNotOptimize(p->localToWorldMatrix());
    }
    state.counters["transforms"] = double(parts.size() + bodies.size() * 4);
    eng::Engine::Shutdown();
}
BENCHMARK(BM_CharacterPoseSets)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
