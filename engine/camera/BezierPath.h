#pragma once
// An open chain of cubic Bezier segments through anchor points in free 3D space. Control points
// are placed automatically so the curve passes each anchor smoothly; the two end handles point at
// the neighbouring handle so the ends do not kink.
#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class BezierPath {
public:
    BezierPath() = default;
    // Non-finite anchors are skipped.
    explicit BezierPath(const std::vector<Vector3>& anchors);

    // Anchors and control points interleaved: a0, c, c, a1, c, c, a2...
    const std::vector<Vector3>& points() const { return _points; }
    int numPoints() const { return int(_points.size()); }
    int numAnchorPoints() const { return _points.empty() ? 0 : numSegments() + 1; }
    int numSegments() const { return _points.size() < 4 ? 0 : int(_points.size() - 1) / 3; }

    // Anchor, control, control, anchor; all zero for an index out of range.
    std::array<Vector3, 4> GetPointsInSegment(int segment) const;
    // t clamps to 0..1.
    Vector3 EvaluateSegment(int segment, float t) const;

    // Share of an anchor's distance to its neighbour given to each automatic handle.
    static constexpr float kAutoControlLength = 1.f / 3.f;

private:
    std::vector<Vector3> _points;
};

}  // namespace eng
