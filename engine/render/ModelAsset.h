#pragma once
// A model read from a binary glTF file under the assets root ("Models/CoffeeMachine" reads
// assets/Models/CoffeeMachine.glb): its parts, each a mesh with one material per sub-mesh, in the
// engine's left-handed frame (the file's +Z stays the model's front, its -X becomes +X). A part
// sits at its node's origin; its node's rotation and scale are baked into the vertices, so that a
// template can hang a part on a pivot of its own. Texture coordinates 1, when the file has them,
// become the meshes' light-map coordinates.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class GameObject;
class Material;
class Mesh;
class Transform;

class ModelAsset {
public:
    struct Part {
        std::string name;
        Vector3 position{0};  // the node's origin in the model's frame
        Ref<Mesh> mesh;
        std::vector<Ref<Material>> materials;  // one a sub-mesh
    };

    // The model at `path` (no extension), cached for the engine context; null when the file is
    // missing or not a glTF binary this loader reads.
    static const ModelAsset* Load(std::string_view path);
    // Parses one file's bytes; null on any fault.
    static std::unique_ptr<ModelAsset> Parse(std::string name, const std::vector<uint8_t>& bytes);
    static void ResetLoadCache();

    const std::string& name() const { return _name; }
    const std::vector<Part>& parts() const { return _parts; }
    const Part* FindPart(std::string_view name) const;
    // The box round every part, in the model's frame.
    Bounds bounds() const { return _bounds; }
    int triangleCount() const;

    // One child of `parent` holding every part (or only those `only` lets through), each an
    // object of its own with a mesh filter and renderer; answers the holder.
    GameObject* Instantiate(Transform* parent, std::string holderName = {},
                            bool (*only)(std::string_view partName) = nullptr) const;
    // One part as an object under `parent` at `localPosition` (its vertices about its origin).
    GameObject* InstantiatePart(std::string_view partName, Transform* parent, Vector3 localPosition) const;

private:
    bool Alive() const;

    std::string _name;
    std::vector<Part> _parts;
    Bounds _bounds;
};

}  // namespace eng
