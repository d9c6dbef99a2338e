#pragma once
// Step routines: C++20 coroutines owned by a component.
//
//   eng::Routine Blink() {
//       co_await eng::WaitForSeconds{0.5f};
//       ...
//   }
//   StartRoutine(Blink());
//
// Keep routine frames simple: plain member functions, no coroutine lambdas, and each co_await
// as its own statement.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace eng {

class Component;
struct RoutineState;

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : _id(id) {}
    uint64_t id() const { return _id; }
    bool IsRunning() const;
    explicit operator bool() const { return _id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;

    // Awaiting a running routine resumes in the frame it ends, right after it; awaiting one that
    // already finished (or an empty handle) costs one frame.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}

private:
    uint64_t _id = 0;
};

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() { return std::exchange(_h, {}); }
    bool valid() const { return bool(_h); }

    // `co_await SubRoutine();` starts it on the same owner and waits for its end.
    struct Awaiter {
        Routine* routine;
        RoutineHandle started;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<> h);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && { return Awaiter{this, {}}; }

private:
    Handle _h;
};

// Resumes in the next frame's routine pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// Resumes after the frame's per-frame work and rendering.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// Game (scaled) time. A wait of 0 or less still costs a frame; at time scale 0 it never ends.
struct WaitForSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// First tested in the next frame's routine pass.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// An asynchronous operation: resumes in the first routine pass after `done` reads true.
using WaitForAsync = WaitUntil;

}  // namespace eng
