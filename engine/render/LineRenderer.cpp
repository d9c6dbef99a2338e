/*
 * Stores a line's points and derives their world positions and bounds. Points are in the object's
 * local space unless _useWorldSpace is set, and bounds() builds on WorldPositions() to cover both
 * cases.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace eng {

void LineRenderer::SetPositionCount(int n) {
    // Clamping comes before the cast, as a negative count would become a huge size.
    _positions.resize(size_t(std::max(0, n)), Vector3{0});
}

void LineRenderer::SetPosition(int i, Vector3 p) {
    if (i >= 0 && i < int(_positions.size())) _positions[size_t(i)] = p;
}

Vector3 LineRenderer::GetPosition(int i) const {
    return i >= 0 && i < int(_positions.size()) ? _positions[size_t(i)] : Vector3{0};
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (_useWorldSpace) return _positions;
    std::vector<Vector3> out;
    out.reserve(_positions.size());
    for (const auto& p : _positions)
        out.push_back(transform()->TransformPoint(p));
    return out;
}

Bounds LineRenderer::bounds() const {
    auto pts = WorldPositions();
    if (pts.empty()) return Bounds{transform()->position(), Vector3{0}};
    // Starts at a real point so the box does not take in the world origin.
    Bounds b{pts[0], Vector3{0}};
    for (auto& p : pts)
        b.Encapsulate(p);
    // Pads by half the wider end: widths 0.1 and 0.4 add 0.2.
    b.extents += Vector3{std::max(_startWidth, _endWidth) * 0.5f};
    return b;
}

}  // namespace eng
