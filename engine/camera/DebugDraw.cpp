#include "engine/camera/DebugDraw.h"

#include <algorithm>

namespace eng {
namespace {

struct Store {
    std::vector<DebugDraw::Line> lines;
    std::vector<DebugDraw::Box> boxes;
    bool enabled = true;
};
Store& S() {
    static Store s;
    return s;
}

}  // namespace

void DebugDraw::DrawLine(Vector3 from, Vector3 to, Color color, float duration) {
    if (S().enabled) S().lines.push_back(Line{from, to, color, std::max(0.f, duration)});
}

void DebugDraw::DrawBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, Color color, float duration) {
    if (S().enabled) S().boxes.push_back(Box{center, halfExtents, rotation, color, std::max(0.f, duration)});
}

const std::vector<DebugDraw::Line>& DebugDraw::lines() { return S().lines; }
const std::vector<DebugDraw::Box>& DebugDraw::boxes() { return S().boxes; }
void DebugDraw::SetEnabled(bool on) {
    S().enabled = on;
    if (!on) Clear();
}
bool DebugDraw::enabled() { return S().enabled; }

void DebugDraw::EndFrame(float dt) {
    auto age = [dt](auto& v) {
        for (auto& x : v) x.remaining -= dt;
        std::erase_if(v, [](const auto& x) { return x.remaining <= 0.f; });
    };
    age(S().lines);
    age(S().boxes);
}

void DebugDraw::Clear() {
    S().lines.clear();
    S().boxes.clear();
}

}  // namespace eng
