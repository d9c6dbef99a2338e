// The whole game headless on a busy cafe: one frame of all its logic (customers, cars, staff and
// riders at work on the real navigation mesh and physics), and a whole day from opening to closing.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "BusyCafe.h"
#include "PlayWorld.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/report/VQPfUICafeLevelUpgraded.h"
#include "support/PointerInput.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/RecordWriter.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/world/links/IVQPfNPCStaffBase.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/links/IVQNPCSpawnPoints.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerCustomer.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"
#include "game/world/managers/VQGameManagerDelivery.h"
#include "game/world/managers/VQGameManagerStaff.h"
#if CAFE_WINDOWED
#include <unordered_set>

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/UISource.h"
#include "engine/render/windowed/GlRenderer.h"
#include "engine/render/windowed/WindowedBackend.h"
#include "engine/ui/Canvas.h"
#include "game/characters/customer/VQPfNPCCustomer.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/ui/hud/VQPfUIMenuPlaying.h"
#include "game/world/desks/VQPfCashierDeskBase.h"
#include "game/world/mechanics/VQCustomerWaitLine.h"
#endif

namespace {

using cafe::test::PlayWorld;
using busy_cafe::CloseCafe;
using busy_cafe::FreshFolder;
using busy_cafe::kSeed;
using busy_cafe::Spawn;
using busy_cafe::World;

constexpr int kCustomers = 20;
constexpr int kCars = 5;
constexpr int kRiders = 3;

int StaffAtWork() {
    cafe::VQGameManager* world = World();
    cafe::VQGameManagerStaff* staff = world ? world->Staff() : nullptr;
    if (!staff) return 0;
    int n = 0;
    for (int t = 0; t < 500; ++t)
        n += staff->FindStaff(cafe::DescriptorElement::VQStaffType(t)) != nullptr;
    return n;
}

long PeakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The busy-cafe save with the whole roster on top: five baristas (three front desks, the
// drive-through and delivery desks), three bussers and two stock clerks.
bool HireEveryone() {
    using cafe::DescriptorElement;
    using Staff = DescriptorElement::VQStaffType;
    using Desk = cafe::VQInteractableType::VQType;
    cafe::ArchiveCityDataWrapper* cafe = PlayWorld::Cafe();
    if (!cafe) return false;
    const std::pair<Staff, Desk> baristas[] = {{Staff::Barista1, Desk::CashierDesk_FrontDesk1},
                                               {Staff::Barista2, Desk::CashierDesk_DriveThru1},
                                               {Staff::Barista3, Desk::CashierDesk_Delivery1},
                                               {Staff::Barista4, Desk::CashierDesk_FrontDesk2},
                                               {Staff::Barista5, Desk::CashierDesk_FrontDesk3}};
    for (const auto& [barista, desk] : baristas) {
        cafe->Staff().HireStaffPermanantly(barista, false);
        cafe->Staff().Barista_SetWorkingCashierDesk(barista, desk, false);
    }
    for (Staff s : {Staff::Busser1, Staff::Busser2, Staff::Busser3, Staff::StockClerk1, Staff::StockClerk2})
        cafe->Staff().HireStaffPermanantly(s, false);
    cafe->Staff().Save();
    return PlayWorld::ReloadCafe();
}

// Taps the OK button of a shown level-up screen; true when there was one.
bool TapAwayLevelUpScreen() {
    for (cafe::VQPfUICafeLevelUpgraded* screen : eng::FindObjectsOfType<cafe::VQPfUICafeLevelUpgraded>()) {
        cafe::VQPfUISimpleButton* ok = screen->IsShown() ? screen->ButtonOK() : nullptr;
        auto* rect = ok && ok->gameObject()->activeInHierarchy() ? eng::RectTransform::Of(ok->transform()) : nullptr;
        if (!rect) continue;
        const eng::Vector2 at = rect->LocalPointToScreenPoint(rect->rect().center());
        cafe::test::InjectTouch(eng::PointerPhase::Down, at, 3);
        PlayWorld::Step();
        cafe::test::InjectTouch(eng::PointerPhase::Up, at, 3);
        PlayWorld::Step(2);
        return true;
    }
    return false;
}

bool OpenBusyCafe(const std::string& name) {
    return busy_cafe::OpenBusyCafe(name) && HireEveryone();
}

void BM_BusyCafeFrame(benchmark::State& state) {
    if (!OpenBusyCafe("frame")) {
        state.SkipWithError("the cafe did not open");
        CloseCafe();
        return;
    }
    cafe::VQGameManagerCustomer* customers = World() ? World()->Customer() : nullptr;
    cafe::VQGameManagerDelivery* delivery = World() ? World()->DeliveryService() : nullptr;
    // Everyone set out and the staff at their places before measuring.
    for (int i = 0; i < 10 && customers; ++i) {
        Spawn::SpawnCustomers(*customers, kCustomers);
        Spawn::SpawnCars(*customers, kCars);
        if (delivery) Spawn::SpawnRiders(*delivery, kRiders);
        PlayWorld::Step(30);
    }
    // Whoever left is replaced between frames, so every frame holds the full crowd.
    auto someoneLeft = [&] {
        return (customers && (int(customers->AllCustomers().size()) < kCustomers ||
                              int(customers->AllCars().size()) < kCars)) ||
               (delivery && int(delivery->DeliveryManCount()) < kRiders);
    };
    for (auto _ : state) {
        PlayWorld::Step();
        if (someoneLeft()) {
            state.PauseTiming();
            if (customers) {
                Spawn::SpawnCustomers(*customers, kCustomers);
                Spawn::SpawnCars(*customers, kCars);
            }
            if (delivery) Spawn::SpawnRiders(*delivery, kRiders);
            state.ResumeTiming();
        }
    }
    state.counters["customers"] = customers ? double(customers->AllCustomers().size()) : 0;
    state.counters["cars"] = customers ? double(customers->AllCars().size()) : 0;
    state.counters["staff"] = StaffAtWork();
    state.counters["riders"] = delivery ? double(delivery->DeliveryManCount()) : 0;
    CloseCafe();
}
BENCHMARK(BM_BusyCafeFrame)->Unit(benchmark::kMillisecond)->Iterations(1800);

void BM_FullDay(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const bool open = OpenBusyCafe("day");
        state.ResumeTiming();
        if (!open) {
            state.SkipWithError("the cafe did not open");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        cafe::VQGameManagerDayAndNight* clock = World() ? World()->DayAndNight() : nullptr;
        int64_t frames = 0;
        int levelUps = 0;
        // A day is about 13 minutes played; the cap only stops a clock that never closes.
        while (clock && !clock->IsTimeCafeClosed() && frames < 200'000) {
            PlayWorld::Step();
            ++frames;
            // A level-up screen that pops up goes with a tap on its button, as a player's would;
            // left open, its list would be laid out for the rest of the day.
            if (frames % 600 == 0 && TapAwayLevelUpScreen()) ++levelUps;
        }
        state.counters["level_ups"] = levelUps;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["frames"] = double(frames);
        state.counters["played_s"] = double(frames) * PlayWorld::kStep;
        state.counters["speedup"] = seconds > 0 ? double(frames) * PlayWorld::kStep / seconds : 0;
        state.counters["closed"] = clock && clock->IsTimeCafeClosed() ? 1 : 0;
        state.PauseTiming();
        CloseCafe();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = double(PeakMemoryKiB()) / 1024.0;
}
BENCHMARK(BM_FullDay)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

#if CAFE_WINDOWED
// Customers with something of theirs among what the main camera drew last frame.
int CustomersInView(const eng::GlRenderer& renderer) {
    cafe::VQGameManager* world = World();
    cafe::VQGameManagerCustomer* customers = world ? world->Customer() : nullptr;
    if (!customers) return 0;
    std::unordered_set<const eng::Transform*> drawn;
    for (const eng::Renderer* r : renderer.drawnRenderers()) drawn.insert(r->transform());
    int n = 0;
    for (cafe::IVQPfNPCCustomer* c : customers->AllCustomers()) {
        auto* walker = dynamic_cast<cafe::VQPfNPCCustomer*>(c);
        if (!walker) continue;
        bool seen = false;
        walker->transform()->Walk([&](eng::Transform* t) {
            seen = drawn.count(t) > 0;
            return seen ? eng::WalkResult::Stop : eng::WalkResult::Continue;
        });
        n += seen ? 1 : 0;
    }
    return n;
}

// UI items the last frame drew from the play HUD's canvas; 0 when the HUD is hidden or absent.
int HudItemsDrawn(const eng::GlRenderer& renderer) {
    cafe::VQPfUIMenuPlaying* hud = nullptr;
    for (cafe::VQPfUIMenuPlaying* h : eng::FindObjectsOfType<cafe::VQPfUIMenuPlaying>())
        if (h->gameObject()->activeInHierarchy()) hud = h;
    eng::Canvas* canvas = hud ? eng::Canvas::FindCanvasOf(hud->transform()) : nullptr;
    if (!canvas) return 0;
    int n = 0;
    for (const eng::DrawCanvas& c : renderer.drawList().canvases)
        if (c.canvasId == canvas->GetInstanceID()) n += int(c.items.size());
    return n;
}

// The player behind the first front desk, facing its queue and the room beyond; the camera is
// held at the player's eye there every frame, so each quality level draws the same view.
struct CounterView {
    eng::Vector3 eye{0}, target{0, 0, 1};
    bool Find() {
        cafe::VQPfCashierDeskBase* desk = nullptr;
        cafe::VQCustomerWaitLine* line = nullptr;
        for (cafe::VQPfCashierDeskBase* d : eng::FindObjectsOfType<cafe::VQPfCashierDeskBase>()) {
            cafe::VQCustomerWaitLine* l = d->WaitLine();
            if (!l || l->GetWaitPointCount() < 2) continue;
            if (!desk || d->InteractableType() == cafe::VQInteractableType::VQType::CashierDesk_FrontDesk1) {
                desk = d;
                line = l;
            }
        }
        if (!desk || !line) return false;
        const eng::Vector3 at = desk->transform()->position();
        const eng::Vector3 first = line->GetWaitPointAt(0)->position();
        const eng::Vector3 last = line->GetWaitPointAt(line->GetWaitPointCount() - 1)->position();
        eng::Vector3 back = at - first;
        back.y = 0;
        back = eng::Math::Normalize(back);
        eye = at + back * 0.9f + eng::Vector3{0, 1.65f, 0};
        // Along the queue and 25 degrees to its left, out through the front to the street the
        // customers walk in from: the queue, the shelves and most of the street in one view.
        const eng::Vector3 along = eng::Math::Normalize(last - eye) * 20.f;
        target = eye + eng::Math::Rotate(eng::Math::Euler(0, -25.f, 0), along);
        target.y = 1.0f;
        if (cafe::VQPfCharacterPlayer* player = PlayWorld::Player()) player->SetPosition({eye.x, at.y, eye.z});
        return true;
    }
    // Whether `p` lies within 45 degrees of the view's direction, seen from the eye.
    bool InFront(const eng::Vector3& p) const {
        eng::Vector3 to = p - eye, ahead = target - eye;
        to.y = ahead.y = 0;
        const float lt = eng::Math::Magnitude(to), la = eng::Math::Magnitude(ahead);
        return lt > 0 && la > 0 && eng::Math::Dot(to, ahead) / (lt * la) > 0.7071f;
    }
    void Hold() const {
        eng::Camera* cam = eng::Camera::main();
        if (!cam) return;
        cam->transform()->SetPosition(eye);
        cam->transform()->LookAt(target);
    }
};

// The busy cafe drawn in a 960 x 540 window at quality level range(0), one whole frame (game
// step, world, HUD, swap): 20 walk-in customers, 5 cars and the staff at work, seen from the
// player's place at the counter. The run fails when fewer than 15 customers are in view on
// average or the HUD is not drawn. (0: no shadows, 0.75 scale; 1: shadows; 2: shadows and 4x MSAA.)
void BM_WindowedPlayFrame(benchmark::State& state) {
    eng::Log::SetMinLevel(eng::LogLevel::Error);
    eng::Engine::Reset();
    eng::Application::SetQualityLevel(int(state.range(0)));
    eng::WindowedBackend::Options o;
    o.fixedStep = true;
    o.vsync = false;
    std::string error;
    auto backend = eng::WindowedBackend::Create(o, error);
    if (!backend) {
        state.SkipWithError(("no window: " + error).c_str());
        eng::Engine::Shutdown();
        return;
    }
    // The screen UI (the HUD) is collected from the canvases as the game's window does.
    backend->renderer().SetUiSource(eng::UISource::Collect);
    if (!busy_cafe::OpenBusyCafe("window", false) || !HireEveryone()) {
        state.SkipWithError("the cafe did not open");
        backend.reset();
        CloseCafe();
        return;
    }
    cafe::VQGameManagerCustomer* customers = World() ? World()->Customer() : nullptr;
    CounterView view;
    if (!customers || !view.Find()) {
        state.SkipWithError("no counter to stand at");
        backend.reset();
        CloseCafe();
        return;
    }
    // Everyone in: the customers walk from the street to the shelves and tills, headless. They
    // leave towards the end of the street the view looks along, so those passing by or going
    // home stay in view too.
    const auto inFront = [&view](const eng::Vector3& p) { return view.InFront(p); };
    for (int i = 0; i < 45; ++i) {
        Spawn::SpawnCustomers(*customers, kCustomers, inFront);
        Spawn::SpawnCars(*customers, kCars);
        PlayWorld::Step(30);
    }
    auto frame = [&] {
        double dt = 0;
        backend->BeginFrame(dt);
        eng::Engine::Instance().Step(dt);
        view.Hold();
        backend->EndFrame();
    };
    frame();
    double inView = 0, hudItems = 0;
    int samples = 0, hudMissing = 0;
    int64_t n = 0;
    for (auto _ : state) {
        frame();
        if (++n % 10 == 0) {
            state.PauseTiming();
            const int seen = CustomersInView(backend->renderer());
            const int hud = HudItemsDrawn(backend->renderer());
            inView += seen;
            hudItems += hud;
            hudMissing += hud == 0 ? 1 : 0;
            ++samples;
            Spawn::SpawnCustomers(*customers, kCustomers, inFront);
            Spawn::SpawnCars(*customers, kCars);
            state.ResumeTiming();
        }
    }
    const auto& stats = backend->renderer().stats();
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = double(stats.drawCalls);
    state.counters["triangles"] = double(stats.meshIndices / 3);
    state.counters["customers_in_view"] = samples ? inView / samples : 0;
    state.counters["hud_items"] = samples ? hudItems / samples : 0;
    state.counters["customers"] = double(customers->AllCustomers().size());
    state.counters["cars"] = double(customers->AllCars().size());
    state.counters["staff"] = StaffAtWork();
    if (samples == 0 || inView / samples < 15.0) {
        state.SkipWithError("fewer than 15 customers in view");
    } else if (hudMissing > 0) {
        state.SkipWithError("the HUD was not drawn");
    }
    backend.reset();
    CloseCafe();
}
// The same 600 frames at each level.
BENCHMARK(BM_WindowedPlayFrame)
    ->ArgName("quality")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(600);
#endif

}  // namespace

BENCHMARK_MAIN();
