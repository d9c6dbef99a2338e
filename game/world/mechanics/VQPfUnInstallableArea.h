#pragma once
// A volume in which nothing may be placed; its collider is made a trigger at creation.
#include "engine/core/Component.h"

namespace eng {
class Collider;
}

namespace cafe {

class VQPfUnInstallableArea : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    eng::Collider* GetCollider() const;

protected:
    void Awake() override;

private:
    eng::Ref<eng::Collider> _collider;
};

}  // namespace cafe
