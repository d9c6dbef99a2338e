/*
 * Turns a list of local points into a smooth curve that can be walked by world distance. SetPoints
 * stores the points and tangents and empties the sample table. The length, point and direction
 * queries call Rebuild, which samples again when the table is empty or the world matrix has
 * changed, and Locate turns a distance into a segment and parameter for the Hermite formulas. The
 * table is filled from const methods, so queries on one path share written state.
 */
#include "engine/camera/SplinePath.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace eng {

void SplinePath::SetPoints(std::vector<Vector3> points, std::vector<Vector3> tangents) {
    _points = std::move(points);
    if (tangents.size() != _points.size()) {
        tangents.assign(_points.size(), Vector3{0});
        const size_t n = _points.size();
        for (size_t i = 0; i < n && n > 1; ++i) {
            Vector3 prev = _points[i == 0 ? 0 : i - 1];
            Vector3 next = _points[i + 1 < n ? i + 1 : n - 1];
            // An end point takes the full step to its one neighbour, an inner point half the step
            // between both: x = 0, 1, 4 gives 1, 2, 3. A lone point keeps its zero tangent.
            tangents[i] = (next - prev) * (i == 0 || i + 1 == n ? 1.f : 0.5f);
        }
    }
    _tangents = std::move(tangents);
    // Rebuild compares only the matrix, so new points on a still object need the table emptied
    // here.
    _table.clear();
}

Vector3 SplinePath::LocalPoint(int s, float t) const {
    const Vector3 &p0 = _points[size_t(s)], &p1 = _points[size_t(s) + 1];
    const Vector3 &m0 = _tangents[size_t(s)], &m1 = _tangents[size_t(s) + 1];
    const float t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * p1 + (t3 - t2) * m1;
}

Vector3 SplinePath::LocalDerivative(int s, float t) const {
    const Vector3 &p0 = _points[size_t(s)], &p1 = _points[size_t(s) + 1];
    const Vector3 &m0 = _tangents[size_t(s)], &m1 = _tangents[size_t(s) + 1];
    const float t2 = t * t;
    return (6 * t2 - 6 * t) * p0 + (3 * t2 - 4 * t + 1) * m0 + (-6 * t2 + 6 * t) * p1 + (3 * t2 - 2 * t) * m1;
}

void SplinePath::Rebuild() const {
    const Matrix4& m = transform()->localToWorldMatrix();
    if (!_table.empty() && m == _builtMatrix) return;
    _builtMatrix = m;
    // The leading zero keeps back() valid with no points. Three points give 2 * 32 + 1 = 65
    // entries.
    _table.assign(1, 0.f);
    if (_points.size() < 2) return;
    Vector3 last = Vector3(m * Vector4(_points[0], 1));
    for (size_t s = 0; s + 1 < _points.size(); ++s) {
        for (int i = 1; i <= kSamplesPerSegment; ++i) {
            Vector3 p = Vector3(m * Vector4(LocalPoint(int(s), float(i) / kSamplesPerSegment), 1));
            _table.push_back(_table.back() + Math::Distance(last, p));
            last = p;
        }
    }
}

float SplinePath::length() const {
    Rebuild();
    return _table.back();
}

// Needs at least two points, since otherwise the table has no entry before the last; both callers
// check first.
void SplinePath::Locate(float distance, int& segment, float& t) const {
    Rebuild();
    const float total = _table.back();
    distance = std::isfinite(distance) ? Math::Clamp(distance, 0.f, total) : 0.f;
    auto it = std::lower_bound(_table.begin(), _table.end(), distance);
    size_t i = size_t(std::max<std::ptrdiff_t>(1, it - _table.begin()));
    i = std::min(i, _table.size() - 1);
    const float span = _table[i] - _table[i - 1];
    const float f = span > 0.f ? (distance - _table[i - 1]) / span : 0.f;
    const float sample = float(i - 1) + f;  // in samples from the start
    // Sample 40.5 is segment 1 at t = 8.5 / 32. With three points the end, sample 64, would give
    // segment 2, so the cap holds it at segment 1 with t = 1.
    segment = std::min(int(sample / kSamplesPerSegment), int(_points.size()) - 2);
    t = Math::Clamp01((sample - float(segment * kSamplesPerSegment)) / kSamplesPerSegment);
}

Vector3 SplinePath::GetPointAtDistance(float distance) const {
    if (_points.empty()) return transform()->position();
    if (_points.size() == 1) return transform()->TransformPoint(_points[0]);
    int s;
    float t;
    Locate(distance, s, t);
    return transform()->TransformPoint(LocalPoint(s, t));
}

Vector3 SplinePath::GetDirectionAtDistance(float distance) const {
    if (_points.size() < 2) return transform()->forward();
    int s;
    float t;
    Locate(distance, s, t);
    Vector3 d = Math::Normalize(transform()->TransformDirection(LocalDerivative(s, t)));
    // Zero tangents make the derivative vanish at a segment's ends; the straight line between its
    // points then gives the direction.
    if (Math::IsApproximatelyZero(d)) d = Math::Normalize(transform()->TransformDirection(_points[size_t(s) + 1] - _points[size_t(s)]));
    return d;
}

}  // namespace eng
