#pragma once
// The outline an object shows around its footprint while it is being placed; its edge points are
// what the placement test probes.
#include <vector>

#include "game/core/util/SceneBehaviourProperty.h"

namespace eng {
class Canvas;
class Transform;
}  // namespace eng

namespace cafe {

class VQPfInstallArea : public SceneBehaviourProperty {
    ENG_DESIGNER_ACCESS;

public:
    std::vector<eng::Transform*> GetAreaEdges() const;
    void ShowObject(bool bShow, bool withEffect) override;

protected:
    void Awake() override;

private:
    eng::Ref<eng::Canvas> _canvas;
    std::vector<eng::Ref<eng::Transform>> _areaEdges;
};

}  // namespace cafe
