#pragma once
// Debug lines and boxes collected for a renderer to draw; nothing draws them headless.
// A duration of 0 keeps a shape for the current frame only: every frame ages the shapes at its
// start, whichever backend drives it. On by default in debug builds; release builds collect
// nothing unless SetEnabled(true) or CAFE_DEBUG_DRAW=1 asks for it.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class DebugDraw {
public:
    struct Line {
        Vector3 from, to;
        Color color;
        float remaining;
    };
    struct Box {
        Vector3 center, halfExtents;
        Quaternion rotation;
        Color color;
        float remaining;
    };
    static void DrawLine(Vector3 from, Vector3 to, Color color = Color::White(), float duration = 0);
    static void DrawRay(Vector3 from, Vector3 direction, Color color = Color::White(), float duration = 0) {
        DrawLine(from, from + direction, color, duration);
    }
    static void DrawBox(Vector3 center, Vector3 halfExtents, Quaternion rotation = Quaternion{1, 0, 0, 0},
                        Color color = Color::White(), float duration = 0);
    static const std::vector<Line>& lines();
    static const std::vector<Box>& boxes();
    static void SetEnabled(bool on);
    static bool enabled();
    // Ages every shape by dt and drops expired ones. A renderer calls it once it has drawn; the
    // next frame's start does it for frames no renderer ended.
    static void EndFrame(float dt);
    static void Clear();
};

}  // namespace eng
