// Renderer benchmarks: the CPU side (draw order of 2,000 mesh renderers, UI batching of a full
// screen) always; with a window, whole frames of the demo scene under whatever GL is there
// (Mesa's software renderer under Xvfb in CI).
#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderDemoScene.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Shader.h"
#include "engine/render/UIBatcher.h"
#include "engine/render/UISource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#if CAFE_WINDOWED
#include "engine/render/windowed/GlRenderer.h"
#include "engine/render/windowed/WindowedBackend.h"
#endif

namespace {

// A screen full of widgets: a grid of 240 images (a third of them filled) and 60 labels.
void BuildFullScreenUi() {
    // The root and the cells are created with a RectTransform in place of the plain transform,
    // which the static_cast below depends on.
    auto* canvasGo = eng::GameObject::CreateWith<eng::RectTransform>("Canvas");
    canvasGo->AddComponent<eng::Canvas>();
    canvasGo->AddComponent<eng::CanvasScaler>();
    for (int i = 0; i < 300; ++i) {
        auto* go = eng::GameObject::CreateWith<eng::RectTransform>("Cell", canvasGo->transform());
        auto* rt = static_cast<eng::RectTransform*>(go->transform());
        // With both anchors and the pivot at (0, 0), the anchored position is the offset of the
        // cell's own corner from the canvas corner, and the size delta is the cell's full size.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        // 20 columns by 15 rows. The last cell, i = 299, starts at (1824, 1008) and ends at (1914,
        // 1074), so the grid fits in 1920 by 1080 with gaps of 6.
        rt->SetAnchoredPosition({float(i % 20) * 96.f, float(i / 20) * 72.f});
        rt->SetSizeDelta({90, 66});
        if (i % 5 == 4) {
            auto* t = go->AddComponent<eng::Text>();
            t->SetText("Latte $3.20");
            t->SetFontSize(22);
        } else {
            auto* img = go->AddComponent<eng::Image>();
            // Red climbs with the index to about 0.8 at the last cell, so it stays in range and no
            // two images share a colour.
            img->SetColor({0.2f + 0.002f * float(i), 0.5f, 0.8f, 0.8f});
            // Of the 100 multiples of 3, 20 are labels (9, 24, 39 and so on), which leaves 80
            // filled images among the 240.
            if (i % 3 == 0) {
                img->SetType(eng::Image::Type::Filled);
                img->SetFillMethod(eng::FillMethod::Radial360);
                img->SetFillAmount(0.7f);
            }
        }
    }
}

void BM_RenderQueue2000(benchmark::State& state) {
    eng::Engine::Reset();
    eng::Material* m = eng::Material::Create(eng::Shader::Default(), "m");
    for (int i = 0; i < 2000; ++i) {
        auto* go = eng::PrimitiveMesh::CreatePrimitive(eng::PrimitiveType::Cube, "c", nullptr, m);
        // Integer division stacks the cubes without repeats: 50 along x, 4 up, then 10 layers in
        // depth from z = 10 to 19. Cube 1999 sits at (24, 3, 19).
        go->transform()->SetPosition({float(i % 50) - 25.f, float(i / 50 % 4), 10.f + float(i / 200)});
    }
    eng::RenderQueue::View v;
    // Left-handed view with clip depth from -1 to 1. At the nearest layer, about 15 ahead of the
    // eye, it reaches some 15.5 to each side, so the outer cubes at x = -25 lie outside it.
    v.viewProjection = glm::perspectiveLH_NO(glm::radians(60.f), 16.f / 9.f, 0.3f, 1000.f) *
                       glm::lookAtLH(eng::Vector3{0, 2, -5}, eng::Vector3{0, 0, 10}, eng::Vector3{0, 1, 0});
    // Kept outside the loop, so the builds share one vector and its storage.
    std::vector<eng::RenderItem> items;
    for (auto _ : state) {
        eng::RenderQueue::Build(v, items);
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["items"] = double(items.size());
    eng::Engine::Shutdown();
}
BENCHMARK(BM_RenderQueue2000)->Unit(benchmark::kMicrosecond);

void BM_UiCollectAndBatchFullScreen(benchmark::State& state) {
    eng::Engine::Reset();
    BuildFullScreenUi();
    // One step before the timing gives the new canvas and widgets their first frame. The loop does
    // not step the engine, so every iteration gathers the same unchanged screen.
    eng::Engine::Instance().Step(1.0 / 60.0);
    eng::DrawList list;
    eng::UIBatcher batcher;
    for (auto _ : state) {
        // The list is the link between the two halves: the canvases fill it, then the batcher
        // turns it into vertices and batches. Both are timed together.
        eng::UISource::CollectCanvases(list);
        batcher.Build(list);
        benchmark::DoNotOptimize(batcher.vertices().data());
    }
    state.counters["vertices"] = double(batcher.vertices().size());
    state.counters["batches"] = double(batcher.batches().size());
    eng::Engine::Shutdown();
}
BENCHMARK(BM_UiCollectAndBatchFullScreen)->Unit(benchmark::kMicrosecond);

#if CAFE_WINDOWED
// One whole frame: engine step, world with 2,000 extra mesh renderers, the full UI, swap; at
// quality level range(0) (0: no shadows, 0.75 scale; 1: shadows; 2: shadows and 4x MSAA).
void BM_WindowedDemoFrame(benchmark::State& state) {
    eng::Engine::Reset();
    // Chosen before the backend is created, so the window and renderer start at this level.
    eng::Application::SetQualityLevel(int(state.range(0)));
    eng::WindowedBackend::Options o;
    o.fixedStep = true;
    // Without this the swap could wait for the display, and the result would show its refresh rate
    // instead of the frame's cost.
    o.vsync = false;
    std::string error;
    auto backend = eng::WindowedBackend::Create(o, error);
    // Without a window the run is reported as skipped with the reason, and the engine, already
    // reset above, is still shut down before leaving.
    if (!backend) {
        state.SkipWithError(("no window: " + error).c_str());
        eng::Engine::Shutdown();
        return;
    }
    eng::render::BuildRenderDemo(2000);
    BuildFullScreenUi();
    backend->renderer().SetUiSource(eng::UISource::Collect);
    for (auto _ : state) {
        double dt = 0;
        // BeginFrame fills in dt, which the step then uses, so the three calls must stay in this
        // order.
        backend->BeginFrame(dt);
        eng::Engine::Instance().Step(dt);
        backend->EndFrame();
    }
    state.counters["draws"] = double(backend->renderer().stats().drawCalls);
    state.counters["uiVertices"] = double(backend->renderer().stats().uiVertices);
    // The counters above read the renderer through the backend, so they come first. The explicit
    // reset destroys the backend before the engine shuts down; left to the end of the function it
    // would go after.
    backend.reset();
    eng::Engine::Shutdown();
}
BENCHMARK(BM_WindowedDemoFrame)
    ->ArgName("quality")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);
#endif

}  // namespace

BENCHMARK_MAIN();
