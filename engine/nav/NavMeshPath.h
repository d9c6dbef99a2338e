#pragma once
// The corner points of a path over the navigation mesh.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

class NavMeshPath {
public:
    const std::vector<Vector3>& corners() const { return _corners; }
    NavMeshPathStatus status() const { return _status; }
    void ClearCorners() {
        _corners.clear();
        _status = NavMeshPathStatus::PathInvalid;
    }
    // Sum of the corner-to-corner distances.
    float length() const;

private:
    friend class NavWorld;
    friend class FakeNavigation;
    std::vector<Vector3> _corners;
    NavMeshPathStatus _status = NavMeshPathStatus::PathInvalid;
};

}  // namespace eng
