#include "content/world/objects/WorldObjectTemplates.h"
#include "content/world/shelves/DecoratorTemplate.h"

namespace cafe::content {

namespace {

using P = eng::PrimitiveType;
using PT = VQObjectPoolItemType;
using T = VQInteractableType::VQType;

// A framed picture hanging flat on the wall; the motif sits just in front of the canvas.
DecoratorLook Picture(PT item, T type, std::string_view frame, std::string_view canvas,
                      std::vector<ShapePart> motif) {
    std::vector<ShapePart> parts{
        {P::Cube, {0, 0, 0.015f}, {0.5f, 0.4f, 0.03f}, frame},
        {P::Cube, {0, 0, 0.031f}, {0.44f, 0.34f, 0.004f}, canvas},
    };
    for (ShapePart& p : motif) {
        p.position.z += 0.034f;
        parts.push_back(p);
    }
    return {item, type, {0.5f, 0.4f, 0.04f}, true, std::move(parts)};
}

const DecoratorLook& PictureOf(int n) {
    static const std::vector<DecoratorLook> looks{
        // Sun over hills.
        Picture(PT::VQPfDecoratorPictureSmall1, T::DecorationPicture_Small1, "WoodDark", "SkyBlue",
                {{P::Sphere, {0.1f, 0.06f, 0}, {0.09f, 0.09f, 0.004f}, "Mango"},
                 {P::Cube, {-0.08f, -0.11f, 0}, {0.22f, 0.22f, 0.004f}, "Plant", {0, 0, 45}},
                 {P::Cube, {0.1f, -0.13f, 0}, {0.18f, 0.18f, 0.004f}, "LeafDark", {0, 0, 45}}}),
        // A steaming coffee cup.
        Picture(PT::VQPfDecoratorPictureSmall2, T::DecorationPicture_Small2, "Dark", "Cream",
                {{P::Cube, {0, -0.05f, 0}, {0.14f, 0.12f, 0.004f}, "CoffeeBrown"},
                 {P::Cube, {0.09f, -0.04f, 0}, {0.04f, 0.06f, 0.004f}, "CoffeeBrown"},
                 {P::Cube, {0, -0.12f, 0}, {0.22f, 0.02f, 0.004f}, "CoffeeBrown"},
                 {P::Cube, {-0.03f, 0.06f, 0}, {0.015f, 0.08f, 0.004f}, "Light", {0, 0, 15}},
                 {P::Cube, {0.03f, 0.06f, 0}, {0.015f, 0.08f, 0.004f}, "Light", {0, 0, -15}}}),
        // Three colour stripes.
        Picture(PT::VQPfDecoratorPictureSmall3, T::DecorationPicture_Small3, "WoodLight", "Light",
                {{P::Cube, {-0.12f, 0, 0}, {0.08f, 0.3f, 0.004f}, "Mint"},
                 {P::Cube, {0, 0, 0}, {0.08f, 0.3f, 0.004f}, "Mango"},
                 {P::Cube, {0.12f, 0, 0}, {0.08f, 0.3f, 0.004f}, "Pink"}}),
        // A slice of cake.
        Picture(PT::VQPfDecoratorPictureSmall4, T::DecorationPicture_Small4, "Gold", "Pink",
                {{P::Cube, {0, -0.06f, 0}, {0.22f, 0.08f, 0.004f}, "Chocolate"},
                 {P::Cube, {0, 0, 0}, {0.22f, 0.03f, 0.004f}, "Cream"},
                 {P::Sphere, {0, 0.06f, 0}, {0.06f, 0.06f, 0.004f}, "Cherry"}}),
        // Night sky with a moon.
        Picture(PT::VQPfDecoratorPictureSmall5, T::DecorationPicture_Small5, "Dark", "NightBlue",
                {{P::Sphere, {-0.09f, 0.06f, 0}, {0.1f, 0.1f, 0.004f}, "Cream"},
                 {P::Sphere, {0.08f, 0.1f, 0}, {0.02f, 0.02f, 0.004f}, "Light"},
                 {P::Sphere, {0.14f, -0.02f, 0}, {0.015f, 0.015f, 0.004f}, "Light"},
                 {P::Sphere, {0.02f, -0.09f, 0}, {0.02f, 0.02f, 0.004f}, "Light"}}),
        // A leafy branch.
        Picture(PT::VQPfDecoratorPictureSmall6, T::DecorationPicture_Small6, "WoodDark", "Cream",
                {{P::Cube, {0, 0, 0}, {0.3f, 0.012f, 0.004f}, "WoodDark", {0, 0, 20}},
                 {P::Sphere, {-0.08f, 0.0f, 0}, {0.07f, 0.035f, 0.004f}, "Plant", {0, 0, 60}},
                 {P::Sphere, {0.0f, 0.06f, 0}, {0.07f, 0.035f, 0.004f}, "LeafDark", {0, 0, -30}},
                 {P::Sphere, {0.07f, 0.0f, 0}, {0.07f, 0.035f, 0.004f}, "Plant", {0, 0, 50}}}),
    };
    return looks[size_t(n)];
}

}  // namespace

eng::GameObject* BuildVQPfDecoratorPicture(eng::Transform* parent, int n) {
    return BuildDecorator(parent, PictureOf(n));
}

}  // namespace cafe::content
