#pragma once
// An on-screen stick. Fixed: the background stays where content put it. Floating: it jumps to
// where the finger lands inside the joystick's area. The value is the handle's offset from the
// centre over the background radius, at most 1 long, and zero inside the dead zone.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    enum class Mode { Fixed = 0, Floating = 1 };

    Mode mode() const { return _mode; }
    void SetMode(Mode m) { _mode = m; }
    float deadZone() const { return _deadZone; }
    void SetDeadZone(float d) { _deadZone = Math::Clamp01(d); }
    // How far the handle travels, as a fraction of the background radius.
    float handleRange() const { return _handleRange; }
    void SetHandleRange(float r) { _handleRange = r > 0.f ? r : 0.f; }
    RectTransform* background() const { return _background.Get(); }
    void SetBackground(RectTransform* b) { _background = b; }
    RectTransform* handle() const { return _handle.Get(); }
    void SetHandle(RectTransform* h) { _handle = h; }

    Vector2 value() const { return _value; }
    float Horizontal() const { return _value.x; }
    float Vertical() const { return _value.y; }
    bool isHeld() const { return _held; }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    void OnDisable() override { Release(); }

private:
    void Release();
    Mode _mode = Mode::Fixed;
    float _deadZone = 0.f;
    float _handleRange = 1.f;
    Ref<RectTransform> _background;
    Ref<RectTransform> _handle;
    Vector2 _value{0};
    bool _held = false;
    int _pointerId = 0;
};

}  // namespace eng
