/*
 * Opens the SDL window with its GL context and wraps each engine frame in a begin and an end.
 * Create builds driver, window, context and renderer in that order, as each needs the one before,
 * and the destructor undoes them in reverse. BeginFrame stores the drawable size, feeds the events
 * and works out the time step; EndFrame draws at that same size, so it must follow a BeginFrame.
 * Failures during setup come back to the caller as text in `error`.
 */
#include "engine/render/windowed/WindowedBackend.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/windowed/GlRenderer.h"
#include "engine/render/windowed/Screenshot.h"

namespace eng {
namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// Only the drivers that show a window on the display named in DISPLAY or WAYLAND_DISPLAY are
// tried: left to itself SDL goes on to its off-screen drivers when no display server answers, and
// the game would run in a window nobody can see. A driver named in SDL_VIDEODRIVER (say
// "offscreen") is still honoured.
bool PickVideoDriver(std::string& error) {
    const std::string display = "DISPLAY=" + Env("DISPLAY") + ", WAYLAND_DISPLAY=" + Env("WAYLAND_DISPLAY");
    if (!Env("SDL_VIDEODRIVER").empty()) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return true;
        error = std::string("SDL video: ") + SDL_GetError();
        return false;
    }
    // Both may be set at once, as under XWayland; Wayland is then tried first and X11 is the
    // fallback.
    std::vector<const char*> candidates;
    if (!Env("WAYLAND_DISPLAY").empty()) candidates.push_back("wayland");
    if (!Env("DISPLAY").empty()) candidates.push_back("x11");
    std::string reasons;
    for (const char* driver : candidates) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return true;
        reasons += std::string(reasons.empty() ? "" : "; ") + driver + ": " + SDL_GetError();
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
    error = candidates.empty() ? std::string("no display is set (DISPLAY and WAYLAND_DISPLAY are empty)")
                               : "no display server answers (" + display + "): " + reasons;
    return false;
}

}  // namespace

std::unique_ptr<WindowedBackend> WindowedBackend::Create(const Options& options, std::string& error) {
    // Without these SDL also makes mouse events from touches and touch events from the mouse, and
    // one press would reach the engine twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (!PickVideoDriver(error)) return nullptr;
    // SDL reads these attributes when it makes the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    // From here a failed step just returns: the destructor skips what was not made and gives back
    // the SDL subsystems.
    std::unique_ptr<WindowedBackend> b(new WindowedBackend());
    b->_options = options;
    const int w = std::max(1, options.width), h = std::max(1, options.height);
    b->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!b->_window) {
        error = std::string("window: ") + SDL_GetError();
        return nullptr;
    }
    b->_gl = SDL_GL_CreateContext(b->_window);
    if (!b->_gl) {
        error = std::string("GL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(b->_window, b->_gl);
    // epoxy reports the version as major times 10 plus minor, so 3.3 is 33.
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is not available";
        return nullptr;
    }
    if (options.vsync && !options.fixedStep) {
        // Adaptive first, then plain vsync; neither may exist (software renderers, Xvfb).
        b->_vsyncOn = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    b->_renderer = GlRenderer::Create(error);
    if (!b->_renderer) return nullptr;
    // Starts the clock last, so the first frame does not count the time spent on setup.
    b->_lastCounter = SDL_GetPerformanceCounter();
    return b;
}

WindowedBackend::~WindowedBackend() {
    // The renderer goes while its context still exists, and the context before its window.
    _renderer.reset();
    if (_gl) SDL_GL_DeleteContext(_gl);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool WindowedBackend::BeginFrame(double& realDt) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(_window, &ww, &wh);
    SDL_GL_GetDrawableSize(_window, &_drawW, &_drawH);
    Screen::SetSize(_drawW, _drawH);
    // Mouse positions come in window units: a 960 wide window with 1920 drawable pixels gives a
    // scale of 2.
    _events.SetScale(float(_drawW) / float(std::max(1, ww)), float(_drawH) / float(std::max(1, wh)));
    SDL_Event e;
    bool keepGoing = true;
    while (SDL_PollEvent(&e)) {
        if (!_events.Translate(e)) keepGoing = false;
    }
    if (!keepGoing) return false;

    if (_options.fixedStep) {
        realDt = 1.0 / 60.0;
        return true;
    }
    const double freq = double(SDL_GetPerformanceFrequency());
    uint64_t now = SDL_GetPerformanceCounter();
    const int fps = Application::targetFrameRate();
    if (!_vsyncOn && fps > 0) {
        // Sleep most of the remaining frame, then spin the last bit for steady pacing.
        const double target = 1.0 / double(fps);
        double elapsed = double(now - _lastCounter) / freq;
        // At 60 fps with 5 ms gone, 11.67 ms remain and the sleep is 10 ms. The 2 ms margin also
        // keeps the unsigned subtraction from wrapping.
        if (elapsed < target - 0.002) SDL_Delay(uint32_t((target - elapsed) * 1000.0) - 1);
        while ((elapsed = double(SDL_GetPerformanceCounter() - _lastCounter) / freq) < target) {
        }
        now = SDL_GetPerformanceCounter();
    }
    // A long stall counts as at most a quarter second, so the game does not leap ahead.
    realDt = std::clamp(double(now - _lastCounter) / freq, 0.0, 0.25);
    _lastCounter = now;
    return true;
}

void WindowedBackend::EndFrame() {
    ++_frame;
    _renderer->Render(_drawW, _drawH);
    // Read before the swap, because the back buffer's content is undefined after it. `_frame` was
    // raised above, so the first frame is 1.
    if (!_options.screenshotPath.empty() && _frame == _options.screenshotFrame) {
        std::vector<uint8_t> px;
        _screenshotOk = _renderer->ReadPixels(_drawW, _drawH, px) &&
                        Screenshot::WritePng(_options.screenshotPath, _drawW, _drawH, px);
        _screenshotTaken = true;
        if (!_screenshotOk) Log::Error("screenshot: cannot write " + _options.screenshotPath);
    }
    SDL_GL_SwapWindow(_window);
}

}  // namespace eng
