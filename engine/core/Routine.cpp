/*
 * Runs coroutines on behalf of components, resuming them from two passes, one for frame waits and
 * one for end-of-frame waits. Start takes over the coroutine frame, records a RoutineState and
 * runs the body to its first suspension. Each co_await stores its wake-up condition in that state,
 * and a pass later tests it and calls Resume. Finish wakes routines awaiting the one that ended.
 * Dead states stay in the list until Compact runs outside any pass, so the loops can keep indexing
 * it.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/EngineImpl.h"

namespace eng {

struct RoutineState {
    enum class Kind { None, NextFrame, EndOfFrame, Seconds, Realtime, Until, While, Await };
    uint64_t id = 0;
    Component* owner = nullptr;
    Routine::Handle h;
    Kind kind = Kind::None;
    double until = 0;
    // The frame in which the wait began; the frame pass resumes a routine only in a later one.
    int64_t frame = 0;
    std::function<bool()> cond;
    uint64_t awaitId = 0;
    std::vector<uint64_t> waiters;
    // True while the body is on the call stack, when its coroutine frame must not be destroyed.
    bool running = false;
    bool dead = false;
};

namespace {

// Summed frame steps drift below exact multiples (30 x 1/60 < 0.5).
constexpr double kTimeSlack = 1e-7;

RoutineState* StateOf(std::coroutine_handle<> h) {
    // Reinterprets the address, so the awaiting coroutine must itself be a Routine.
    return Routine::Handle::from_address(h.address()).promise().state;
}

bool Suspend(std::coroutine_handle<> h, RoutineState::Kind kind, double until = 0,
             std::function<bool()> cond = nullptr) {
    RoutineState* s = StateOf(h);
    // Returning false from await_suspend lets the coroutine carry on without suspending.
    if (!s) return false;
    auto& I = detail::Impl();
    s->kind = kind;
    s->until = until;
    s->cond = std::move(cond);
    s->frame = I.frameCount;
    // During the end-of-frame pass a new request waits for the next frame, even if the loop has
    // yet to reach this routine.
    if (kind == RoutineState::Kind::EndOfFrame && I.routines.inEndOfFramePass) s->frame = I.frameCount + 1;
    return true;
}

bool AwaitRoutine(std::coroutine_handle<> h, uint64_t id) {
    RoutineState* s = StateOf(h);
    if (!s) return false;
    auto& I = detail::Impl();
    RoutineState* target = I.routines.Find(id);
    // A finished, unknown or self-referring target can never wake the caller, so it waits one
    // frame instead.
    if (!target || target->dead || target == s) return Suspend(h, RoutineState::Kind::NextFrame);
    s->kind = RoutineState::Kind::Await;
    s->awaitId = id;
    s->frame = I.frameCount;
    target->waiters.push_back(s->id);
    return true;
}

}  // namespace

void Routine::promise_type::unhandled_exception() noexcept { std::terminate(); }

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (_h) _h.destroy();
        _h = std::exchange(o._h, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_h) _h.destroy();
}

bool Routine::Awaiter::await_suspend(std::coroutine_handle<> h) {
    RoutineState* s = StateOf(h);
    if (!s || !IsAlive(s->owner)) return false;
    // The child runs to its first suspension right here. If it finishes at once, AwaitRoutine no
    // longer finds it and the caller resumes next frame.
    started = detail::Impl().routines.Start(s->owner, std::move(*routine));
    return AwaitRoutine(h, started.id());
}

bool RoutineHandle::IsRunning() const { return _id != 0 && detail::Impl().routines.IsRunning(_id); }
bool RoutineHandle::await_suspend(std::coroutine_handle<> h) const { return AwaitRoutine(h, _id); }
bool NextFrame::await_suspend(std::coroutine_handle<> h) const {
    return Suspend(h, RoutineState::Kind::NextFrame);
}
bool EndOfFrame::await_suspend(std::coroutine_handle<> h) const {
    return Suspend(h, RoutineState::Kind::EndOfFrame);
}
bool WaitForSeconds::await_suspend(std::coroutine_handle<> h) const {
    return Suspend(h, RoutineState::Kind::Seconds, detail::Impl().time + double(seconds));
}
bool WaitForSecondsRealtime::await_suspend(std::coroutine_handle<> h) const {
    return Suspend(h, RoutineState::Kind::Realtime, detail::Impl().unscaledTime + double(seconds));
}
bool WaitUntil::await_suspend(std::coroutine_handle<> h) const {
    return Suspend(h, RoutineState::Kind::Until, 0, condition);
}
bool WaitWhile::await_suspend(std::coroutine_handle<> h) const {
    return Suspend(h, RoutineState::Kind::While, 0, condition);
}

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto state = std::make_unique<RoutineState>();
    RoutineState* s = state.get();
    s->id = ++_nextId;
    s->owner = owner;
    s->h = h;
    // Must be set before Resume, because an await that finds no state does not suspend.
    h.promise().state = s;
    _list.push_back(std::move(state));
    _byId[s->id] = s;
    const uint64_t id = s->id;
    owner->_routines.push_back(id);
    // The body runs before Start returns, so the returned handle may already name a finished
    // routine.
    Resume(s);
    return RoutineHandle{id};
}

RoutineState* RoutineScheduler::Find(uint64_t id) const {
    auto it = _byId.find(id);
    return it == _byId.end() ? nullptr : it->second;
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    const RoutineState* s = Find(id);
    return s && !s->dead;
}

void RoutineScheduler::Resume(RoutineState* s) {
    if (s->dead || !s->h) return;
    s->kind = RoutineState::Kind::None;
    s->running = true;
    s->h.resume();
    s->running = false;
    if (s->h.done()) {
        Finish(s, false);
    } else if (s->dead) {
        // The routine was stopped while its body was running. Finish left the coroutine frame
        // alone then, so it is destroyed here, now that the body has suspended.
        s->h.destroy();
        s->h = {};
    }
}

void RoutineScheduler::Finish(RoutineState* s, bool killed) {
    if (!s->dead) {
        s->dead = true;
        if (s->owner) {
            auto& v = s->owner->_routines;
            auto it = std::find(v.begin(), v.end(), s->id);
            if (it != v.end()) v.erase(it);
        }
    }
    _byId.erase(s->id);
    if (s->h && !s->running) {
        s->h.destroy();
        s->h = {};
    }
    auto& I = detail::Impl();
    // Moved out first, because resuming a waiter runs arbitrary code that may reach this state
    // again.
    const auto waiters = std::move(s->waiters);
    s->waiters.clear();
    for (uint64_t w : waiters) {
        RoutineState* ws = Find(w);
        // A waiter may have been stopped or moved on to another wait since it signed up.
        if (!ws || ws->dead || ws->kind != RoutineState::Kind::Await || ws->awaitId != s->id) continue;
        // After a Stop the waiter is put off to the next frame's pass, so its code does not run
        // inside the Stop call. A normal finish resumes it immediately.
        if (killed || ws->running) {
            ws->kind = RoutineState::Kind::NextFrame;
            ws->frame = I.frameCount;
        } else {
            Resume(ws);
        }
    }
}

void RoutineScheduler::Stop(uint64_t id) {
    RoutineState* s = Find(id);
    if (!s || s->dead) return;
    Finish(s, true);
}

void RoutineScheduler::StopAll(Component* owner) {
    // A copy, because each Stop erases its id from the owner's list.
    const auto ids = owner->_routines;
    for (uint64_t id : ids) Stop(id);
}

void RoutineScheduler::RunFramePass() {
    auto& I = detail::Impl();
    ++_passDepth;
    // Routines started during the pass are appended past n and wait for a later pass. Indexing
    // survives the list growing, and the states themselves stay put behind unique_ptr.
    const size_t n = _list.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState* s = _list[i].get();
        if (s->dead || s->running) continue;
        if (s->frame >= I.frameCount) continue;
        bool ready = false;
        switch (s->kind) {
            case RoutineState::Kind::NextFrame: ready = true; break;
            case RoutineState::Kind::Seconds: ready = I.time + kTimeSlack >= s->until; break;
            case RoutineState::Kind::Realtime: ready = I.unscaledTime + kTimeSlack >= s->until; break;
            case RoutineState::Kind::Until: ready = !s->cond || s->cond(); break;
            case RoutineState::Kind::While: ready = !s->cond || !s->cond(); break;
            // End-of-frame waits belong to the other pass, and awaiting routines are woken by
            // Finish.
            default: break;
        }
        // Checked again because the condition callback may have stopped this routine.
        if (ready && !s->dead) Resume(s);
    }
    --_passDepth;
    Compact();
}

void RoutineScheduler::RunEndOfFramePass() {
    auto& I = detail::Impl();
    ++_passDepth;
    inEndOfFramePass = true;
    const size_t n = _list.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState* s = _list[i].get();
        if (s->dead || s->running || s->kind != RoutineState::Kind::EndOfFrame) continue;
        // Skips waits pushed to the next frame by Suspend; one made earlier in this frame passes.
        if (s->frame > I.frameCount) continue;
        Resume(s);
    }
    inEndOfFramePass = false;
    --_passDepth;
    Compact();
}

void RoutineScheduler::Compact() {
    if (_passDepth > 0) return;
    // A running state is kept even when dead, since Resume still uses it after the body returns.
    std::erase_if(_list, [](const std::unique_ptr<RoutineState>& s) { return s->dead && !s->running; });
}

// Destroys the coroutine frames without waking waiters or removing ids from their owners.
void RoutineScheduler::Clear() {
    for (auto& s : _list) {
        if (s->h) {
            s->h.destroy();
            s->h = {};
        }
        s->dead = true;
    }
    _list.clear();
    _byId.clear();
}

}  // namespace eng
