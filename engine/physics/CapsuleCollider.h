#pragma once
#include "engine/physics/Collider.h"

namespace eng {

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(const CapsuleCollider&) = default;

    float radius() const { return _radius; }
    void SetRadius(float r);
    // End to end, caps included; never less than the diameter.
    float height() const { return _height; }
    void SetHeight(float h);
    // Axis of the capsule: 0 X, 1 Y, 2 Z.
    int direction() const { return _direction; }
    void SetDirection(int axis);

    static std::unique_ptr<btCollisionShape> MakeShape(float radius, float height, int direction, Vector3 scale);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;

private:
    ENG_DESIGNER_ACCESS;
    float _radius = 0.5f;
    float _height = 2.f;
    int _direction = 1;
};

}  // namespace eng
