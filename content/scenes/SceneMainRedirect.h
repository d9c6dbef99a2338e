#pragma once
// "scene_main" belongs to the dormant menu flow; the cafe ships it empty with this component,
// which sends the player straight back to the cafe.
#include "engine/core/Component.h"

namespace cafe::content {

class SceneMainRedirect : public eng::Component {
protected:
    void Start() override;
};

}  // namespace cafe::content
