#pragma once
// Marks geometry for the navigation bake, with an area. The geometry is either the source's own
// local-space triangles (or box), or read at bake time from what the level already has: the
// object's mesh filter, or its solid box and mesh colliders, optionally with those of its
// children (a child with a source of its own gives its geometry through that one instead).
#include <vector>

#include "engine/core/Component.h"
#include "engine/nav/NavMeshData.h"

namespace eng {

class Transform;

class NavMeshSource : public Component {
public:
    enum class Geometry { Custom, MeshFilter, Colliders };

    NavMeshSource() = default;
    NavMeshSource(const NavMeshSource&) = default;

    // Custom geometry (and the Custom kind).
    void SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> triangles);
    // A solid box of `size` around `center`, in local space.
    void SetBox(Vector3 size, Vector3 center = Vector3{0});
    Geometry geometry() const { return _geometry; }
    void SetGeometry(Geometry g) { _geometry = g; }
    // With MeshFilter or Colliders: the children's too.
    bool includeChildren() const { return _includeChildren; }
    void SetIncludeChildren(bool v) { _includeChildren = v; }
    int area() const { return _area; }
    void SetArea(int area) { _area = (area >= 0 && area < 32) ? area : 0; }

    // The geometry in world space.
    NavMeshBuildSource ToBuildSource() const;
    // Every active, enabled source in the loaded scenes.
    static std::vector<NavMeshBuildSource> CollectAll();
    // The enabled sources of one object tree, the root's own included. Activity counts inside the
    // tree only, so a template bakes its own data while it is still built under an inactive holder.
    static std::vector<NavMeshBuildSource> CollectUnder(const Transform* root);

private:
    ENG_DESIGNER_ACCESS;
    // `treeOnly`: objects and colliders count by their own flags, not the scene's.
    void Gather(const Transform* t, NavMeshBuildSource& out, bool treeOnly) const;
    NavMeshBuildSource Build(bool treeOnly) const;

    std::vector<Vector3> _vertices;
    std::vector<uint32_t> _triangles;
    Geometry _geometry = Geometry::Custom;
    bool _includeChildren = false;
    int _area = 0;
};

}  // namespace eng
