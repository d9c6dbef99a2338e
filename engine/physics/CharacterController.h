#pragma once
// A capsule moved by displacements rather than forces: it stops at obstacles and slides along
// them. It takes part in triggers and is found by queries like any collider.
#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

class CharacterController : public Collider {
public:
    CharacterController() = default;
    CharacterController(const CharacterController&) = default;

    // Moves by `motion` (world units), sliding along what it hits; returns what was touched.
    CollisionFlags Move(Vector3 motion);

    float radius() const { return _radius; }
    void SetRadius(float r);
    float height() const { return _height; }
    void SetHeight(float h);
    // Surfaces steeper than this (degrees) count as walls: the controller slides along them
    // but never climbs them.
    float slopeLimit() const { return _slopeLimit; }
    void SetSlopeLimit(float degrees) { _slopeLimit = Math::Clamp(degrees, 0.f, 90.f); }
    // Ledges up to this high are stepped onto while moving sideways; 0 turns stepping off.
    float stepOffset() const { return _stepOffset; }
    void SetStepOffset(float h) { _stepOffset = std::isfinite(h) ? std::max(0.f, h) : _stepOffset; }
    // The gap the capsule keeps to what it meets; it rests this far above the ground.
    float skinWidth() const { return _skinWidth; }
    void SetSkinWidth(float w) { _skinWidth = std::isfinite(w) ? std::max(0.f, w) : _skinWidth; }
    // Moves shorter than this are ignored.
    float minMoveDistance() const { return _minMoveDistance; }
    void SetMinMoveDistance(float d) { _minMoveDistance = std::max(0.f, d); }

    bool isGrounded() const { return HasFlag(_collisionFlags, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return _collisionFlags; }
    // Displacement of the last move over the frame's step.
    Vector3 velocity() const { return _velocity; }

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;

private:
    ENG_DESIGNER_ACCESS;
    float _radius = 0.5f;
    float _height = 2.f;
    float _slopeLimit = 45.f;
    float _stepOffset = 0.3f;
    float _skinWidth = 0.08f;
    float _minMoveDistance = 0.001f;
    CollisionFlags _collisionFlags = CollisionFlags::None;
    Vector3 _velocity{0};
};

}  // namespace eng
