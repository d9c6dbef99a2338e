/*
 * Reduces a Bezier path to the vertices needed to follow its bends. The constructor samples each
 * segment finely by its estimated length, then walks the samples once and keeps those where the
 * direction has turned enough. Vertices stay in local space, and GetPoint and length convert them
 * through the transform on each call, so results follow it as it moves.
 */
#include "engine/camera/VertexPath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace eng {

VertexPath::VertexPath(const BezierPath& path, Transform* space, float maxAngleError, float minVertexDst)
    : _space(space) {
    if (path.numPoints() == 0) return;
    if (path.numSegments() == 0) {
        _localPoints.push_back(path.points().front());
        return;
    }
    if (!std::isfinite(maxAngleError) || maxAngleError < 0.f) maxAngleError = 0.f;
    if (!std::isfinite(minVertexDst) || minVertexDst < 0.f) minVertexDst = 0.f;

    std::vector<Vector3> samples{path.points().front()};
    for (int s = 0; s < path.numSegments(); ++s) {
        const auto p = path.GetPointsInSegment(s);
        // Between the chord and the control polygon, which bound the curve's length.
        const float net =
            Math::Distance(p[0], p[1]) + Math::Distance(p[1], p[2]) + Math::Distance(p[2], p[3]);
        const float estimate = (Math::Distance(p[0], p[3]) + net) * 0.5f;
        // A chord of 4 and a net of 6 give an estimate of 5, so 50 samples.
        const float wanted = std::ceil(estimate * kSamplesPerMetre);
        const int count =
            std::isfinite(wanted)
                ? int(std::clamp(wanted, float(kMinSamplesPerSegment), float(kMaxSamplesPerSegment)))
                : kMinSamplesPerSegment;
        // Starts at 1 because the point at 0 is the previous segment's end and already stored.
        for (int i = 1; i <= count; ++i)
            samples.push_back(path.EvaluateSegment(s, float(i) / float(count)));
    }

    _localPoints.push_back(samples.front());
    Vector3 lastKept = samples.front();
    float sinceKept = 0.f;
    for (size_t i = 1; i + 1 < samples.size(); ++i) {
        sinceKept += Math::Distance(samples[i - 1], samples[i]);
        const Vector3 chord = samples[i] - lastKept, ahead = samples[i + 1] - samples[i];
        // A zero vector has no angle to measure. The distance was added above, so it still counts.
        if (Math::IsApproximatelyZero(chord) || Math::IsApproximatelyZero(ahead)) continue;
        // The chord runs from the last kept vertex, so slight turns add up over many samples until
        // they pass the limit.
        if (sinceKept >= minVertexDst && Math::Angle(chord, ahead) > maxAngleError) {
            _localPoints.push_back(samples[i]);
            lastKept = samples[i];
            sinceKept = 0.f;
        }
    }
    _localPoints.push_back(samples.back());
}

Vector3 VertexPath::ToWorld(Vector3 local) const {
    Transform* t = _space.Get();
    return t ? t->TransformPoint(local) : local;
}

Vector3 VertexPath::GetPoint(int index) const {
    // Must come before the clamp, whose upper bound would be -1 here.
    if (_localPoints.empty()) return ToWorld(Vector3{0});
    index = std::clamp(index, 0, numPoints() - 1);
    return ToWorld(_localPoints[size_t(index)]);
}

float VertexPath::length() const {
    float total = 0.f;
    for (size_t i = 1; i < _localPoints.size(); ++i)
        total += Math::Distance(ToWorld(_localPoints[i - 1]), ToWorld(_localPoints[i]));
    return total;
}

}  // namespace eng
