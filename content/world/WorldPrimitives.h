#pragma once
// Builders of the simple shapes the cafe world's templates are made of: a primitive drawn with a
// palette material, carrying a collider of its shape, on a named layer.
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/PrimitiveMesh.h"

namespace eng {
class Collider;
class GameObject;
class Transform;
}  // namespace eng

namespace cafe::content {

class WorldPrimitives {
public:
    struct Shape {
        eng::PrimitiveType type = eng::PrimitiveType::Cube;
        std::string name;
        std::string_view palette = "Floor";
        // Empty: the default layer.
        std::string_view layer;
        eng::Vector3 localPosition{0};
        eng::Vector3 localScale{1};
        eng::Vector3 localEuler{0};
        bool withCollider = true;
        bool isTrigger = false;
    };

    static eng::GameObject* Build(const Shape& shape, eng::Transform* parent);
    // A box of `size` metres centred at the local position.
    static eng::GameObject* Box(std::string name, eng::Transform* parent, eng::Vector3 localPosition,
                                eng::Vector3 size, std::string_view palette, std::string_view layer = {});
    // The collider that fits the primitive's mesh (box, sphere or capsule).
    static eng::Collider* AddColliderFor(eng::GameObject* go, eng::PrimitiveType type);
    // An empty child at a local pose.
    static eng::Transform* Point(std::string name, eng::Transform* parent, eng::Vector3 localPosition,
                                 eng::Vector3 localEuler = eng::Vector3{0});
};

}  // namespace cafe::content
