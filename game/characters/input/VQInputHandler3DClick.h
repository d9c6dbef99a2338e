#pragma once
// Turns a press and a release on one 3D collider within 0.25 s of real time into a click. World
// objects attach it and switch it on while they can be tapped; it is created off.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/input/Finger.h"
#include "engine/physics/Collider.h"
#include "game/world/links/IVQInputHandler3DClick.h"

namespace cafe {

class VQInputHandler3DClick : public eng::Component, public IVQInputHandler3DClick {
public:
    static constexpr float _thresholdForTouch = 0.25f;

    void SetEnabled(bool enable) override { _enabled = enable; }
    bool GetEnabled() const override { return _enabled; }
    eng::Callback<eng::Collider*>& OnClickObject() override { return _onClickObject; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ENG_DESIGNER_ACCESS;
    void _OnPressed(const eng::Finger& finger);
    void _OnReleased(const eng::Finger& finger);
    static eng::Collider* _ColliderAt(eng::Vector2 screen);

    eng::Callback<eng::Collider*> _onClickObject;
    bool _enabled = false;
    std::optional<int> _touchFinger;
    eng::Ref<eng::Collider> _touchCollider;
    double _timeToTouch = 0.0;
};

}  // namespace cafe
