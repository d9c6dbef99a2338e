// Layout, hit testing and draw-list building of a screen of 500 widgets.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIRaycaster.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace eng;

// 10 panels in a vertical group, each a 10 x 5 grid of cells: a button image with a label.
// 500 cells, 1000 graphics, about 1100 rect transforms.
struct Screen500 {
    // The column that BM_LayoutRebuild500 passes to the forced rebuild; the panels hang under it,
    // so one call covers all ten grids.
    RectTransform* root = nullptr;
    Screen500() {
        Engine::Reset();
        Screen::SetSize(1920, 1080);
        UIFactory::EnsureEventSystem();
        Canvas* canvas = UIFactory::CreateCanvas("Bench");
        root = UIFactory::CreateRect("Column", canvas->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        root->gameObject()->AddComponent<VerticalLayoutGroup>()->SetSpacing(4);
        for (int p = 0; p < 10; ++p) {
            RectTransform* panel =
                UIFactory::CreateRect("Panel" + std::to_string(p), root, {0, 0}, {0, 0}, {0, 0}, {0, 0});
            auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
            // The sizes are chosen so that everything fits the 1920 x 1080 screen: ten columns
            // take 10 * 180 + 9 * 6 = 1854 across, a panel of five rows takes 5 * 18 + 4 * 2 = 98
            // down, and ten panels with gaps of 4 take 980 + 36 = 1016.
            grid->SetCellSize({180, 18});
            grid->SetSpacing({6, 2});
            grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
            grid->SetConstraintCount(10);
            for (int i = 0; i < 50; ++i) {
                const std::string n = std::to_string(i);
                std::string label = "Item ";
                label += n;
                UIFactory::CreateButton("B" + n, panel, label, {0, 0}, {180, 18});
            }
        }
        // One frame is run here so that the first-time work on the new objects falls outside the
        // timed loops.
        Engine::Instance().Step(1.0 / 60.0);
    }
};

// Built by whichever benchmark asks first and then shared, also when the library calls a benchmark
// again to settle its iteration count. The static is not built a second time after an engine
// reset, so a benchmark that resets the engine has to be registered after those that use this
// screen.
Screen500& TheScreen() {
    static Screen500 s;
    return s;
}

void BM_LayoutRebuild500(benchmark::State& state) {
    Screen500& s = TheScreen();
    for (auto _ : state) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(s.root);
        benchmark::ClobberMemory();
    }
    // Counts 500 items an iteration, so the reported rate is in cells per second, not rebuilds per
    // second.
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_LayoutRebuild500);

void BM_HitTest500(benchmark::State& state) {
    // Called only so that the screen exists before timing starts; the raycast takes no reference
    // to it.
    TheScreen();
    std::vector<RaycastResult> hits;
    hits.reserve(16);
    float x = 0;
    for (auto _ : state) {
        // Moves the pointer on each time so that successive tests hit different cells. x runs 37,
        // 74 and so on to 1887 and 1924, then starts again at 0; y follows it within 340 to 739,
        // for example x = 444 gives 540 + 44 - 200 = 384.
        x = x > 1900 ? 0 : x + 37.f;
        UIRaycaster::RaycastAll({x, 540.f + (int(x) % 400) - 200.f}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_HitTest500);

void BM_DrawList500(benchmark::State& state) {
    TheScreen();
    for (auto _ : state) {
        // Bound by reference, so no copy of the list is added to the measured time.
        const DrawList& dl = UISystem::BuildDrawList();
        benchmark::DoNotOptimize(dl.canvases.data());
    }
}
BENCHMARK(BM_DrawList500);

// Nothing is changed between the steps, so this is the standing cost of a screen that is merely
// shown.
void BM_IdleFrame500(benchmark::State& state) {
    TheScreen();
    for (auto _ : state)
        Engine::Instance().Step(1.0 / 60.0);
}
BENCHMARK(BM_IdleFrame500);

// A shown list (a 400 x 500 view of 40 rows 60 tall, each an image and a label) that nobody
// scrolls: one engine step. Runs last, as it starts an engine of its own.
void BM_ShownListIdleFrame(benchmark::State& state) {
    Engine::Reset();
    Screen::SetSize(1920, 1080);
    UIFactory::EnsureEventSystem();
    Canvas* canvas = UIFactory::CreateCanvas("Bench");
    ScrollRect* scroll = UIFactory::CreateScrollView("List", canvas->transform(), {0, 0}, {400, 500});
    RectTransform* row = UIFactory::CreateRect("Row", scroll->transform(), {0, 1}, {1, 1}, {0, 0}, {0, 60});
    row->gameObject()->AddComponent<Image>();
    UIFactory::CreateText("Label", row, "Row", 24, {0, 0}, {300, 40});
    // Switched off once it is complete, so the template does not show as a row of its own.
    row->gameObject()->SetActive(false);
    auto* list = scroll->gameObject()->AddComponent<RecyclingListView>();
    list->AddRowTemplate(row->gameObject());
    list->SetSpacing(4);
    // The name asked for is the one the template object was created with; the two have to stay the
    // same.
    list->Initialize(40, [](RecyclingListView& v, int) { return v.NewRow("Row"); });
    Engine::Instance().Step(1.0 / 60.0);
    for (auto _ : state)
        Engine::Instance().Step(1.0 / 60.0);
    // Rows start every 60 + 4 = 64 units, so at the top of the list rows 0 to 7 reach into the 500
    // tall view. The counter shows whether the list keeps to about that many or holds far more of
    // the 40. It is read before the shutdown, while the list still exists.
    state.counters["shown_rows"] = list->shownRowCount();
    Engine::Shutdown();
}
BENCHMARK(BM_ShownListIdleFrame);

}  // namespace

BENCHMARK_MAIN();
