#include <vector>

#include "content/world/objects/WorldObjectTemplates.h"
#include "content/world/shelves/DecoratorTemplate.h"

namespace cafe::content {

namespace {

using PT = VQObjectPoolItemType;
using T = VQInteractableType::VQType;

// A potted plant standing on the floor, as wide as its leaves spread.
DecoratorLook Plant(PT item, T type, std::string_view model, float width, float height) {
    return {item, type, {width, height, width}, false, model};
}

const DecoratorLook& PlantOf(int n) {
    static const std::vector<DecoratorLook> looks{
        // Arching fronds out of a terracotta pot.
        Plant(PT::VQPfDecoratorPlantSmall1, T::DecorationPlant_Small1, "Plant1", 0.72f, 0.8f),
        // A low bowl of plump rosettes.
        Plant(PT::VQPfDecoratorPlantSmall2, T::DecorationPlant_Small2, "Plant2", 0.34f, 0.2f),
        // Stiff upright sword leaves.
        Plant(PT::VQPfDecoratorPlantSmall3, T::DecorationPlant_Small3, "Plant3", 0.26f, 0.75f),
        // A braided trunk with hands of leaves.
        Plant(PT::VQPfDecoratorPlantSmall4, T::DecorationPlant_Small4, "Plant4", 0.42f, 0.75f),
        // A ribbed column with two arms and a flower.
        Plant(PT::VQPfDecoratorPlantSmall5, T::DecorationPlant_Small5, "Plant5", 0.36f, 1.3f),
        // Glossy leaves and white spathes.
        Plant(PT::VQPfDecoratorPlantSmall6, T::DecorationPlant_Small6, "Plant6", 0.4f, 0.5f),
    };
    return looks[size_t(n)];
}

}  // namespace

eng::GameObject* BuildVQPfDecoratorPlant(eng::Transform* parent, int n) {
    return BuildDecorator(parent, PlantOf(n));
}

}  // namespace cafe::content
