#pragma once
// A viewport that shows part of a larger content rectangle, moved by dragging or the wheel.
// Elastic ends let the content overshoot with a rubber-band feel and spring back; inertia keeps
// it gliding after a release. Runs on unscaled time so paused games still scroll.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    RectTransform* content() const { return _content.Get(); }
    void SetContent(RectTransform* c) { _content = c; }
    // The visible area; its own rect when not set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* v) { _viewport = v; }
    bool horizontal() const { return _horizontal; }
    void SetHorizontal(bool v) { _horizontal = v; }
    bool vertical() const { return _vertical; }
    void SetVertical(bool v) { _vertical = v; }
    MovementType movementType() const { return _movementType; }
    void SetMovementType(MovementType m) { _movementType = m; }
    float elasticity() const { return _elasticity; }
    void SetElasticity(float e) { _elasticity = e; }
    bool inertia() const { return _inertia; }
    void SetInertia(bool v) { _inertia = v; }
    float decelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float r) { _decelerationRate = r; }
    float scrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float s) { _scrollSensitivity = s; }
    Vector2 velocity() const { return _velocity; }
    void SetVelocity(Vector2 v) { _velocity = v; }
    bool isDragging() const { return _dragging; }
    void StopMovement() { _velocity = Vector2{0}; }

    // 0 at the left / bottom end, 1 at the right / top end.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    void SetNormalizedPosition(float value, int axis);

    UIEvent<Vector2>& onValueChanged() { return _onValueChanged; }

    // How far the content must move (in viewport units) to sit inside its bounds.
    Vector2 CalculateOffset(Vector2 delta) const;
    // Bounds of the view and of the content in viewport local space (min, max).
    void GetBounds(Vector2& viewMin, Vector2& viewMax, Vector2& contentMin, Vector2& contentMax) const;
    // One step of spring-back and inertia (LateUpdate does this with the unscaled frame time).
    void Step(float dt);

    void OnInitializePotentialDrag(PointerEventData& e) override {
        _velocity = Vector2{0};
        (void)e;
    }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

protected:
    void LateUpdate() override { Step(DeltaTime()); }
    void OnDisable() override;

private:
    static float DeltaTime();
    void SetContentAnchoredPosition(Vector2 p);
    static float RubberDelta(float overStretching, float viewSize);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 1.f;
    Vector2 _velocity{0};
    bool _dragging = false;
    Vector2 _pointerStartLocal{0};
    Vector2 _contentStartPosition{0};
    Vector2 _prevPosition{0};
    UIEvent<Vector2> _onValueChanged;
};

}  // namespace eng
