/*
 * Static mesh helpers without data members, so callers hand in the meshes and need no object.
 * Texture mapping is entered through UVMapCreateUVMap, which forwards to _UVMapCreateUVMain2.
 * Const on a mesh pointer marks input that is only read, while a plain pointer marks a mesh that
 * may be written. Bounds come back through reference parameters, so the caller supplies the
 * variables to fill.
 */
#pragma once
// Mesh toolbox of the shared framework: a shape-similarity score, texture-coordinate generators
// (each replaces channel 0), a deep mesh copy, mesh swapping and bounds. Degenerate input (no
// vertices, zero-width ranges, missing meshes) gives zeros instead of dividing by zero.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace eng {
class GameObject;
}

namespace cafe {

class UtilMesh {
public:
    // Each mesh in a comparison gets its own axis, so two shapes modelled along different
    // directions can still be matched.
    enum class BaseAxis : int32_t { AxisX = 0, AxisY = 1, AxisZ = 2 };

    struct MeshCompareVertexInfo {
        int vertexIndex = 0;
        eng::Vector3 vertex{0};
        float radiusFromAxis = 0;
        float axisDistanceFromCenter = 0;
    };

    static float CalculateMeshSimilarity(const eng::Mesh* guideMesh, BaseAxis guideAxis,
                                         const eng::Mesh* compareMesh, BaseAxis compareAxis);
    static float _MeshCompareCalculateMeshSimilarityBySurfaceArea(const eng::Mesh* guideMesh,
                                                                  const eng::Mesh* compareMesh);
    static float _MeshCompareGetSurfaceAreaOfMesh(const eng::Mesh* mesh);
    static float _MeshCompareCalculateMeshSimilarityByRadiusAlongAxis(const eng::Mesh* guideMesh,
                                                                      BaseAxis guideAxis,
                                                                      const eng::Mesh* compareMesh,
                                                                      BaseAxis compareAxis);
    // The vertex is passed by value, so the caller's mesh data cannot change here.
    static float _CalculateRadiusByAxis(eng::Vector3 vertex, BaseAxis axis);
    static float _CalculateAxisDistanceFromCenter(eng::Vector3 vertex, BaseAxis axis);

    // The choice of generator sits in this one forward; changing it changes the mapping for
    // callers of UVMapCreateUVMap.
    static void UVMapCreateUVMap(eng::Mesh* mesh) { _UVMapCreateUVMain2(mesh); }
    static std::vector<eng::Vector2> _UVMapCreateUV1(eng::Mesh* mesh);
    static std::vector<eng::Vector2> _UVMapCreateUV2(eng::Mesh* mesh);
    static std::vector<eng::Vector2> _UVMapCreateUV3(eng::Mesh* mesh);
    static std::vector<eng::Vector2> _UVMapCreateUV4(eng::Mesh* mesh);
    // Gives the same result as _UVMapCreateUV1, so a change there shows up here too.
    static std::vector<eng::Vector2> _UVMapCreateUV5(eng::Mesh* mesh) { return _UVMapCreateUV1(mesh); }
    // The generated copy's mesh; the source mesh is not changed. The copy is the caller's.
    static eng::Mesh* _UVMapCreateUV6(eng::Mesh* mesh);
    static void _UVMapCreateUV7(eng::Mesh*) {}
    static std::vector<eng::Vector2> _UVMapCreateUV8(eng::Mesh* mesh);
    static void _UVMapCreateUV9(eng::Mesh* mesh);
    static void _UVMapCreateUV10(eng::Mesh* mesh);
    static void _UVMapCreateUV11(eng::Mesh* mesh);
    static void _UVMapCreateUV12(eng::Mesh*) {}
    static void _UVMapCreateUV13(eng::Mesh* mesh);
    static void _UVMapCreateUVMain(eng::Mesh* mesh);
    static void _UVMapCreateUVMain2(eng::Mesh* mesh);

    // Both min and max are outputs; the vertex list is only read.
    static void _CalculateVertexMinMax(const std::vector<eng::Vector3>& vertices, eng::Vector3& min,
                                       eng::Vector3& max);
    static eng::Mesh* DuplicateMesh(const eng::Mesh* mesh, const std::string& suffix);
    // Reads from the first mesh and writes to the second, so the argument order matters.
    static void _CopyBlendShapes(const eng::Mesh* mesh, eng::Mesh* clonemesh);
    static bool SetNewMesh(eng::GameObject* go, eng::Mesh* m);
    // The size is a half extent: a box from -1 to 3 on one axis has center 1 and half size 2.
    static void GetMeshBounds(const std::vector<eng::Vector3>* verts, eng::Vector3& boundCenter,
                              eng::Vector3& boundHalfSize);
    static void GetMeshBounds(const eng::Mesh* mesh, eng::Vector3& boundCenter, eng::Vector3& boundHalfSize);
    static eng::Vector3 GetMeshCenter(const eng::Mesh* mesh);
};

}  // namespace cafe
