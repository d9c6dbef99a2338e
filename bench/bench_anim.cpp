// Clip sampling as the characters' animators do it every frame: 50 bodies (25 characters' pivots
// and arms), each object carrying a handful of components like a character's pivot, sampling a
// walk-like clip (a bob and a sway) and an arm swing.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

class Part : public eng::Component {};
class OtherPart : public eng::Component {};

eng::AnimationClip WalkClip() {
    eng::AnimationClip clip;
    clip.loop = true;
    eng::AnimationCurve bob;
    for (int i = 0; i <= 4; ++i) bob.AddKey(0.2f * float(i), i % 2 ? 0.04f : 0.f);
    clip.SetCurve(eng::AnimatedProperty::PositionY, bob);
    eng::AnimationCurve sway;
    sway.AddKey(0.f, -3.f);
    sway.AddKey(0.4f, 3.f);
    sway.AddKey(0.8f, -3.f);
    clip.SetCurve(eng::AnimatedProperty::EulerZ, sway);
    return clip;
}

void BM_SampleClips(benchmark::State& state) {
    eng::Engine::Reset();
    const eng::AnimationClip clip = WalkClip();
    std::vector<eng::GameObject*> bodies;
    for (int i = 0; i < 50; ++i) {
        auto* root = eng::GameObject::Create("Character");
        auto* pivot = eng::GameObject::Create("Pivot", root->transform());
        pivot->AddComponent<Part>();
        pivot->AddComponent<OtherPart>();
        pivot->AddComponent<Part>();
        pivot->AddComponent<OtherPart>();
        for (int p = 0; p < 8; ++p) eng::GameObject::Create("Part", pivot->transform());
        bodies.push_back(pivot);
    }
    float t = 0;
    for (auto _ : state) {
        t += 1.f / 60.f;
        for (eng::GameObject* body : bodies) clip.SampleAnimation(body, t);
        for (eng::GameObject* body : bodies) benchmark::DoNotOptimize(body->transform()->localToWorldMatrix());
    }
    eng::Engine::Shutdown();
}
BENCHMARK(BM_SampleClips)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
