#pragma once
// Marks geometry for the navigation bake: a local-space triangle mesh (or box) with an area.
#include <vector>

#include "engine/core/Component.h"
#include "engine/nav/NavMeshData.h"

namespace eng {

class NavMeshSource : public Component {
public:
    NavMeshSource() = default;
    NavMeshSource(const NavMeshSource&) = default;

    void SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> triangles);
    // A solid box of `size` around `center`, in local space.
    void SetBox(Vector3 size, Vector3 center = Vector3{0});
    int area() const { return _area; }
    void SetArea(int area) { _area = (area >= 0 && area < 32) ? area : 0; }

    // The mesh in world space.
    NavMeshBuildSource ToBuildSource() const;
    // Every active, enabled source in the loaded scenes.
    static std::vector<NavMeshBuildSource> CollectAll();

private:
    ENG_DESIGNER_ACCESS;
    std::vector<Vector3> _vertices;
    std::vector<uint32_t> _triangles;
    int _area = 0;
};

}  // namespace eng
