/*
 * Holds anchors and sampling settings and derives both paths from them on demand. Setters only
 * mark the result stale; the next call to bezierPath() or path() rebuilds both together, so
 * several changes in a row cost one build.
 */
#include "engine/camera/BezierPathComponent.h"

#include <cmath>

namespace eng {

void BezierPathComponent::SetAnchors(std::vector<Vector3> anchors) {
    _anchors = std::move(anchors);
    _built = false;
}

void BezierPathComponent::SetMaxAngleError(float degrees) {
    // A rejected value keeps the old setting and the paths already built.
    if (!std::isfinite(degrees) || degrees < 0.f) return;
    _maxAngleError = degrees;
    _built = false;
}

void BezierPathComponent::SetMinVertexDst(float distance) {
    if (!std::isfinite(distance) || distance < 0.f) return;
    _minVertexDst = distance;
    _built = false;
}

void BezierPathComponent::Build() const {
    if (_built) return;
    // The Bezier path must come first, as the vertex path is sampled from it.
    _bezier = BezierPath(_anchors);
    _vertices = VertexPath(_bezier, transform(), _maxAngleError, _minVertexDst);
    _built = true;
}

const BezierPath& BezierPathComponent::bezierPath() const {
    Build();
    return _bezier;
}

const VertexPath& BezierPathComponent::path() const {
    Build();
    return _vertices;
}

}  // namespace eng
