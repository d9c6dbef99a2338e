#include "engine/camera/DebugDraw.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace eng {
namespace {

bool EnabledByDefault() {
#ifdef NDEBUG
    // Release builds draw debug shapes only when asked to.
    const char* v = std::getenv("CAFE_DEBUG_DRAW");
    return v && std::string_view(v) != "" && std::string_view(v) != "0";
#else
    return true;
#endif
}

struct Store {
    std::vector<DebugDraw::Line> lines;
    std::vector<DebugDraw::Box> boxes;
    bool enabled = EnabledByDefault();
    uint64_t context = 0;  // the engine context whose frames age the shapes
    // The frame last ended, so a renderer's call and the frame start do not both age it.
    int64_t agedFrame = -1;
};
Store& S() {
    static Store s;
    return s;
}

// Shapes belong to one engine context; its frame start drops what the last frame drew, on
// every backend (the windowed renderer may have done so already, after drawing).
void FollowContext() {
    Store& s = S();
    if (!Engine::HasInstance()) return;  // aged by hand until a context runs frames
    Engine& e = Engine::Instance();
    if (s.context == e.contextId()) return;
    s.lines.clear();
    s.boxes.clear();
    s.context = e.contextId();
    s.agedFrame = -1;
    const uint64_t context = s.context;
    e.AddHook(Phase::FrameStart, 0, [context] {
        // Not again when a renderer already ended the frame it drew.
        if (S().context == context && S().agedFrame != Time::frameCount())
            DebugDraw::EndFrame(Time::unscaledDeltaTime());
    });
}

}  // namespace

void DebugDraw::DrawLine(Vector3 from, Vector3 to, Color color, float duration) {
    if (!S().enabled) return;
    FollowContext();
    S().lines.push_back(Line{from, to, color, std::max(0.f, duration)});
}

void DebugDraw::DrawBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, Color color, float duration) {
    if (!S().enabled) return;
    FollowContext();
    S().boxes.push_back(Box{center, halfExtents, rotation, color, std::max(0.f, duration)});
}

const std::vector<DebugDraw::Line>& DebugDraw::lines() { return S().lines; }
const std::vector<DebugDraw::Box>& DebugDraw::boxes() { return S().boxes; }
void DebugDraw::SetEnabled(bool on) {
    S().enabled = on;
    if (!on) Clear();
}
bool DebugDraw::enabled() { return S().enabled; }

void DebugDraw::EndFrame(float dt) {
    Store& s = S();
    if (Engine::HasInstance()) s.agedFrame = Time::frameCount();
    auto age = [dt](auto& v) {
        for (auto& x : v) x.remaining -= dt;
        std::erase_if(v, [](const auto& x) { return x.remaining <= 0.f; });
    };
    age(s.lines);
    age(s.boxes);
}

void DebugDraw::Clear() {
    S().lines.clear();
    S().boxes.clear();
}

}  // namespace eng
