#include <algorithm>

#include "content/world/objects/WorldObjectTemplates.h"
#include "content/world/shelves/DecoratorTemplate.h"

namespace cafe::content {

namespace {

using P = eng::PrimitiveType;
using PT = VQObjectPoolItemType;
using T = VQInteractableType::VQType;

// A potted plant standing on the floor: pot, soil and the foliage above.
DecoratorLook Plant(PT item, T type, std::string_view pot, float potSize, float height,
                    std::vector<ShapePart> foliage) {
    std::vector<ShapePart> parts{
        {P::Cylinder, {0, potSize * 0.45f, 0}, {potSize, potSize * 0.9f, potSize}, pot},
        {P::Cylinder, {0, potSize * 0.9f, 0}, {potSize * 1.08f, 0.03f, potSize * 1.08f}, pot},
        {P::Cylinder, {0, potSize * 0.9f + 0.012f, 0}, {potSize * 0.9f, 0.01f, potSize * 0.9f}, "Soil"},
    };
    for (ShapePart& p : foliage)
        parts.push_back(p);
    const float width = std::max(potSize * 1.1f, ShapeFootprint(foliage));
    return {item, type, {width, height, width}, false, std::move(parts)};
}

const DecoratorLook& PlantOf(int n) {
    static const std::vector<DecoratorLook> looks{
        // Round shrub.
        Plant(PT::VQPfDecoratorPlantSmall1, T::DecorationPlant_Small1, "Pot", 0.3f, 0.8f,
              {{P::Sphere, {0, 0.55f, 0}, {0.45f, 0.45f, 0.45f}, "Plant"},
               {P::Sphere, {0.08f, 0.68f, 0.05f}, {0.25f, 0.25f, 0.25f}, "LeafDark"}}),
        // Tall slim tree.
        Plant(PT::VQPfDecoratorPlantSmall2, T::DecorationPlant_Small2, "Light", 0.32f, 1.6f,
              {{P::Cylinder, {0, 0.6f, 0}, {0.04f, 0.6f, 0.04f}, "WoodDark"},
               {P::Sphere, {0, 1.2f, 0}, {0.45f, 0.8f, 0.45f}, "LeafDark"}}),
        // Cactus.
        Plant(PT::VQPfDecoratorPlantSmall3, T::DecorationPlant_Small3, "Pot", 0.25f, 0.75f,
              {{P::Capsule, {0, 0.45f, 0}, {0.12f, 0.5f, 0.12f}, "Plant"},
               {P::Capsule, {0.09f, 0.48f, 0}, {0.06f, 0.2f, 0.06f}, "Plant"},
               {P::Capsule, {-0.08f, 0.42f, 0}, {0.06f, 0.16f, 0.06f}, "Plant"},
               {P::Sphere, {0, 0.71f, 0}, {0.04f, 0.04f, 0.04f}, "Pink"}}),
        // Flowering bush.
        Plant(PT::VQPfDecoratorPlantSmall4, T::DecorationPlant_Small4, "Dark", 0.3f, 0.75f,
              {{P::Sphere, {0, 0.5f, 0}, {0.42f, 0.35f, 0.42f}, "Plant"},
               {P::Sphere, {0.1f, 0.64f, 0.08f}, {0.07f, 0.07f, 0.07f}, "Pink"},
               {P::Sphere, {-0.1f, 0.62f, 0.04f}, {0.07f, 0.07f, 0.07f}, "Mango"},
               {P::Sphere, {0.02f, 0.66f, -0.1f}, {0.07f, 0.07f, 0.07f}, "Pink"}}),
        // Palm with long leaves.
        Plant(PT::VQPfDecoratorPlantSmall5, T::DecorationPlant_Small5, "WoodLight", 0.35f, 1.3f,
              {{P::Cylinder, {0, 0.65f, 0}, {0.06f, 0.7f, 0.06f}, "WoodDark"},
               {P::Cube, {0.18f, 1.05f, 0}, {0.4f, 0.02f, 0.1f}, "Plant", {0, 0, -25}},
               {P::Cube, {-0.18f, 1.05f, 0}, {0.4f, 0.02f, 0.1f}, "Plant", {0, 0, 25}},
               {P::Cube, {0, 1.05f, 0.18f}, {0.1f, 0.02f, 0.4f}, "LeafDark", {25, 0, 0}},
               {P::Cube, {0, 1.05f, -0.18f}, {0.1f, 0.02f, 0.4f}, "LeafDark", {-25, 0, 0}}}),
        // Small fern.
        Plant(PT::VQPfDecoratorPlantSmall6, T::DecorationPlant_Small6, "Light", 0.22f, 0.5f,
              {{P::Sphere, {0, 0.32f, 0}, {0.32f, 0.2f, 0.32f}, "LeafDark"},
               {P::Sphere, {0, 0.4f, 0}, {0.2f, 0.16f, 0.2f}, "Plant"}}),
    };
    return looks[size_t(n)];
}

}  // namespace

eng::GameObject* BuildVQPfDecoratorPlant(eng::Transform* parent, int n) {
    return BuildDecorator(parent, PlantOf(n));
}

}  // namespace cafe::content
