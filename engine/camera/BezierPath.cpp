/*
 * Turns a list of anchors into one flat array of cubic Bezier points and evaluates positions on
 * it. The constructor does all the placement: anchors first, then the handles around inner
 * anchors, then the end handles, which are derived from those inner ones. Neighbouring segments
 * share an anchor, so segment i starts at index 3 * i.
 */
#include "engine/camera/BezierPath.h"

#include <cmath>

namespace eng {

namespace {

bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

BezierPath::BezierPath(const std::vector<Vector3>& input) {
    std::vector<Vector3> anchors;
    anchors.reserve(input.size());
    for (const auto& p : input)
        if (IsFinite(p)) anchors.push_back(p);
    const size_t n = anchors.size();
    if (n == 0) return;
    if (n == 1) {
        _points = anchors;
        return;
    }
    // Three anchors give 7 points, with the anchors at 0, 3 and 6.
    _points.assign(3 * (n - 1) + 1, Vector3{0});
    for (size_t i = 0; i < n; ++i)
        _points[3 * i] = anchors[i];
    // Inner anchors: the handle line bisects the angle between the neighbours, each handle's
    // length follows the distance to the neighbour on its side.
    for (size_t i = 1; i + 1 < n; ++i) {
        const Vector3 a = anchors[i];
        const Vector3 toPrev = anchors[i - 1] - a, toNext = anchors[i + 1] - a;
        const float dPrev = glm::length(toPrev), dNext = glm::length(toNext);
        Vector3 dir{0};
        // Subtracting the unit vectors gives the direction of travel through the anchor. For
        // anchors at x = 0, 3 and 9 it is +X, and the handles land at 2 and 5.
        if (dPrev > 0.f && dNext > 0.f) dir = Math::Normalize(toNext / dNext - toPrev / dPrev);
        // The difference vanishes when both neighbours lie in the same direction, and it is never
        // computed when one coincides with the anchor; the line from previous to next neighbour
        // then serves instead.
        if (Math::IsApproximatelyZero(dir)) dir = Math::Normalize(anchors[i + 1] - anchors[i - 1]);
        _points[3 * i - 1] = a - dir * dPrev * kAutoControlLength;
        _points[3 * i + 1] = a + dir * dNext * kAutoControlLength;
    }
    // End handles sit half way between their anchor and the next handle in.
    const size_t last = _points.size() - 1;
    if (n == 2) {
        _points[1] = Math::Lerp(anchors[0], anchors[1], kAutoControlLength);
        _points[2] = Math::Lerp(anchors[1], anchors[0], kAutoControlLength);
    } else {
        _points[1] = (_points[0] + _points[2]) * 0.5f;
        _points[last - 1] = (_points[last] + _points[last - 2]) * 0.5f;
    }
}

std::array<Vector3, 4> BezierPath::GetPointsInSegment(int segment) const {
    if (segment < 0 || segment >= numSegments()) return {};
    const size_t i = size_t(segment) * 3;
    return {_points[i], _points[i + 1], _points[i + 2], _points[i + 3]};
}

Vector3 BezierPath::EvaluateSegment(int segment, float t) const {
    const auto p = GetPointsInSegment(segment);
    // A NaN or infinite t becomes 0, the start of the segment, before the weights are computed.
    t = std::isfinite(t) ? Math::Clamp01(t) : 0.f;
    const float u = 1.f - t;
    return u * u * u * p[0] + 3.f * u * u * t * p[1] + 3.f * u * t * t * p[2] + t * t * t * p[3];
}

}  // namespace eng
