/*
 * Passes the start, the moves and the end of a drag on as callbacks, and adds a ray test to the
 * moves that picks out objects by a tag the owner sets.
 */
#pragma once
// While the pointer drags, the objects under it that carry the collecting tag are reported.
#include <string>

#include "engine/core/Signal.h"
#include "game/characters/input/VQInputHandlerBase.h"

namespace eng {
class GameObject;
}

namespace cafe {

class VQInputHandlerDragCollect : public VQInputHandlerBase {
public:
    eng::Callback<eng::Vector3> OnMouseBegin;
    eng::Callback<eng::Vector3> OnMouseMoving;
    eng::Callback<eng::Vector3> OnMouseEnd;
    eng::Callback<eng::GameObject*> OnObjectCollecting;

    // The tag is compared at each touched move, so a change made during a drag counts from the
    // next one.
    void SetCollectingObjectTag(std::string tag) { _tagCollectingObject = std::move(tag); }

protected:
    void _OnMoveStart(eng::Vector3 position) override { OnMouseBegin(position); }
    void _OnMoving(float dt, bool touched, eng::Vector3 position, float dx, float dy) override;
    void _OnMoveEnd(eng::Vector3 position) override { OnMouseEnd(position); }

private:
    ENG_DESIGNER_ACCESS;
    std::string _tagCollectingObject = "none";
};

}  // namespace cafe
