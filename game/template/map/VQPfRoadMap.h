#pragma once
// A road of identical straight pieces laid one after another along z under a root.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

namespace cafe {

class VQPfRoadMap : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    // Removes the pieces there are, then builds the count of pieces; false when the template or
    // the root is missing, the count is not positive or a piece cannot be made.
    bool BuildRoad();

    int RoadPieceCount() const { return _roadPieceCount; }
    void SetRoadPieceCount(int /*count*/) {}
    float RoadPieceLength() const { return _roadPieceLength; }
    void SetRoadPieceLength(float /*length*/) {}

private:
    const eng::Template* _prefabRoad = nullptr;
    eng::Ref<eng::Transform> _rootRoad;
    int _roadPieceCount = 1;
    float _roadPieceLength = 8;
};

}  // namespace cafe
