#pragma once
// The one entry the game executable calls for a desktop run: opens the window, runs the frame
// driver over whatever scene is loaded, and closes everything again. Only built with
// CAFE_WINDOWED; guard the include with `#if CAFE_WINDOWED`.
#include <cstdint>
#include <string>

namespace eng {

struct WindowedOptions {
    int64_t frames = 0;          // stop after this many frames; 0 runs until the window closes
    std::string screenshotPath;  // write frame `frames` (or frame 1) here as PNG, then stop
    std::string title = "cafe";
    int width = 960;
    int height = 540;
    bool audio = true;  // open the sound device (silent when there is none)
};

// 0 on a clean run; 1 when a requested screenshot could not be written; 2 when no window or GL 3.3
// context could be made (the caller may run headless instead).
int RunWindowed(const WindowedOptions& options);

}  // namespace eng
