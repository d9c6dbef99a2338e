#pragma once
// A press and release on one collider within 0.15 s of real time, both outside the UI, is a
// click on it.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/physics/Collider.h"

namespace cafe {

class VQColliderTouchDetector : public eng::Component {
public:
    eng::Callback<VQColliderTouchDetector*, eng::Collider*> OnColliderClicked;

protected:
    void Update() override;

private:
    ENG_DESIGNER_ACCESS;
    bool _PointerOnCollider() const;

    eng::Ref<eng::Collider> _touchCollider;
    float _maxTimeForClick = 0.15f;
    float _elapsed = 0.f;
    bool _pressed = false;
};

}  // namespace cafe
