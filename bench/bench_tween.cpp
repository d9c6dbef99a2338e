// 1,000 float tweens with an ease and an endless yoyo, stepped one 60 Hz frame at a time: ours
// through the engine's tween update, and the same work done with tweeny, side by side.
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <array>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"

namespace {

constexpr int kTweens = 1000;
std::array<float, kTweens> g_values{};

// Durations spread a little so the legs do not all turn in the same frame.
float Seconds(int i) {
    return 0.5f + float(i % 100) * 0.005f;
}

void EngineTweens(benchmark::State& state) {
    eng::Engine::Reset();
    for (int i = 0; i < kTweens; ++i) {
        eng::Tweens::Float(nullptr, 0.f, 1.f, Seconds(i), [i](float v) { g_values[size_t(i)] = v; })
            .SetEase(eng::Ease::InOutQuad)
            .SetLoops(-1, eng::LoopType::Yoyo);
    }
    eng::Engine::Instance().Step(1.0 / 60.0);  // tweens count from the frame after their creation
    for (auto _ : state) {
        eng::Tweens::Update(1.f / 60.f, 1.f / 60.f);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
    eng::Engine::Shutdown();
}
BENCHMARK(EngineTweens);

void TweenyTweens(benchmark::State& state) {
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        // Microseconds, so a 60 Hz step is a whole number of them.
        auto t = tweeny::from(0.f).to(1.f).during(int(Seconds(i) * 1e6f)).via(tweeny::easing::quadraticInOut);
        t.onStep([i](tweeny::tween<float>& tw, float v) {
            g_values[size_t(i)] = v;
            // tweeny has no loops: turn at either end, as its own examples do.
            if (tw.progress() >= 1.f) {
                tw.backward();
            } else if (tw.progress() <= 0.f) {
                tw.forward();
            }
            return false;
        });
        tweens.push_back(std::move(t));
    }
    for (auto _ : state) {
        for (auto& t : tweens)
            t.step(int32_t(16667));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(TweenyTweens);

}  // namespace

BENCHMARK_MAIN();
