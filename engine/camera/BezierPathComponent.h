#pragma once
// A path component: anchor points in the object's local space, an automatic Bezier path through
// them and the vertex path sampled from it, read in world space through the object's transform.
#include <vector>

#include "engine/camera/BezierPath.h"
#include "engine/camera/VertexPath.h"
#include "engine/core/Component.h"

namespace eng {

class BezierPathComponent : public Component {
public:
    BezierPathComponent() = default;
    // A clone samples its own path, relative to its own transform.
    BezierPathComponent(const BezierPathComponent& o)
        : Component(o),
          _anchors(o._anchors),
          _maxAngleError(o._maxAngleError),
          _minVertexDst(o._minVertexDst) {}

    void SetAnchors(std::vector<Vector3> anchors);
    const std::vector<Vector3>& anchors() const { return _anchors; }
    float maxAngleError() const { return _maxAngleError; }
    void SetMaxAngleError(float degrees);
    float minVertexDst() const { return _minVertexDst; }
    void SetMinVertexDst(float distance);

    const BezierPath& bezierPath() const;
    // Rebuilt after a change to the anchors or the sampling settings.
    const VertexPath& path() const;

private:
    ENG_DESIGNER_ACCESS;
    void Build() const;

    std::vector<Vector3> _anchors;
    float _maxAngleError = 0.3f;
    float _minVertexDst = 0.f;
    mutable bool _built = false;
    mutable BezierPath _bezier;
    mutable VertexPath _vertices;
};

}  // namespace eng
