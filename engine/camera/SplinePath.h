#pragma once
// A smooth path through points in the object's local space: cubic Hermite segments with given
// tangents (or automatic ones), measured by an arc-length table. Distances clamp to the ends.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class SplinePath : public Component {
public:
    SplinePath() = default;
    SplinePath(const SplinePath&) = default;

    // Tangents, when given, must match the points one for one; otherwise Catmull-Rom ones.
    void SetPoints(std::vector<Vector3> points, std::vector<Vector3> tangents = {});
    const std::vector<Vector3>& points() const { return _points; }

    // World-space length, point and unit direction.
    float length() const;
    Vector3 GetPointAtDistance(float distance) const;
    Vector3 GetDirectionAtDistance(float distance) const;
    Vector3 startPoint() const { return GetPointAtDistance(0); }
    Vector3 startDirection() const { return GetDirectionAtDistance(0); }

private:
    ENG_DESIGNER_ACCESS;
    void Rebuild() const;
    // Segment index and local parameter at a local-space arc length.
    void Locate(float distance, int& segment, float& t) const;
    Vector3 LocalPoint(int segment, float t) const;
    Vector3 LocalDerivative(int segment, float t) const;

    std::vector<Vector3> _points;
    std::vector<Vector3> _tangents;
    mutable std::vector<Vector3> _worldPoints;  // cache key: world matrix at build
    mutable Matrix4 _builtMatrix{0};
    mutable std::vector<float> _table;  // cumulative world length at each sample
    static constexpr int kSamplesPerSegment = 32;
};

}  // namespace eng
