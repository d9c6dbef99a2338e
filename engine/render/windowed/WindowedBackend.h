#pragma once
// The frame driver's desktop backend: an SDL2 window with a GL 3.3 core context (vsync when the
// driver offers it), SDL input fed to the engine, real-time frames paced to the target frame
// rate, drawing at the end of each frame, and an optional screenshot of frame N. Closing the
// window ends the run.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/windowed/SdlEvents.h"

struct SDL_Window;

namespace eng {

class GlRenderer;

class WindowedBackend : public FrameBackend {
public:
    struct Options {
        std::string title = "cafe";
        int width = 960;
        int height = 540;
        // Every frame steps exactly 1/60 s and nothing sleeps (screenshots and benchmarks).
        bool fixedStep = false;
        std::string screenshotPath;
        int64_t screenshotFrame = 0;  // 1-based; 0 writes none
        bool vsync = true;
    };

    // Null (with the reason) when no window or GL 3.3 context can be made.
    static std::unique_ptr<WindowedBackend> Create(const Options& options, std::string& error);
    ~WindowedBackend() override;

    bool BeginFrame(double& realDt) override;
    void EndFrame() override;

    GlRenderer& renderer() { return *_renderer; }
    int64_t frame() const { return _frame; }
    // False once a requested screenshot failed to write.
    bool screenshotOk() const { return _screenshotOk; }
    bool screenshotTaken() const { return _screenshotTaken; }

private:
    WindowedBackend() = default;
    Options _options;
    SDL_Window* _window = nullptr;
    void* _gl = nullptr;
    std::unique_ptr<GlRenderer> _renderer;
    SdlEvents _events;
    uint64_t _lastCounter = 0;
    int64_t _frame = 0;
    bool _vsyncOn = false;
    bool _screenshotOk = true;
    bool _screenshotTaken = false;
    int _drawW = 0, _drawH = 0;
};

}  // namespace eng
