/*
 * Joins the sampled points of live segments into one Bezier, then samples that into the vertex
 * path.
 */
#include "game/template/map/VQRoadPath.h"

namespace cafe {

bool VQRoadPath::BuildPath(const std::vector<eng::BezierPathComponent*>* paths, eng::Transform* transformOfPath) {
    // Returning here leaves an earlier path untouched.
    if (!paths || paths->empty()) return false;
    std::vector<eng::Vector3> points;
    bool first = true;
    for (eng::BezierPathComponent* segment : *paths) {
        if (!eng::IsAlive(segment)) continue;
        const eng::VertexPath& v = segment->path();
        // A later segment starts where the one before it ends.
        for (int i = first ? 0 : 1; i < v.numPoints(); ++i)
            points.push_back(v.GetPoint(i));
        // Only a live segment clears this, so dead entries at the front do not cost the first live
        // one its starting point. Segments of 4 and 3 points give 4 + 2 = 6.
        first = false;
    }
    _bezier = eng::BezierPath(points);
    _path = eng::VertexPath(_bezier, transformOfPath, kMaxAngleError, kMinVertexDst);
    return true;
}

void VQRoadPath::Clear() {
    _bezier = eng::BezierPath();
    _path = eng::VertexPath();
}

}  // namespace cafe
