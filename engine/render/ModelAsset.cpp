/*
 * Turns a binary glTF file into parts, each with a mesh, its materials and a position, and builds
 * game objects from them. `Load` looks in a process-wide cache, then reads the bytes and calls
 * `Parse`, which decodes pictures, walks the scene's nodes and fills one mesh per node. Rotation
 * and scale are baked into the vertices, while the node's origin becomes the part's position. The
 * asset refers to its meshes and materials through `Ref`, so `Load` checks `Alive` before reusing
 * an entry. Instances share those meshes and materials.
 */
#include "engine/render/ModelAsset.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <map>
#include <memory>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"

// The glTF reader is compiled here once, without its own image decoder (ours reads the pictures)
// and without reading files on its own (the bytes come from the assets root).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wuseless-cast"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wnull-dereference"
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>
#pragma GCC diagnostic pop

namespace eng {

namespace {

// `std::less<>` lets `find` take a `string_view` without building a string. The assets sit behind
// `unique_ptr`, so their addresses hold while the map changes around them.
std::map<std::string, std::unique_ptr<ModelAsset>, std::less<>>& Cache() {
    static std::map<std::string, std::unique_ptr<ModelAsset>, std::less<>> cache;
    return cache;
}

// Keeps a picture's encoded bytes; the engine's texture decodes them.
bool KeepEncodedImage(tinygltf::Image* image, const int, std::string*, std::string*, int, int,
                      const unsigned char* bytes, int size, void*) {
    if (!image || !bytes || size <= 0) return false;
    image->image.assign(bytes, bytes + size);
    // Tells the reader that `image` holds the encoded file rather than pixels.
    image->as_is = true;
    return true;
}

// The file's right-handed frame to ours: x changes sign.
Vector3 FromFile(Vector3 v) {
    return {-v.x, v.y, v.z};
}

// A node carries either a full matrix or separate translation, rotation and scale; absent ones
// count as identity.
Matrix4 NodeMatrix(const tinygltf::Node& n) {
    if (n.matrix.size() == 16) {
        Matrix4 m;
        // File and glm both store columns first, so entry 12 is column 3, row 0: the x
        // translation.
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) m[c][r] = float(n.matrix[size_t(c * 4 + r)]);
        return m;
    }
    Matrix4 m(1.f);
    // Each step multiplies on the right, giving T * R * S: a point is scaled first, then rotated,
    // then moved.
    if (n.translation.size() == 3)
        m = glm::translate(m, Vector3{float(n.translation[0]), float(n.translation[1]), float(n.translation[2])});
    // The file stores x, y, z, w, while glm's constructor takes w first.
    if (n.rotation.size() == 4)
        m *= glm::mat4_cast(glm::quat(float(n.rotation[3]), float(n.rotation[0]), float(n.rotation[1]),
                                      float(n.rotation[2])));
    if (n.scale.size() == 3) m = glm::scale(m, Vector3{float(n.scale[0]), float(n.scale[1]), float(n.scale[2])});
    return m;
}

// One accessor's elements as floats (`width` a element); false on a kind this reader does not take.
bool ReadFloats(const tinygltf::Model& model, int accessorIndex, int width, std::vector<float>& out) {
    if (accessorIndex < 0 || accessorIndex >= int(model.accessors.size())) return false;
    const tinygltf::Accessor& a = model.accessors[size_t(accessorIndex)];
    if (a.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || a.bufferView < 0 ||
        a.bufferView >= int(model.bufferViews.size()))
        return false;
    // Stops, say, a two-component accessor from being read as positions.
    if (tinygltf::GetNumComponentsInType(uint32_t(a.type)) != width) return false;
    const tinygltf::BufferView& view = model.bufferViews[size_t(a.bufferView)];
    if (view.buffer < 0 || view.buffer >= int(model.buffers.size())) return false;
    const std::vector<unsigned char>& data = model.buffers[size_t(view.buffer)].data;
    // A stride of 0 means tightly packed: 12 bytes for three floats. Interleaved positions and
    // normals would give 24.
    const size_t stride = view.byteStride ? view.byteStride : size_t(width) * sizeof(float);
    const size_t start = view.byteOffset + a.byteOffset;
    // The last element needs its own bytes but not a full stride. Four positions at stride 24 need
    // 3 * 24 + 12 = 84 bytes after the start. The zero test comes first because `count - 1` would
    // wrap.
    if (a.count == 0 || start + stride * (a.count - 1) + size_t(width) * sizeof(float) > data.size()) return false;
    out.resize(a.count * size_t(width));
    // Copied as bytes, since an offset from the file need not be aligned for a float.
    for (size_t i = 0; i < a.count; ++i)
        std::memcpy(&out[i * size_t(width)], &data[start + i * stride], size_t(width) * sizeof(float));
    return true;
}

// Widens 8, 16 or 32-bit indices to 32 bits. On false, `out` may be partly filled and must not be
// used.
bool ReadIndices(const tinygltf::Model& model, int accessorIndex, size_t vertexCount, std::vector<uint32_t>& out) {
    if (accessorIndex < 0 || accessorIndex >= int(model.accessors.size())) return false;
    const tinygltf::Accessor& a = model.accessors[size_t(accessorIndex)];
    if (a.type != TINYGLTF_TYPE_SCALAR || a.bufferView < 0 || a.bufferView >= int(model.bufferViews.size()))
        return false;
    const tinygltf::BufferView& view = model.bufferViews[size_t(a.bufferView)];
    if (view.buffer < 0 || view.buffer >= int(model.buffers.size())) return false;
    const std::vector<unsigned char>& data = model.buffers[size_t(view.buffer)].data;
    const size_t size = a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT     ? 4
                        : a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ? 2
                        : a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE  ? 1
                                                                                    : 0;
    // Size 0 marks a component type not handled here. The count must make whole triangles, as the
    // caller reads triangle lists only.
    if (!size || a.count % 3 != 0) return false;
    const size_t stride = view.byteStride ? view.byteStride : size;
    const size_t start = view.byteOffset + a.byteOffset;
    if (a.count == 0 || start + stride * (a.count - 1) + size > data.size()) return false;
    out.resize(a.count);
    for (size_t i = 0; i < a.count; ++i) {
        const unsigned char* p = &data[start + i * stride];
        uint32_t v = 0;
        if (size == 4) {
            std::memcpy(&v, p, 4);
        } else if (size == 2) {
            uint16_t s = 0;
            std::memcpy(&s, p, 2);
            v = s;
        } else {
            v = *p;
        }
        // Checked against this primitive's own vertices, before the caller shifts the indices.
        // Later, an index too high could land unnoticed on another primitive's vertex.
        if (v >= vertexCount) return false;
        out[i] = v;
    }
    return true;
}

// `textures` runs parallel to the file's images, not to its textures. An index out of range, such
// as the -1 for a primitive without a material, gives a plain default material.
Material* MakeMaterial(const tinygltf::Model& model, int index, const std::string& modelName,
                       std::vector<Ref<Texture2D>>& textures) {
    if (index < 0 || index >= int(model.materials.size()))
        return Material::Create("Cafe/ToonLit", modelName + "/Default");
    const tinygltf::Material& src = model.materials[size_t(index)];
    const auto& pbr = src.pbrMetallicRoughness;
    Color base{1, 1, 1, 1};
    if (pbr.baseColorFactor.size() == 4)
        base = {float(pbr.baseColorFactor[0]), float(pbr.baseColorFactor[1]), float(pbr.baseColorFactor[2]),
                float(pbr.baseColorFactor[3])};
    const bool blend = src.alphaMode == "BLEND";
    Material* m = Material::Create("Cafe/ToonLit", modelName + "/" + src.name);
    m->SetColor("_BaseColor", base);
    // The file gives roughness, the shader takes the opposite: 0.3 becomes 0.7. The clamp keeps
    // values outside 0 to 1 from passing through.
    m->SetFloat("_Smoothness", std::clamp(1.f - float(pbr.roughnessFactor), 0.f, 1.f));
    // Glass and other see-through parts: lit, blended after the opaque pass.
    if (blend) m->SetRenderQueue(3000);
    // Two steps: the material names a texture, and the texture names an image. If either is out of
    // range or the picture did not decode, "_BaseMap" stays unset and the base colour is still
    // used.
    const int tex = pbr.baseColorTexture.index;
    if (tex >= 0 && tex < int(model.textures.size())) {
        const int source = model.textures[size_t(tex)].source;
        if (source >= 0 && source < int(textures.size()) && textures[size_t(source)])
            m->SetTexture("_BaseMap", textures[size_t(source)].Get());
    }
    return m;
}

}  // namespace

// Null when the bytes do not parse, a triangle primitive has unreadable positions or indices, the
// node walk goes wrong, or no part results. Unreadable normals, UVs or pictures are replaced or
// left out instead.
std::unique_ptr<ModelAsset> ModelAsset::Parse(std::string name, const std::vector<uint8_t>& bytes) {
    // The reader takes the length as `unsigned`, so a larger size would be cut short by the cast.
    if (bytes.empty() || bytes.size() > size_t(UINT32_MAX)) return nullptr;
    tinygltf::TinyGLTF reader;
    reader.SetImageLoader(KeepEncodedImage, nullptr);
    tinygltf::Model model;
    std::string err, warn;
    if (!reader.LoadBinaryFromMemory(&model, &err, &warn, bytes.data(), unsigned(bytes.size())))
        return nullptr;

    auto asset = std::make_unique<ModelAsset>();
    asset->_name = std::move(name);
    std::vector<Ref<Texture2D>> textures;
    for (size_t i = 0; i < model.images.size(); ++i) {
        tinygltf::Image& image = model.images[i];
        std::vector<uint8_t> encoded = image.image;
        // When the reader left no bytes in the image, they are cut from the buffer view that holds
        // them, after a check that the view lies inside its buffer.
        if (encoded.empty() && image.bufferView >= 0 && image.bufferView < int(model.bufferViews.size())) {
            const tinygltf::BufferView& v = model.bufferViews[size_t(image.bufferView)];
            if (v.buffer >= 0 && v.buffer < int(model.buffers.size()) &&
                v.byteOffset + v.byteLength <= model.buffers[size_t(v.buffer)].data.size()) {
                const auto& d = model.buffers[size_t(v.buffer)].data;
                encoded.assign(d.begin() + std::ptrdiff_t(v.byteOffset),
                               d.begin() + std::ptrdiff_t(v.byteOffset + v.byteLength));
            }
        }
        Texture2D* t = encoded.empty() ? nullptr : Texture2D::Decode(asset->_name + "/" + image.name, encoded);
        if (t) t->SetWrapMode(TextureWrapMode::Repeat);
        // Added even when null, so that position i still belongs to image i.
        textures.emplace_back(t);
    }
    // Filled on first use, so primitives naming the same material share one object and unused
    // materials are never made.
    std::vector<Ref<Material>> materials(model.materials.size());

    // Walk the default scene's nodes, composing each node's matrix with its parents'.
    std::vector<std::pair<int, Matrix4>> todo;
    // A file without a default scene gets its first one.
    const int sceneIndex = model.defaultScene >= 0 ? model.defaultScene : 0;
    if (sceneIndex < int(model.scenes.size())) {
        for (int n : model.scenes[size_t(sceneIndex)].nodes) todo.emplace_back(n, Matrix4(1.f));
    }
    bool first = true;
    size_t guard = 0;
    while (!todo.empty()) {
        // Copies the entry, which the pop then removes. Working from the back visits later
        // siblings first, and `_parts` follows that order.
        auto [index, parentMatrix] = todo.back();
        todo.pop_back();
        // The visit limit ends a walk through nodes that list each other as children: with 10
        // nodes, the 41st visit rejects the file.
        if (index < 0 || index >= int(model.nodes.size()) || ++guard > model.nodes.size() * 4) return nullptr;
        const tinygltf::Node& node = model.nodes[size_t(index)];
        const Matrix4 world = parentMatrix * NodeMatrix(node);
        // Children are queued before the mesh test, so a node serving only as a group still passes
        // its matrix on.
        for (int c : node.children) todo.emplace_back(c, world);
        if (node.mesh < 0 || node.mesh >= int(model.meshes.size())) continue;

        // The last column of the world matrix is the node's origin. Vertices below use only the
        // 3x3 part, so the mesh stays centred on its own pivot and can be turned about it.
        const Vector3 origin = FromFile(Vector3(world[3]));
        const glm::mat3 linear(world);
        // Inverse transpose, to keep normals perpendicular under uneven scaling.
        const glm::mat3 normalLinear = glm::transpose(glm::inverse(linear));
        std::vector<Vector3> vertices, normals;
        std::vector<Vector2> uv0, uv1;
        std::vector<std::vector<uint32_t>> subMeshes;
        Part part;
        part.name = node.name.empty() ? model.meshes[size_t(node.mesh)].name : node.name;
        part.position = origin;
        for (const tinygltf::Primitive& prim : model.meshes[size_t(node.mesh)].primitives) {
            if (prim.mode != TINYGLTF_MODE_TRIANGLES) continue;
            // -1 for a missing attribute falls to the range check in `ReadFloats`, so absent and
            // unreadable streams take the same path.
            const auto attr = [&](const char* key) {
                auto it = prim.attributes.find(key);
                return it == prim.attributes.end() ? -1 : it->second;
            };
            std::vector<float> pos, nrm, t0, t1;
            if (!ReadFloats(model, attr("POSITION"), 3, pos)) return nullptr;
            const size_t count = pos.size() / 3;
            // The size is compared as well, because the loop below reads one normal for each
            // position.
            const bool hasNormals = ReadFloats(model, attr("NORMAL"), 3, nrm) && nrm.size() == pos.size();
            const bool hasUv0 = ReadFloats(model, attr("TEXCOORD_0"), 2, t0) && t0.size() == count * 2;
            const bool hasUv1 = ReadFloats(model, attr("TEXCOORD_1"), 2, t1) && t1.size() == count * 2;
            std::vector<uint32_t> indices;
            if (prim.indices >= 0) {
                if (!ReadIndices(model, prim.indices, count, indices)) return nullptr;
            } else {
                // Without an index list the vertices are corners in order: 0, 1, 2 is the first
                // triangle.
                for (uint32_t i = 0; i < uint32_t(count); ++i) indices.push_back(i);
            }
            // All primitives of the node share one vertex list. If the first brought 100 vertices,
            // index 3 of the second becomes 103.
            const uint32_t base = uint32_t(vertices.size());
            for (size_t i = 0; i < count; ++i) {
                const Vector3 p{pos[i * 3], pos[i * 3 + 1], pos[i * 3 + 2]};
                // The node's transform applies in the file's frame, so the mirroring comes after
                // it.
                vertices.push_back(FromFile(linear * p));
                const Vector3 n = hasNormals ? Vector3{nrm[i * 3], nrm[i * 3 + 1], nrm[i * 3 + 2]} : Vector3{0, 1, 0};
                normals.push_back(Math::Normalize(FromFile(normalLinear * n)));
                // The file's pictures run top row first; ours bottom row first.
                uv0.push_back(hasUv0 ? Vector2{t0[i * 2], 1.f - t0[i * 2 + 1]} : Vector2{0});
                uv1.push_back(hasUv1 ? Vector2{t1[i * 2], 1.f - t1[i * 2 + 1]} : Vector2{0});
            }
            for (uint32_t& i : indices) i += base;
            // The mirror turns the file's counter-clockwise faces round; ours are clockwise.
            for (size_t t = 0; t + 2 < indices.size(); t += 3) std::swap(indices[t + 1], indices[t + 2]);
            // Each primitive adds one sub-mesh and one material in the same order, which is how
            // the renderer pairs them.
            subMeshes.push_back(std::move(indices));
            if (prim.material >= 0 && prim.material < int(materials.size())) {
                Ref<Material>& slot = materials[size_t(prim.material)];
                if (!slot) slot = MakeMaterial(model, prim.material, asset->_name, textures);
                part.materials.push_back(slot);
            } else {
                part.materials.emplace_back(MakeMaterial(model, -1, asset->_name, textures));
            }
        }
        if (subMeshes.empty()) continue;
        Mesh* mesh = Mesh::Create(asset->_name + "/" + part.name);
        // Read before the move below empties `vertices`.
        const size_t vertexCount = vertices.size();
        mesh->SetIndexFormat(vertexCount > 65535 ? IndexFormat::UInt32 : IndexFormat::UInt16);
        // Positions before triangles: `SetTriangles` refuses indices beyond the vertices already
        // stored.
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetUVs(0, std::move(uv0));
        mesh->SetUVs(1, std::move(uv1));
        mesh->SetSubMeshCount(int(subMeshes.size()));
        for (size_t i = 0; i < subMeshes.size(); ++i) mesh->SetTriangles(std::move(subMeshes[i]), int(i));
        mesh->RecalculateBounds();
        Bounds b = mesh->bounds();
        // `b` is a copy: the mesh keeps bounds around its pivot, while the asset's are in model
        // space. A box centred at (0, 1, 0) on a part at (2, 0, 0) counts at (2, 1, 0).
        b.center += origin;
        // The first box replaces the default one instead of growing it, so the default has no
        // share in the result.
        if (first) {
            asset->_bounds = b;
            first = false;
        } else {
            asset->_bounds.Encapsulate(b);
        }
        part.mesh = mesh;
        asset->_parts.push_back(std::move(part));
    }
    if (asset->_parts.empty()) return nullptr;
    return asset;
}

// One lost mesh or material is enough to make `Load` read the file again, since a part without it
// could not be built as before.
bool ModelAsset::Alive() const {
    for (const Part& p : _parts) {
        if (!p.mesh) return false;
        for (const Ref<Material>& m : p.materials)
            if (!m) return false;
    }
    return true;
}

// `path` comes without its extension and serves as cache key and asset name. Failures are not
// stored, so a later call tries again. The cache owns the result: the pointer lasts until the
// entry is replaced or the cache is reset.
const ModelAsset* ModelAsset::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) {
        // A new engine context drops the meshes; the file is read again.
        if (it->second && it->second->Alive()) return it->second.get();
        // The dead entry has to go, because `emplace` below keeps an existing key's value.
        cache.erase(it);
    }
    const std::string file = std::string(path) + ".glb";
    std::optional<std::vector<uint8_t>> bytes = Assets::ReadBytes(file);
    if (!bytes) return nullptr;
    std::unique_ptr<ModelAsset> asset = Parse(std::string(path), *bytes);
    if (!asset) return nullptr;
    // Taken before the move, which leaves `asset` empty.
    const ModelAsset* out = asset.get();
    cache.emplace(std::string(path), std::move(asset));
    return out;
}

// Destroys the cached assets, so pointers from `Load` and `FindPart` must not be used afterwards.
void ModelAsset::ResetLoadCache() {
    Cache().clear();
}

// With duplicate names the first part in walk order wins.
const ModelAsset::Part* ModelAsset::FindPart(std::string_view name) const {
    for (const Part& p : _parts)
        if (p.name == name) return &p;
    return nullptr;
}

// `triangles()` joins the sub-meshes into a new vector for each part, so this is not for calling
// every frame. Parts whose mesh is gone count as 0.
int ModelAsset::triangleCount() const {
    int n = 0;
    for (const Part& p : _parts)
        if (const Mesh* m = p.mesh.Get()) n += int(m->triangles().size() / 3);
    return n;
}

namespace {

// Null when the mesh is gone. Mesh and materials are set as shared, so editing them directly
// changes every instance.
GameObject* MakePart(const ModelAsset::Part& part, Transform* parent, Vector3 localPosition) {
    Mesh* mesh = part.mesh.Get();
    if (!mesh) return nullptr;
    auto* go = GameObject::Create(part.name, parent);
    go->transform()->SetLocalPosition(localPosition);
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    std::vector<Material*> list;
    for (const Ref<Material>& m : part.materials) list.push_back(m.Get());
    go->AddComponent<MeshRenderer>()->SetSharedMaterials(list);
    return go;
}

}  // namespace

// Parts hang directly under the holder, without the file's node tree, since their positions
// already include their parents' transforms. A null `only` takes them all; if it accepts none, the
// holder is still returned, empty.
GameObject* ModelAsset::Instantiate(Transform* parent, std::string holderName,
                                    bool (*only)(std::string_view partName)) const {
    auto* holder = GameObject::Create(holderName.empty() ? _name : std::move(holderName), parent);
    for (const Part& p : _parts)
        if (!only || only(p.name)) MakePart(p, holder->transform(), p.position);
    return holder;
}

// The caller's position is used in place of the part's own, so a single piece can be put anywhere.
// An unknown name gives null.
GameObject* ModelAsset::InstantiatePart(std::string_view partName, Transform* parent, Vector3 localPosition) const {
    const Part* p = FindPart(partName);
    return p ? MakePart(*p, parent, localPosition) : nullptr;
}

}  // namespace eng
