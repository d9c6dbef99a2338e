#pragma once
// The path a road piece offers to whoever follows the road.
#include "engine/camera/BezierPathComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace cafe {

class VQPfRoadPathElement : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    eng::BezierPathComponent* RoadPath() const { return _roadPath.Get(); }
    void SetRoadPath(eng::BezierPathComponent* /*path*/) {}

private:
    eng::Ref<eng::BezierPathComponent> _roadPath;
};

}  // namespace cafe
