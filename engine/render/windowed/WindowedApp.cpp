/*
 * Carries one desktop run from start to exit code: it turns the caller's options into backend
 * options, creates the window backend, lets the frame driver run on it, then tears down sound,
 * window and SDL in that order.
 */
#include "engine/render/windowed/WindowedApp.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/windowed/SdlMixerBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/UISource.h"
#include "engine/render/windowed/GlRenderer.h"
#include "engine/render/windowed/WindowedBackend.h"

namespace eng {

int RunWindowed(const WindowedOptions& o) {
    WindowedBackend::Options bo;
    bo.title = o.title;
    bo.width = o.width;
    bo.height = o.height;
    const bool shot = !o.screenshotPath.empty();
    // A screenshot needs a frame to capture, so 0 frames becomes 1, and the last frame of the run
    // is the one written.
    const int64_t frames = shot ? std::max<int64_t>(1, o.frames) : o.frames;
    if (shot) {
        // Screenshots are reproducible: fixed steps, no waiting for the display.
        bo.fixedStep = true;
        bo.screenshotPath = o.screenshotPath;
        bo.screenshotFrame = frames;
    }
    std::string error;
    auto backend = WindowedBackend::Create(bo, error);
    if (!backend) {
        Log::Warning("cannot open a window: " + error);
        SDL_Quit();
        return 2;
    }
    if (o.audio) {
        if (auto mixer = SdlMixerBackend::Open()) AudioSystem::SetBackend(std::move(mixer));
    }
    backend->renderer().SetUiSource(UISource::Collect);
    FrameDriver::Run(*backend, frames);
    // Closing the window before that frame also gives 1, since the shot was never taken.
    const int rc = shot && (!backend->screenshotTaken() || !backend->screenshotOk()) ? 1 : 0;
    AudioSystem::SetBackend(nullptr);
    backend.reset();
    SDL_Quit();
    return rc;
}

}  // namespace eng
