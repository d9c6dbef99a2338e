/*
 * Builds timed lists of input events, from text or from calls, and plays one list at a time into
 * Input. Parse and the Add methods keep the steps sorted by time, which playback relies on because
 * it only walks forward. Play moves the steps into a single shared player and makes sure a frame
 * hook exists; on each frame that hook calls InjectDue, which sends the steps whose time has come.
 * The player is plain shared state without locking, so all of this belongs on one thread.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace eng {

namespace {

// State of the one running script. The token expires when the frame hook is destroyed, next is the
// index of the first step not yet injected, and start is the unscaled time at which Play was
// called.
struct Player {
    std::weak_ptr<int> hookToken;
    std::vector<ScriptedInput::Step> steps;
    size_t next = 0;
    double start = 0.0;
    bool playing = false;
};

Player& P() {
    static Player p;
    return p;
}

// The copy gives strtod the terminating zero that a string_view lacks. The end check refuses
// trailing text such as "1.5x", and isfinite refuses "inf" and "nan".
bool ParseNumber(std::string_view s, double& out) {
    if (s.empty()) return false;
    std::string copy(s);
    char* end = nullptr;
    out = std::strtod(copy.c_str(), &end);
    return end == copy.c_str() + copy.size() && std::isfinite(out);
}

// Succeeds only if the whole word is a number that fits an int; "3a" stops early and fails.
bool ParseInt(std::string_view s, int& out) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

// Returns views into the line, so the text must outlive them. Treating '\r' as a blank makes files
// with CRLF line ends work.
std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r')
            ++j;
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

}  // namespace

void ScriptedInput::AddPointer(double time, PointerEvent e) {
    // Steps added this way leave referenceUnits false, so their positions are window pixels.
    _steps.push_back({time, e});
    SortSteps();
}

void ScriptedInput::AddKey(double time, Key key, bool down) {
    _steps.push_back({time, KeyStep{key, down}});
    SortSteps();
}

void ScriptedInput::AddTouchDown(double time, int finger, Vector2 p) {
    PointerEvent e;
    e.kind = PointerKind::Touch;
    e.phase = PointerPhase::Down;
    e.id = finger;
    e.position = p;
    e.pressure = 1.f;
    AddPointer(time, e);
}

void ScriptedInput::AddTouchMove(double time, int finger, Vector2 p) {
    PointerEvent e;
    e.kind = PointerKind::Touch;
    e.phase = PointerPhase::Move;
    e.id = finger;
    e.position = p;
    e.pressure = 1.f;
    AddPointer(time, e);
}

// Pressure stays at 0 because the finger is leaving the screen.
void ScriptedInput::AddTouchUp(double time, int finger, Vector2 p) {
    PointerEvent e;
    e.kind = PointerKind::Touch;
    e.phase = PointerPhase::Up;
    e.id = finger;
    e.position = p;
    AddPointer(time, e);
}

void ScriptedInput::SortSteps() {
    // The sort must be stable: steps with equal times, such as a down and an up both at 1.0, keep
    // the order in which they were added.
    std::stable_sort(_steps.begin(), _steps.end(),
                     [](const Step& a, const Step& b) { return a.time < b.time; });
}

// Steps collect in a local list and join _steps only after the last line parsed, so a failure
// leaves the script as it was. Success appends to steps already present.
bool ScriptedInput::Parse(std::string_view text, std::string* error) {
    std::vector<Step> parsed;
    bool referenceUnits = false;  // "units ui" until "units pixels"
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    size_t pos = 0;
    while (pos <= text.size()) {
        // The last line may lack a newline, in which case nl is set to the text size and the
        // checks against it end the loop. In "a\nb" the lines end at 1 and 3, and 3 is the size.
        size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos) nl = text.size();
        std::string_view line = text.substr(pos, nl - pos);
        pos = nl + 1;
        ++lineNo;
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const auto w = Split(line);
        if (w.empty()) {
            if (nl == text.size()) break;
            continue;
        }
        if (w[0] == "units") {
            if (w.size() != 2 || (w[1] != "ui" && w[1] != "pixels")) return fail("expected units ui or units pixels");
            // Applies to the pointer lines that follow; each step stores the setting, so one
            // script can mix both units.
            referenceUnits = w[1] == "ui";
            if (nl == text.size()) break;
            continue;
        }
        if (w.size() < 2) return fail("expected TIME VERB ...");
        double t = 0;
        if (!ParseNumber(w[0], t) || t < 0) return fail("bad time '" + std::string(w[0]) + "'");
        const std::string_view verb = w[1];

        if (verb == "key-down" || verb == "key-up") {
            if (w.size() != 3) return fail("expected TIME " + std::string(verb) + " KEY");
            const Key k = KeyFromName(w[2]);
            if (k == Key::None) return fail("unknown key '" + std::string(w[2]) + "'");
            parsed.push_back({t, KeyStep{k, verb == "key-down"}});
        } else {
            PointerEvent e;
            size_t arg = 2;
            // Touch verbs carry a finger id; mouse and pen verbs do not.
            std::string_view action = verb;
            if (verb.starts_with("mouse-")) {
                e.kind = PointerKind::Mouse;
                action = verb.substr(6);
            } else if (verb.starts_with("pen-")) {
                e.kind = PointerKind::Pen;
                action = verb.substr(4);
            } else {
                // A verb without a device prefix is taken as touch. In "1.0 down 0 100 200" the
                // finger is 0 and the position starts at word 3; an unknown verb is refused only
                // after its id has parsed.
                e.kind = PointerKind::Touch;
                if (w.size() < 3 || !ParseInt(w[2], e.id)) return fail("expected a finger id");
                arg = 3;
            }
            if (action == "down")
                e.phase = PointerPhase::Down;
            else if (action == "move")
                e.phase = PointerPhase::Move;
            else if (action == "up")
                e.phase = PointerPhase::Up;
            else if (action == "cancel")
                e.phase = PointerPhase::Cancel;
            else if (action == "scroll" && e.kind == PointerKind::Mouse)
                e.phase = PointerPhase::Scroll;
            else
                return fail("unknown verb '" + std::string(verb) + "'");
            double x = 0, y = 0;
            // The size test comes first so that the two words are not read past the end.
            if (w.size() < arg + 2 || !ParseNumber(w[arg], x) || !ParseNumber(w[arg + 1], y))
                return fail("expected X Y");
            e.position = {float(x), float(y)};
            arg += 2;
            if (e.phase == PointerPhase::Scroll) {
                double dy = 0;
                if (w.size() != arg + 1 || !ParseNumber(w[arg], dy)) return fail("expected X Y DY");
                // The button is optional and stays 0, the left one, when left out.
                e.scrollDelta = {0.f, float(dy)};
            } else if (e.kind == PointerKind::Mouse && w.size() == arg + 1) {
                if (!ParseInt(w[arg], e.button) || e.button < 0 || e.button > 2) return fail("bad button");
            } else if (w.size() != arg) {
                return fail("too many values");
            }
            // Pen and touch lines carry no pressure value, so contact is given full pressure and a
            // release 0.
            if (e.kind != PointerKind::Mouse && e.phase != PointerPhase::Up) e.pressure = 1.f;
            parsed.push_back({t, e, referenceUnits});
        }
        if (nl == text.size()) break;
    }
    for (auto& s : parsed)
        _steps.push_back(s);
    SortSteps();
    return true;
}

bool ScriptedInput::LoadFile(const std::filesystem::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path.string();
        return false;
    }
    // Read in pieces against both caps, so an endless source (a device, a pipe) stops early.
    std::string text;
    char buf[16384];
    size_t lineLength = 0;
    int lineNo = 1;
    // The last read usually comes up short and fails, yet still delivers bytes, so gcount is
    // tested too.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        const auto n = size_t(in.gcount());
        for (size_t i = 0; i < n; ++i) {
            if (buf[i] == '\n') {
                lineLength = 0;
                // The line length carries over from one block to the next, so a line that spans
                // blocks is still measured whole.
                ++lineNo;
            } else if (++lineLength > kMaxLineLength) {
                if (error)
                    *error = path.string() + " line " + std::to_string(lineNo) + " is longer than " +
                             std::to_string(kMaxLineLength) + " bytes";
                return false;
            }
        }
        // Checked before appending, so text never grows beyond the cap.
        if (text.size() + n > kMaxFileBytes) {
            if (error)
                *error = path.string() + " is larger than " + std::to_string(kMaxFileBytes) + " bytes";
            return false;
        }
        text.append(buf, n);
    }
    return Parse(text, error);
}

void ScriptedInput::Play(ScriptedInput script) {
    auto& p = P();
    // The hook's lambda owns the token and the player only watches it. While the hook lives, later
    // scripts reuse it; once the engine has dropped it, the token is expired and a new hook is
    // added.
    if (p.hookToken.expired()) {
        auto token = std::make_shared<int>(0);
        p.hookToken = token;
        Engine::Instance().AddHook(Phase::Input, Input::kHookOrder - 10, [token] {
            (void)token;
            auto& pl = P();
            if (pl.playing) InjectDue(Time::unscaledTimeAsDouble() - pl.start);
        });
    }
    Input::EnsureHooked();
    // Replaces whatever was playing; steps of the old script not yet injected are dropped.
    p.steps = std::move(script._steps);
    p.next = 0;
    p.start = Time::unscaledTimeAsDouble();
    p.playing = true;
}

bool ScriptedInput::PlayFile(const std::filesystem::path& path, std::string* error) {
    ScriptedInput s;
    if (!s.LoadFile(path, error)) return false;
    Play(std::move(s));
    return true;
}

void ScriptedInput::Stop() {
    P().playing = false;
    P().steps.clear();
}

bool ScriptedInput::IsPlaying() {
    // The flag alone is not enough: if the hook is gone, nothing would advance the script.
    return P().playing && !P().hookToken.expired();
}

void ScriptedInput::InjectDue(double elapsed) {
    auto& p = P();
    // A step is due once the clock reaches it; the tolerance absorbs summed frame steps.
    while (p.playing && p.next < p.steps.size() && p.steps[p.next].time <= elapsed + 1e-6) {
        const Step& s = p.steps[p.next++];
        if (const auto* k = std::get_if<KeyStep>(&s.event)) {
            Input::InjectKey(k->key, k->down);
        } else {
            // A copy, so the stamp and the scaling leave the stored step unchanged.
            PointerEvent e = std::get<PointerEvent>(s.event);
            // Uses the planned time, not the frame's: with a start of 10 and a step at 0.5 the
            // event says 10.5 even if the frame came later, which keeps the intervals exact.
            e.time = p.start + s.time;
            // Scaled at injection, so a window resized since the script started is followed.
            if (s.referenceUnits)
                e.position = {e.position.x * float(Screen::width()) / kReferenceWidth,
                              e.position.y * float(Screen::height()) / kReferenceHeight};
            Input::InjectPointer(e);
        }
    }
    // Also ends a script without steps, on its first frame.
    if (p.next >= p.steps.size()) p.playing = false;
}

}  // namespace eng
