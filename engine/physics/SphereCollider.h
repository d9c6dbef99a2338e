#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// The radius scales by the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider&) = default;

    float radius() const { return _radius; }
    void SetRadius(float r);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;

private:
    ENG_DESIGNER_ACCESS;
    float _radius = 0.5f;
};

}  // namespace eng
