#pragma once
// A Bezier path sampled into a polyline: a vertex is kept wherever the curve turns by more than
// the angle error since the last one, so straight stretches cost two vertices and bends get many.
// Vertices are stored in the space of the transform given at build and read in world space
// through it while it lives.
#include <vector>

#include "engine/camera/BezierPath.h"
#include "engine/core/Object.h"

namespace eng {

class Transform;

class VertexPath {
public:
    VertexPath() = default;
    // maxAngleError in degrees; minVertexDst is the least distance along the curve between kept
    // vertices (the two ends are always kept). A null transform means world space.
    VertexPath(const BezierPath& path, Transform* space, float maxAngleError = 0.3f,
               float minVertexDst = 0.f);

    int numPoints() const { return int(_localPoints.size()); }
    // World-space vertex; the index clamps to the path, an empty path gives the origin of its space.
    Vector3 GetPoint(int index) const;
    const std::vector<Vector3>& localPoints() const { return _localPoints; }
    // World-space length of the polyline.
    float length() const;
    bool empty() const { return _localPoints.empty(); }

    // Curve samples per metre while looking for turns, and the cap per segment.
    static constexpr float kSamplesPerMetre = 10.f;
    static constexpr int kMinSamplesPerSegment = 16;
    static constexpr int kMaxSamplesPerSegment = 10000;

private:
    Vector3 ToWorld(Vector3 local) const;

    std::vector<Vector3> _localPoints;
    Ref<Transform> _space;
};

}  // namespace eng
