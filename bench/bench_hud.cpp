// One frame of the shown play HUD with its panels polling: the order panel counting down a
// pending delivery, the day clock, the skin-event button and the tip line, over a fixed UTC
// clock so that nothing on screen changes from frame to frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "content/ui/UIContent.h"
#include "content/ui/hud/HudTemplates.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIFactory.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/data/archive/types/VQDataTypeOrderInfo.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataInventoryItemInfoWrapper.h"
#include "game/ui/hud/VQPfUIMenuPlaying.h"
#include "tests/support/TestHub.h"

namespace {

using namespace cafe;

struct ShownHud {
    VQPfUIMenuPlaying* hud = nullptr;
    ShownHud() {
        eng::Engine::Reset();
        eng::Screen::SetSize(1920, 1080);
        eng::Clock::SetUtcNow(eng::DateTime::FromParts(2026, 3, 14, 9, 30, 0, 0, eng::DateTimeKind::Utc));
        const auto dir = std::filesystem::temp_directory_path() / "cafe-bench-hud";
        std::filesystem::create_directories(dir);
        ArchivePaths::SetRoot(dir.string());
        auto* data = eng::GameObject::Create("VQStaticData");
        data->AddComponent<VQStaticDataInventoryItemInfoWrapper>();
        data->AddComponent<VQStaticData>();
        Managers* services = test::BuildTestHub();
        eng::UIFactory::EnsureEventSystem();
        eng::Canvas* canvas = eng::UIFactory::CreateCanvas("Canvas");
        content::RegisterUIContent();
        hud = content::BuildPlayHud(canvas->transform());
        auto order = std::make_shared<VQDataTypeOrderInfo>();
        order->OrderID = 1;
        order->DeliveryBaseTime = eng::Clock::UtcNow();
        order->DeliveryDuration = 65;
        if (ArchiveCityDataWrapper* cafe = services->Archive()->CurrentCityData())
            cafe->Order().AddNewOrder(order, false);
        hud->ShowAllUI(true);
        hud->GameTip_SetCurrentTip(VQGameTipType::VQTipType::OpenTheCafe);
        hud->SpecialSkinEvent_ShowButton(true);
        hud->SpecialSkinEvent_SetEventStartTime(eng::Clock::UtcNow(), 8100);
        // Past the order panel's first second, so it polls every tenth of a second from here on.
        for (int i = 0; i < 90; ++i)
            eng::Engine::Instance().Step(1.0 / 60.0);
        if (!hud->UICurrentOrder()->IsShown()) throw std::runtime_error("the order panel did not come in");
    }
};

ShownHud& TheHud() {
    static ShownHud s;
    return s;
}

void BM_HudFrame(benchmark::State& state) {
    TheHud();
    const uint64_t before = eng::LayoutRebuilder::rebuildCount();
    for (auto _ : state)
        eng::Engine::Instance().Step(1.0 / 60.0);
    const uint64_t rebuilds = eng::LayoutRebuilder::rebuildCount() - before;
    state.counters["layout_rebuilds"] = double(rebuilds);
    if (rebuilds != 0) state.SkipWithError("a frame in which nothing changed rebuilt a layout");
}
BENCHMARK(BM_HudFrame);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The scene goes before the statics it refers to.
    eng::Engine::Shutdown();
    return 0;
}
