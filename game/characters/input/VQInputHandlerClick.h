#pragma once
// A short press and release on a collider (or on the one check collider) is a click.
#include "engine/core/Signal.h"
#include "engine/physics/Collider.h"
#include "game/characters/input/VQInputHandlerBase.h"

namespace cafe {

class VQInputHandlerClick : public VQInputHandlerBase {
public:
    eng::Callback<eng::Collider*> OnClicked;

protected:
    void _MyUpdate() override;

private:
    ENG_DESIGNER_ACCESS;
    eng::Collider* _ColliderUnderPointer() const;

    eng::Ref<eng::Collider> _checkCollider;
    float _clickTimeThreshold = 0.2f;
    bool _clickStarted = false;
    float _clickStartTime = 0.f;
};

}  // namespace cafe
