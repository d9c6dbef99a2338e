// Cost of one frame of the engine core in a busy scene.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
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

}  // namespace

BENCHMARK_MAIN();
