#pragma once
// Triangle geometry: vertex streams (positions, normals, tangents, four UV channels, colours),
// sub-meshes of triangle indices (one per material), blend shapes, bone weights and bind poses.
// A renderer re-uploads it when `version()` changes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

enum class IndexFormat { UInt16 = 0, UInt32 = 1 };

struct BoneWeight {
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 0, weight1 = 0, weight2 = 0, weight3 = 0;
};

class Mesh : public Object {
public:
    static Mesh* Create(std::string name = "Mesh");
    // An independent copy (a mesh filter's own instance).
    static Mesh* CreateCopy(const Mesh* source);

    explicit Mesh(std::string name);
    Mesh(const Mesh& other);

    const std::string& name() const { return _name; }
    void SetName(std::string n) { _name = std::move(n); }

    const std::vector<Vector3>& vertices() const { return _vertices; }
    // Changing the vertex count drops streams and blend shapes of the old length.
    void SetVertices(std::vector<Vector3> v);
    const std::vector<Vector3>& normals() const { return _normals; }
    void SetNormals(std::vector<Vector3> v);
    const std::vector<Vector4>& tangents() const { return _tangents; }
    void SetTangents(std::vector<Vector4> v);
    // Channels 0..3; empty for other channels.
    const std::vector<Vector2>& uv(int channel = 0) const;
    void SetUVs(int channel, std::vector<Vector2> uv);
    const std::vector<Color>& colors() const { return _colors; }
    void SetColors(std::vector<Color> c);

    int subMeshCount() const { return int(_subMeshes.size()); }
    void SetSubMeshCount(int n);
    // Indices out of range or not a multiple of three are refused (false).
    bool SetTriangles(std::vector<uint32_t> indices, int subMesh = 0);
    const std::vector<uint32_t>& GetTriangles(int subMesh = 0) const;
    // Every sub-mesh's indices in order.
    std::vector<uint32_t> triangles() const;
    IndexFormat indexFormat() const { return _indexFormat; }
    void SetIndexFormat(IndexFormat f) { _indexFormat = f; }

    struct BlendShapeFrame {
        float weight = 100.f;
        std::vector<Vector3> deltaVertices, deltaNormals, deltaTangents;
    };
    struct BlendShape {
        std::string name;
        std::vector<BlendShapeFrame> frames;
    };
    int blendShapeCount() const { return int(_blendShapes.size()); }
    const std::vector<BlendShape>& blendShapes() const { return _blendShapes; }
    // False when the delta count does not match the vertex count.
    bool AddBlendShapeFrame(const std::string& shape, float weight, std::vector<Vector3> deltaVertices,
                            std::vector<Vector3> deltaNormals = {}, std::vector<Vector3> deltaTangents = {});
    void ClearBlendShapes();
    const std::vector<BoneWeight>& boneWeights() const { return _boneWeights; }
    void SetBoneWeights(std::vector<BoneWeight> w) { _boneWeights = std::move(w); }
    const std::vector<Matrix4>& bindposes() const { return _bindposes; }
    void SetBindposes(std::vector<Matrix4> m) { _bindposes = std::move(m); }

    const Bounds& bounds() const { return _bounds; }
    void SetBounds(const Bounds& b) { _bounds = b; }
    void RecalculateBounds();
    // Area-weighted face normals averaged per vertex.
    void RecalculateNormals();
    // From UV channel 0; w holds the handedness.
    void RecalculateTangents();
    void Clear();

    uint32_t version() const { return _version; }
    void MarkChanged() { ++_version; }

protected:
    void DestroyNow() override;

private:
    std::string _name;
    std::vector<Vector3> _vertices, _normals;
    std::vector<Vector4> _tangents;
    std::vector<Vector2> _uv[4];
    std::vector<Color> _colors;
    std::vector<std::vector<uint32_t>> _subMeshes{{}};
    IndexFormat _indexFormat = IndexFormat::UInt16;
    std::vector<BlendShape> _blendShapes;
    std::vector<BoneWeight> _boneWeights;
    std::vector<Matrix4> _bindposes;
    Bounds _bounds;
    uint32_t _version = 1;
};

}  // namespace eng
