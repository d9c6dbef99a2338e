/*
 * Owns the single engine instance and drives every frame through a fixed order of phases. Step
 * advances the clocks, starts new components, runs the fixed, update and late passes with routines
 * and tweens between them, then frees destroyed objects and loads a pending scene. Other systems
 * join in through ordered hooks attached to a phase. Clock, screen and application accessors all
 * read the same Impl, which is created on first access. FrameDriver repeats Step until the
 * backend, a quit request or a frame limit ends the run, then sends the quit notice and destroys
 * the scenes' objects.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineImpl.h"
#include "engine/core/Time.h"
#include "engine/events/EventBus.h"
#include "engine/tween/Tween.h"

namespace eng {
namespace {

std::unique_ptr<Engine> g_engine;
// Shutdown does not reset this, so each engine created in the process gets a different id.
uint64_t g_contextId = 0;
constexpr double kFixedStep = 0.02;
constexpr int kMaxFixedSteps = 5;
constexpr double kMaxDelta = 1.0 / 3.0;

// A function-local static is built on first use, so hooks can be registered during static
// initialisation. The list lives outside the engine and survives Shutdown.
std::vector<std::function<void()>>& StartupHooks() {
    static std::vector<std::function<void()>> v;
    return v;
}

}  // namespace

namespace detail {
// Creates the engine when there is none; code that must not do so checks HasInstance first.
Engine::Impl& Impl() { return Engine::Instance().impl(); }
}  // namespace detail

Engine::Engine() : _impl(std::make_unique<Impl>()), _contextId(++g_contextId) {}
Engine::~Engine() = default;

Engine& Engine::Instance() {
    if (!g_engine) g_engine = std::make_unique<Engine>();
    return *g_engine;
}

bool Engine::HasInstance() { return g_engine != nullptr; }

void Engine::Shutdown() {
    if (!g_engine) return;
    // Quitting comes first, while tweens, listeners and routines still exist for the OnDisable and
    // OnDestroy code it triggers.
    g_engine->DoQuit();
    Tweens::KillAll(false);
    EventBus::RemoveAllListeners();
    EventBus::SetRecording(false);
    EventBus::ClearRecorded();
    g_engine->_impl->routines.Clear();
    g_engine->_impl->FreeGraveyard();
    // Destroy callbacks have to be finished by now, since a call to Impl() after this would start
    // a new engine.
    g_engine.reset();
}

void Engine::Reset() {
    Shutdown();
    Instance();
}

uint64_t Engine::AddHook(Phase phase, int order, std::function<void()> fn) {
    auto& v = _impl->hooks[phase];
    const uint64_t id = ++_impl->nextHookId;
    v.push_back({order, id, std::move(fn)});
    // The stable sort keeps hooks of equal order in the order they were added.
    std::stable_sort(v.begin(), v.end(), [](const Impl::Hook& a, const Impl::Hook& b) { return a.order < b.order; });
    return id;
}

void Engine::RemoveHook(uint64_t id) {
    // Only the function is cleared. Erasing the entry would shift the list under a RunHooks in
    // progress, which drops emptied entries itself at the end.
    for (auto& [phase, v] : _impl->hooks)
        for (auto& h : v)
            if (h.id == id) h.fn = nullptr;
}

// A hook added during the run waits for the phase's next run, and one removed before its turn is
// skipped.
static void RunHooks(Engine::Impl& I, Phase phase) {
    auto it = I.hooks.find(phase);
    if (it == I.hooks.end() || it->second.empty()) return;
    // Hooks may add or remove hooks: walk a snapshot of ids and look each one up.
    std::vector<uint64_t> ids;
    ids.reserve(it->second.size());
    for (const auto& h : it->second) ids.push_back(h.id);
    for (uint64_t id : ids) {
        auto& v = I.hooks[phase];
        for (const auto& h : v) {
            if (h.id != id) continue;
            if (h.fn) {
                // Called through a copy, because the hook may remove itself or add another, which
                // can reallocate the list that holds it.
                auto fn = h.fn;
                fn();
            }
            // The call may have changed the list, so the loop must not advance over it any
            // further.
            break;
        }
    }
    std::erase_if(I.hooks[phase], [](const Engine::Impl::Hook& h) { return !h.fn; });
}

void Engine::AddStartupHook(std::function<void()> fn) { StartupHooks().push_back(std::move(fn)); }

void Engine::RunStartupHooks() {
    if (_impl->startupHooksRan) return;
    // Set before the calls, so a startup hook that gets back here does not run the list again.
    _impl->startupHooksRan = true;
    for (auto& fn : StartupHooks()) fn();
}

void Engine::Impl::Walk(PassList& list, uint8_t hook, void (Component::*call)()) {
    // Components added on the way wait for the next pass, as they did when the count was fixed.
    list.walking = true;
    list.end = list.items.size();
    for (list.cursor = 0; list.cursor < list.end; ++list.cursor) {
        Component* c = list.items[list.cursor];
        // Destroyed components can still be listed. One that became active after this frame's
        // start phase has not had Start yet, so its updates begin next frame. A class without the
        // hook is called once, and the base version then clears its bit.
        if (c->IsDestroyed() || !c->_started || !c->_activeAndEnabled || !(c->_hookMask & hook)) continue;
        (c->*call)();
    }
    list.walking = false;
}

void Engine::Step(double realDt) {
    Impl& I = *_impl;
    // A bad or negative step still runs a full frame, with no time passing.
    if (!std::isfinite(realDt) || realDt < 0) realDt = 0;

    // 0. Leftovers of the previous frame, now that every backend has shown it.
    RunHooks(I, Phase::FrameStart);

    // 1. Platform events and input.
    RunHooks(I, Phase::Input);

    // 2. Clocks. The scaled step is capped; the unscaled one carries all the time away.
    I.frameCount += 1;
    I.unscaledDeltaTime = realDt;
    // The cap applies before the scale. A 0.5 s frame gives 0.333 s at scale 1 and 0.667 s at
    // scale 2, while the unscaled clocks advance by 0.5 s.
    I.deltaTime = std::min(realDt, kMaxDelta) * double(I.timeScale);
    I.time += I.deltaTime;
    I.unscaledTime += realDt;
    I.realtime += realDt;
    if (!I.delayedDestroys.empty()) {
        // Taken out of the engine first, so that entries put back or added during the loop do not
        // disturb the walk.
        auto due = std::move(I.delayedDestroys);
        I.delayedDestroys.clear();
        for (auto& d : due) {
            // Due times follow the scaled clock, so a time scale of 0 holds them back. The small
            // tolerance stops rounding in the summed time from costing an extra frame.
            if (d.due <= I.time + 1e-7) {
                Object::Destroy(ObjectTable::Resolve(d.id));
            } else {
                I.delayedDestroys.push_back(d);
            }
        }
    }

    // 3. First-frame callbacks of components that became active before this frame.
    if (!I.startQueue.empty()) {
        // Components queued by a Start callback land in the fresh queue and wait for the next
        // frame. Handles are queued because an earlier Start may destroy a later component.
        auto queue = std::move(I.startQueue);
        I.startQueue.clear();
        for (HandleId id : queue) {
            auto* c = static_cast<Component*>(ObjectTable::Resolve(id));
            if (!c) continue;
            c->_startQueued = false;
            if (c->_started) continue;
            if (!c->_activeAndEnabled) continue;  // queued again on its next enable
            // Set before the call, so Start runs once even if it disables and enables its own
            // component.
            c->_started = true;
            c->Start();
        }
    }

    // 4. Fixed steps.
    I.fixedAccumulator += I.deltaTime;
    int steps = 0;
    // A delta of 0.05 s with nothing carried over runs two steps and leaves 0.01 s for later
    // frames. The tolerance lets a sum that rounds just below 0.02 still count as a step.
    while (I.fixedAccumulator >= kFixedStep - 1e-9 && steps < kMaxFixedSteps) {
        I.fixedAccumulator -= kFixedStep;
        ++steps;
        I.inFixedStep = true;
        Impl::Walk(I.fixedList, kHookFixed, &Component::FixedUpdate);
        RunHooks(I, Phase::FixedStep);
        I.inFixedStep = false;
    }
    // After a 0.333 s frame, five steps use 0.1 s and the remaining 0.233 s is dropped, so slow
    // frames do not pile up ever more fixed work.
    if (steps == kMaxFixedSteps && I.fixedAccumulator > kFixedStep) I.fixedAccumulator = 0;

    // 5. Per-frame callbacks in creation order.
    Impl::Walk(I.updateList, kHookUpdate, &Component::Update);
    RunHooks(I, Phase::AfterUpdate);

    // 6. Routines.
    I.routines.RunFramePass();

    // 7. Tweens.
    Tweens::Update(float(I.deltaTime), float(I.unscaledDeltaTime));

    // 8. Late callbacks, then navigation, animators and cameras.
    Impl::Walk(I.lateList, kHookLate, &Component::LateUpdate);
    RunHooks(I, Phase::LateSystems);

    // 9. Layout and drawing.
    RunHooks(I, Phase::Render);

    // 10. End of frame.
    I.routines.RunEndOfFramePass();
    RunHooks(I, Phase::EndOfFrame);

    // 11. Free the dead, then load a requested scene.
    I.FreeGraveyard();
    if (I.hasPendingLoad) SceneManager::ProcessPendingLoad();
}

// Kind 0 is focus, 1 is pause and anything else is quit. Receivers are chosen and sorted before
// the first call, so priorities are not read again during delivery.
void Engine::SendNotice(int kind, bool value) {
    Impl& I = *_impl;
    const uint8_t bit = kind == 0 ? kHookFocus : (kind == 1 ? kHookPause : kHookQuit);
    std::vector<Component*> list;
    for (Component* c : I.noticeList)
        if (!c->IsDestroyed() && (c->_hookMask & bit)) list.push_back(c);
    std::stable_sort(list.begin(), list.end(), [](Component* a, Component* b) {
        return a->ApplicationNoticePriority() < b->ApplicationNoticePriority();
    });
    std::vector<HandleId> ids;
    // Handles replace the pointers, because one receiver may destroy another that is still
    // waiting.
    for (Component* c : list) ids.push_back(c->Handle());
    for (HandleId id : ids) {
        auto* c = static_cast<Component*>(ObjectTable::Resolve(id));
        // Activity is tested at delivery, so a component disabled by an earlier receiver hears
        // nothing.
        if (!c || !c->_activeAndEnabled) continue;
        if (kind == 0) {
            c->OnApplicationFocus(value);
        } else if (kind == 1) {
            c->OnApplicationPause(value);
        } else {
            c->OnApplicationQuit();
        }
    }
    ++I.noticeStale;
}

void Engine::DoQuit() {
    Impl& I = *_impl;
    if (I.quitting) return;
    // Set before the notice, so IsQuitting is already true in the callbacks and a second call,
    // such as Shutdown after FrameDriver::Run, does nothing.
    I.quitting = true;
    SendNotice(2, true);
    for (auto& scene : I.scenes) {
        // A copy, since destroying a root may change the scene's own list.
        const auto roots = scene->_roots;
        for (GameObject* r : roots) Object::Destroy(r);
    }
    I.FreeGraveyard();
}

void Application::SendFocus(bool hasFocus) { Engine::Instance().SendNotice(0, hasFocus); }
void Application::SendPause(bool paused) { Engine::Instance().SendNotice(1, paused); }

// Clocks and application facts.
float Time::deltaTime() { return float(detail::Impl().deltaTime); }
float Time::unscaledDeltaTime() { return float(detail::Impl().unscaledDeltaTime); }
float Time::time() { return float(detail::Impl().time); }
float Time::unscaledTime() { return float(detail::Impl().unscaledTime); }
// The sum is kept in double. A float near 131072 s, about 36 hours, moves in steps of 1/64 s, too
// coarse for short intervals.
double Time::timeAsDouble() { return detail::Impl().time; }
double Time::unscaledTimeAsDouble() { return detail::Impl().unscaledTime; }
double Time::realtimeSinceStartup() { return detail::Impl().realtime; }
int64_t Time::frameCount() { return detail::Impl().frameCount; }
float Time::timeScale() { return detail::Impl().timeScale; }
// Refused values leave the scale as it was. Zero is accepted and freezes scaled time, while
// updates and the unscaled clocks go on.
void Time::SetTimeScale(float s) {
    if (!std::isfinite(s) || s < 0) return;
    detail::Impl().timeScale = s;
}
float Time::fixedDeltaTime() { return float(kFixedStep); }
float Time::maximumDeltaTime() { return float(kMaxDelta); }
bool Time::inFixedTimeStep() { return detail::Impl().inFixedStep; }

int Application::targetFrameRate() { return detail::Impl().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { detail::Impl().targetFrameRate = fps; }
bool Application::isQuitting() { return Engine::HasInstance() && detail::Impl().quitting; }
// Only records the request; FrameDriver::Run acts on it once the current frame has been finished.
void Application::Quit() { detail::Impl().quitRequested = true; }
bool Application::quitRequested() { return detail::Impl().quitRequested; }
int Application::qualityLevel() { return detail::Impl().qualityLevel; }
void Application::SetQualityLevel(int level) { detail::Impl().qualityLevel = std::clamp(level, 0, 2); }
const char* Application::version() { return "1.0.0"; }

int Screen::width() { return detail::Impl().screenWidth; }
int Screen::height() { return detail::Impl().screenHeight; }
void Screen::SetSize(int w, int h) {
    // At least 1 in each direction, so callers can divide by the size.
    detail::Impl().screenWidth = std::max(1, w);
    detail::Impl().screenHeight = std::max(1, h);
}
float Screen::dpi() { return 160.f; }
bool Screen::neverSleep() { return detail::Impl().neverSleep; }
void Screen::SetNeverSleep(bool v) { detail::Impl().neverSleep = v; }

// A maxFrames of zero or less means no limit. The engine reference is held across all frames, so
// Shutdown and Reset must not be called from inside one.
int64_t FrameDriver::Run(FrameBackend& backend, int64_t maxFrames) {
    Engine& e = Engine::Instance();
    e.RunStartupHooks();
    int64_t frames = 0;
    while (true) {
        double dt = 0;
        // A backend that declines the frame ends the run before any step, and that frame is not
        // counted.
        if (!backend.BeginFrame(dt)) break;
        e.Step(dt);
        backend.EndFrame();
        ++frames;
        if (Application::quitRequested()) break;
        if (maxFrames > 0 && frames >= maxFrames) break;
    }
    e.DoQuit();
    return frames;
}

// Steps without a backend: startup hooks are not run, quit requests are not checked and DoQuit is
// not called.
void FrameDriver::StepFrames(int frames, double dt) {
    for (int i = 0; i < frames; ++i) Engine::Instance().Step(dt);
}

}  // namespace eng
