/*
 * Box collider that stores its unscaled edge lengths and supplies the matching Bullet shape for a
 * given scale.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider&) = default;

    // Full edge lengths in local units.
    Vector3 size() const { return _size; }
    void SetSize(Vector3 s);

protected:
    // The caller owns the returned shape.
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;

private:
    ENG_DESIGNER_ACCESS;
    Vector3 _size{1};
};

}  // namespace eng
