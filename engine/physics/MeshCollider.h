#pragma once
// Triangle mesh for level geometry (floors, walls). Meant for static colliders: on a
// rigid body it is always treated as kinematic, as Bullet cannot simulate concave bodies.
#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

class btTriangleMesh;

namespace eng {

class MeshCollider : public Collider {
public:
    MeshCollider();
    MeshCollider(const MeshCollider& other);
    ~MeshCollider() override;

    // Three indices per triangle into `vertices`; out-of-range triangles are skipped.
    void SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> triangles);
    const std::vector<Vector3>& vertices() const { return _vertices; }
    const std::vector<uint32_t>& triangles() const { return _triangles; }

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;

private:
    ENG_DESIGNER_ACCESS;
    std::vector<Vector3> _vertices;
    std::vector<uint32_t> _triangles;
    mutable std::unique_ptr<btTriangleMesh> _mesh;  // kept alive for the shape built from it
};

}  // namespace eng
