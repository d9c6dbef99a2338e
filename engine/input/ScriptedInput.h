#pragma once
// A timed list of pointer and key events for headless runs and tests. Playing it injects each
// event through Input::InjectPointer / InjectKey once its time has come, so scripted input takes
// the same path as device input. The text format is documented in docs (engine UI and input).
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/input/Key.h"
#include "engine/input/PointerEvent.h"

namespace eng {

class ScriptedInput {
public:
    struct KeyStep {
        Key key = Key::None;
        bool down = true;
    };
    // UI reference units: positions on a 1920 x 1080 screen, scaled to the window when injected.
    static constexpr float kReferenceWidth = 1920.f;
    static constexpr float kReferenceHeight = 1080.f;

    struct Step {
        double time = 0.0;  // seconds of unscaled time after the script starts
        std::variant<PointerEvent, KeyStep> event;
        bool referenceUnits = false;  // the position is in UI reference units, not window pixels
    };

    // Parses the text format; on a bad line returns false and names the line in `error`.
    bool Parse(std::string_view text, std::string* error = nullptr);
    bool LoadFile(const std::filesystem::path& path, std::string* error = nullptr);

    void AddPointer(double time, PointerEvent e);
    void AddKey(double time, Key key, bool down);
    // Convenience for tests: a touch press, moves and release of one finger.
    void AddTouchDown(double time, int finger, Vector2 p);
    void AddTouchMove(double time, int finger, Vector2 p);
    void AddTouchUp(double time, int finger, Vector2 p);

    const std::vector<Step>& steps() const { return _steps; }
    double duration() const { return _steps.empty() ? 0.0 : _steps.back().time; }

    // Starts playing this script from the current unscaled time, replacing any script playing.
    // Events are injected at the start of each frame (before input processing).
    static void Play(ScriptedInput script);
    // Loads and plays a file; false (and nothing played) when it cannot be read or parsed.
    static bool PlayFile(const std::filesystem::path& path, std::string* error = nullptr);
    // A script file is refused past these: a line of a few words, and hours of steps.
    static constexpr size_t kMaxLineLength = 4096;
    static constexpr size_t kMaxFileBytes = 16u << 20;
    static void Stop();
    static bool IsPlaying();
    // Injects every step due by `elapsed` seconds of the playing script (the frame hook does this).
    static void InjectDue(double elapsed);

private:
    void SortSteps();
    std::vector<Step> _steps;
};

}  // namespace eng
