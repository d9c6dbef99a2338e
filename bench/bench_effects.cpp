// The keyframed transform animators as a busy scene runs them: 1,000 of them a frame (turning
// wheels and blades, pulsing frames, swinging and sliding props, blinking lamps), with the heap
// allocations they make while running counted (none are expected).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/hub/ObstacleRotationByOffset.h"
#include "game/effects/animators/ObstacleColorChange.h"
#include "game/effects/animators/ObstacleMoveBetweenTwoPoint.h"
#include "game/effects/animators/ObstacleMoveByOffset.h"
#include "game/effects/animators/ObstacleScaleByOffset.h"

namespace {

// Constant-initialized, so it is usable by allocations that run during other statics' start-up.
// Relaxed order is enough because only the total matters and no other data is published through
// it.
std::atomic<long long> gAllocations{0};

}  // namespace

// The counting allocator hands out malloc's memory, so its deletes free it; GCC sees a `new`
// pointer reach `free` once these are inlined and warns.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, so a request for 0 bytes asks for 1. Null then means only that
    // memory ran out, which operator new must report by throwing.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
// The size is not needed by free. Both forms are replaced together with operator new, so memory
// from malloc goes back to free whichever one a delete expression picks.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

// The tag type is first named here and selects this specialization. Its functions write the
// animators' keyframe fields directly, before the engine has stepped them.
template <>
struct eng::Designer<struct BenchAnimatorsTag> {
    static void Rotation(cafe::ObstacleRotationByOffset& r, bool pingPong) {
        r._rotationFrame = {{{0, 1440, 0}, 1, eng::AnimationCurve::Linear(0, 0, 1, 1)},
                            {{90, 0, 0}, 0.5f, eng::AnimationCurve::EaseInOut(0, 0, 1, 1)}};
        r._rotationFrameIsPingPongLoop = pingPong;
        r._autoStart = true;
    }
    static void Scale(cafe::ObstacleScaleByOffset& s) {
        s._frameOffset = {{eng::Vector3{0.1f}, 0.5f, eng::AnimationCurve::EaseInOut(0, 0, 1, 1)}};
    }
    static void Offsets(cafe::ObstacleMoveByOffset& m) {
        m._frameOffset = {{{0, 1, 0}, 0.7f, eng::AnimationCurve::EaseInOut(0, 0, 1, 1)},
                          {{1, 0, 0}, 0.3f, eng::AnimationCurve::EaseInOut(0, 0, 1, 1)}};
    }
    static void Points(cafe::ObstacleMoveBetweenTwoPoint& m) {
        // The second leg starts at (2, 0, 0), where the first ends, so the path is continuous and
        // turns a corner there.
        m._frame = {{{0, 0, 0}, {2, 0, 0}, 0.8f, eng::AnimationCurve::EaseInOut(0, 0, 1, 1)},
                    {{2, 0, 0}, {2, 0, 2}, 0.4f, eng::AnimationCurve::EaseInOut(0, 0, 1, 1)}};
    }
    static void Colour(cafe::ObstacleColorChange& c) {
        c._frame = {{eng::Color::Red(), eng::Color::Yellow(), 0.6f, eng::AnimationCurve::EaseInOut(0, 0, 1, 1)}};
    }
};

namespace {

using D = eng::Designer<BenchAnimatorsTag>;

// Builds the scene once, then times one engine step per iteration and reads the allocation counter
// on both sides of it.
void BM_TransformAnimators(benchmark::State& state) {
    eng::Engine::Reset();
    eng::Material* paint = eng::Material::Create("Cafe/ToonLit", "Lamp");
    {
        eng::BuildScope scope;
        for (int i = 0; i < 1000; ++i) {
            auto* go = eng::GameObject::Create("Animated");
            // Deals the five kinds out in turn, 200 of each.
            switch (i % 5) {
                // Rotators fall on multiples of 5, so the parity test splits them evenly: 0, 10
                // and 20 ping-pong, 5 and 15 do not, 100 of each.
                case 0: D::Rotation(*go->AddComponent<cafe::ObstacleRotationByOffset>(), i % 2 == 0); break;
                case 1: D::Scale(*go->AddComponent<cafe::ObstacleScaleByOffset>()); break;
                case 2: D::Offsets(*go->AddComponent<cafe::ObstacleMoveByOffset>()); break;
                case 3: D::Points(*go->AddComponent<cafe::ObstacleMoveBetweenTwoPoint>()); break;
                default:
                    // The renderer gets its material before the colour animator joins the object.
                    // All 200 lamps start from the one shared material.
                    go->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(paint);
                    D::Colour(*go->AddComponent<cafe::ObstacleColorChange>());
                    break;
            }
        }
    }
    // Warm up: first frames, the colour animators' own material copies.
    for (int i = 0; i < 10; ++i) eng::Engine::Instance().Step(1.0 / 60.0);
    long long allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        // The difference spans the step alone, so allocations made by the setup, the warm-up or
        // the benchmark library between frames stay out. The counter is global, so an allocation
        // on another thread during the step does count.
        const long long before = gAllocations.load(std::memory_order_relaxed);
        eng::Engine::Instance().Step(1.0 / 60.0);
        allocations += gAllocations.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    // The division is done in doubles so that a rare allocation still shows: 3 in 600 frames gives
    // 0.005, not 0. The test avoids dividing by zero when no frame ran.
    state.counters["allocations_per_frame"] = frames ? double(allocations) / double(frames) : 0.0;
    eng::Engine::Shutdown();
}
BENCHMARK(BM_TransformAnimators)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
