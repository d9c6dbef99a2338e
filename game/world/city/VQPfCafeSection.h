#pragma once
// One floor-plan section of the cafe: a root shown or hidden and the wall area on which wall
// furniture of that section is mounted.
#include "engine/core/Component.h"

namespace eng {
class Transform;
}

namespace cafe {

class VQPfFurnitureInstallableArea;

class VQPfCafeSection : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    // Switches the root only when its own active state differs.
    void ShowSection(bool show);
    VQPfFurnitureInstallableArea* InstallAreaWall() const;

protected:
    void Awake() override;

private:
    eng::Ref<eng::Transform> _rootShow;
    eng::Ref<VQPfFurnitureInstallableArea> _installAreaWall;
    bool _awakeVerified = false;
};

}  // namespace cafe
