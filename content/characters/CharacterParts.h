#pragma once
// The pieces every character template is made of: toon materials, primitive body parts, empty
// points, animator clips and the "parameter equals value" condition their animators switch on.
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/render/PrimitiveMesh.h"

namespace eng {
class AnimationClip;
class GameObject;
class Material;
class Transform;
}  // namespace eng

namespace cafe::content {

class CharacterParts {
public:
    // A toon material named "<folder>/<name>".
    static eng::Material* Paint(std::string_view folder, const std::string& name, eng::Color color,
                                float smoothness = 0.15f);
    // A primitive without collider at a local pose.
    static eng::GameObject* Part(eng::PrimitiveType type, const std::string& name, eng::Transform* parent,
                                 eng::Material* m, eng::Vector3 position, eng::Vector3 scale,
                                 eng::Vector3 euler = eng::Vector3{0});
    static eng::Transform* Point(const std::string& name, eng::Transform* parent, eng::Vector3 position);
    // Merges the plain primitive parts under each transform of `root` (made by Part, opaque, no
    // children, tag or other components) into one "Body" mesh per transform, coloured per part,
    // with a coarse level of detail for a character far away. Parts that move together then draw
    // as one; call it once a body is complete. Returns the number of parts merged.
    static int MergeBody(eng::Transform* root, std::string_view folder);
    // The clip "anim/<name>.json".
    static std::shared_ptr<const eng::AnimationClip> Clip(std::string_view name);
    static eng::AnimatorCondition Is(int parameter, int value);
};

}  // namespace cafe::content
