#include "content/world/objects/WorldObjectTemplates.h"
#include "content/world/shelves/DecoratorTemplate.h"

namespace cafe::content {

namespace {

using P = eng::PrimitiveType;
using PT = VQObjectPoolItemType;
using T = VQInteractableType::VQType;

std::vector<ShapePart> Board() {
    return {{P::Cube, {0, -0.1f, 0.13f}, {0.8f, 0.03f, 0.26f}, "WoodLight"},
            {P::Cube, {-0.3f, -0.16f, 0.06f}, {0.03f, 0.1f, 0.12f}, "Metal"},
            {P::Cube, {0.3f, -0.16f, 0.06f}, {0.03f, 0.1f, 0.12f}, "Metal"}};
}

DecoratorLook BookShelf() {
    std::vector<ShapePart> parts = Board();
    const std::string_view colours[] = {"Red",         "MilkBlue", "Mango",    "Mint",
                                        "CoffeeBrown", "Pink",     "NightBlue"};
    float x = -0.33f;
    for (int i = 0; i < 7; ++i) {
        const float height = 0.16f + 0.02f * float(i % 3);
        parts.push_back({P::Cube, {x, -0.085f + height * 0.5f, 0.13f}, {0.035f, height, 0.18f}, colours[i]});
        x += 0.045f;
    }
    parts.push_back({P::Cube, {0.2f, -0.05f, 0.13f}, {0.2f, 0.07f, 0.15f}, "Cream", {0, 0, 0}});
    return {PT::VQPfDecoratorShelfBook, T::DecorationShelf_Book, {0.8f, 0.4f, 0.26f}, true, std::move(parts)};
}

DecoratorLook PlantShelf() {
    std::vector<ShapePart> parts = Board();
    for (float x : {-0.25f, 0.f, 0.25f}) {
        parts.push_back({P::Cylinder, {x, -0.03f, 0.13f}, {0.1f, 0.11f, 0.1f}, "Pot"});
        parts.push_back(
            {P::Sphere, {x, 0.06f, 0.13f}, {0.14f, 0.12f, 0.14f}, x == 0.f ? "LeafDark" : "Plant"});
    }
    return {
        PT::VQPfDecoratorShelfPlant, T::DecorationShelf_Plant, {0.8f, 0.4f, 0.26f}, true, std::move(parts)};
}

}  // namespace

eng::GameObject* BuildVQPfDecoratorShelf(eng::Transform* parent, bool books) {
    static const DecoratorLook bookShelf = BookShelf();
    static const DecoratorLook plantShelf = PlantShelf();
    return BuildDecorator(parent, books ? bookShelf : plantShelf);
}

}  // namespace cafe::content
