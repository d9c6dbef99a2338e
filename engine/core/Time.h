#pragma once
// Frame clocks. Game (scaled) time stops at time scale 0; unscaled time never does.
#include <cstdint>

namespace eng {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static double realtimeSinceStartup();
    static int64_t frameCount();
    static float timeScale();
    // Negative or non-finite values are ignored.
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static float maximumDeltaTime();
    static bool inFixedTimeStep();
};

class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool isPlaying() { return true; }
    static bool isQuitting();
    static void Quit();
    static bool quitRequested();
    // Platform notices, delivered to every listening component in priority then registration order.
    static void SendFocus(bool hasFocus);
    static void SendPause(bool paused);
    static int qualityLevel();
    static void SetQualityLevel(int level);
    static const char* version();
};

class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
    static float dpi();
    static bool neverSleep();
    static void SetNeverSleep(bool v);
};

}  // namespace eng
