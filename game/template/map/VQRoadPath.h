#pragma once
// A path joined from the path segments of several road pieces: their sampled points in order,
// each join counted once, through a smooth Bezier and sampled again into one vertex path.
#include <vector>

#include "engine/camera/BezierPath.h"
#include "engine/camera/BezierPathComponent.h"
#include "engine/camera/VertexPath.h"

namespace eng {
class Transform;
}

namespace cafe {

class VQRoadPath {
public:
    static constexpr float kMaxAngleError = 0.3f;
    static constexpr float kMinVertexDst = 0.f;

    // False for a missing or empty list. The joined points are taken as they are read from the
    // segments and laid out in the space of `transformOfPath`.
    bool BuildPath(const std::vector<eng::BezierPathComponent*>* paths, eng::Transform* transformOfPath);
    bool BuildPath(const std::vector<eng::BezierPathComponent*>& paths, eng::Transform* transformOfPath) {
        return BuildPath(&paths, transformOfPath);
    }
    void Clear();

    const eng::VertexPath& Path() const { return _path; }
    // The Bezier the vertex path was sampled from; its anchors are the joined points.
    const eng::BezierPath& JoinedBezier() const { return _bezier; }

private:
    eng::BezierPath _bezier;
    eng::VertexPath _path;
};

}  // namespace cafe
