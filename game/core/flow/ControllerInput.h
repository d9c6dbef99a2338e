#pragma once
// Records the primary pointer's press, drag and release while the game is playing. Nothing reads
// the record; it is kept for the shared framework.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace cafe {

class ControllerInput : public eng::Component {
public:
    bool touchDowned = false;
    eng::Vector2 TouchDownPosition() const { return _touchDownPosition; }
    eng::Vector2 Last() const { return _last; }

protected:
    void Update() override;

private:
    eng::Vector2 _touchDownPosition{0};
    eng::Vector2 _last{0};
};

}  // namespace cafe
