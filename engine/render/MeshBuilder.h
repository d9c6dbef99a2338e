#pragma once
// Merges shapes into one mesh: each shape placed by a matrix, painted with a vertex colour and put
// on a sub-mesh of the caller's choosing. A body made of many primitives then draws as one mesh
// (one draw per sub-mesh) instead of one renderer per primitive.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PrimitiveMesh.h"

namespace eng {

class Mesh;

class MeshBuilder {
public:
    // Appends `shape` carried by `pose` (a mirrored pose keeps its faces turned outwards).
    void Add(const Mesh& shape, const Matrix4& pose, Color color, int subMesh = 0);
    // A fresh mesh of a built-in shape with `slices` segments around round shapes (the shared
    // ones have 24; 3 at least) and two thirds as many from pole to pole.
    static Mesh* Primitive(PrimitiveType type, int slices);
    // A built-in shape with `slices` segments around, as Primitive makes it.
    void AddPrimitive(PrimitiveType type, int slices, const Matrix4& pose, Color color, int subMesh = 0);
    bool empty() const { return _positions.empty(); }
    size_t vertexCount() const { return _positions.size(); }
    size_t triangleCount() const;
    // A new run-time mesh of everything added, bounds and tangents computed.
    Mesh* Build(std::string name) const;

private:
    std::vector<Vector3> _positions, _normals;
    std::vector<Vector2> _uvs;
    std::vector<Color> _colors;
    std::vector<std::vector<uint32_t>> _subMeshes;
};

}  // namespace eng
