#pragma once
// The engine context and its frame. One frame, in order:
//   0 FrameStart  what the previous frame left to drop (one-frame debug shapes)
//   1 Input       platform events, pointer and finger events
//   2 clocks, delayed destroys
//   3 first-frame (Start) callbacks of components that became active before this frame
//   4 fixed steps (50 Hz, at most 5 a frame): FixedUpdate, then FixedStep hooks (physics)
//   5 Update callbacks in creation order, then AfterUpdate hooks (behaviour trees)
//   6 routine resumption in start order
//   7 tweens
//   8 LateUpdate callbacks, then LateSystems hooks (navigation, animators, camera brain)
//   9 Render hooks (layout, drawing)
//  10 end-of-frame routines
//  11 destroyed objects freed, then a requested scene load
#include <cstdint>
#include <functional>
#include <memory>

namespace eng {

// AfterUpdate runs right after the Update pass (behaviour trees tick there).
// FrameStart runs before the clocks move, after the previous frame was presented by any backend.
enum class Phase {
    FrameStart,
    Input,
    FixedStep,
    AfterUpdate,
    LateSystems,
    Render,
    EndOfFrame,
    SceneUnloading
};

class Engine {
public:
    // The current context; created on first use.
    static Engine& Instance();
    static bool HasInstance();
    // Destroys every object and starts a fresh context (tests).
    static void Reset();
    static void Shutdown();

    // Advances one frame by `realDt` seconds of real time; the time scale applies.
    void Step(double realDt);

    // Hooks run at a phase in ascending order; returns an id for RemoveHook.
    uint64_t AddHook(Phase phase, int order, std::function<void()> fn);
    void RemoveHook(uint64_t id);

    // Runs once before the first scene loads.
    static void AddStartupHook(std::function<void()> fn);
    void RunStartupHooks();

    // Quit: OnApplicationQuit to listeners, then every live object destroyed with quitting set.
    void DoQuit();
    // Application notices: 0 focus, 1 pause.
    void SendNotice(int kind, bool value);

    // Differs for every context, so modules can tell that Reset made a new one.
    uint64_t contextId() const { return _contextId; }

    struct Impl;
    Impl& impl() { return *_impl; }

    Engine();
    ~Engine();

private:
    std::unique_ptr<Impl> _impl;
    uint64_t _contextId = 0;
};

// Drives frames until told to stop. The headless backend uses a fixed step of 1/60 s and runs
// as fast as it can; a windowed backend paces itself in real time.
class FrameBackend {
public:
    virtual ~FrameBackend() = default;
    // Polls platform events and returns the real time of the coming frame; false ends the run.
    virtual bool BeginFrame(double& realDt) = 0;
    virtual void EndFrame() {}
};

class HeadlessBackend : public FrameBackend {
public:
    explicit HeadlessBackend(double step = 1.0 / 60.0) : _step(step) {}
    bool BeginFrame(double& realDt) override {
        realDt = _step;
        return true;
    }

private:
    double _step;
};

class FrameDriver {
public:
    // Runs until the application quits or `maxFrames` frames have run (0: no limit).
    static int64_t Run(FrameBackend& backend, int64_t maxFrames = 0);
    // Steps the current engine `frames` times with a fixed step (tests).
    static void StepFrames(int frames, double dt = 1.0 / 60.0);
};

}  // namespace eng
