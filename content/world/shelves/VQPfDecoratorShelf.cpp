#include "content/world/objects/WorldObjectTemplates.h"
#include "content/world/shelves/DecoratorTemplate.h"

namespace cafe::content {

namespace {

using PT = VQObjectPoolItemType;
using T = VQInteractableType::VQType;

// A wall board on two brackets: books, a box and a vase on one, small trailing plants on the other.
const DecoratorLook kBookShelf{PT::VQPfDecoratorShelfBook, T::DecorationShelf_Book, {0.8f, 0.4f, 0.26f}, true,
                               "BookShelf"};
const DecoratorLook kPlantShelf{PT::VQPfDecoratorShelfPlant, T::DecorationShelf_Plant, {0.8f, 0.4f, 0.26f}, true,
                                "PlantShelf"};

}  // namespace

eng::GameObject* BuildVQPfDecoratorShelf(eng::Transform* parent, bool books) {
    return BuildDecorator(parent, books ? kBookShelf : kPlantShelf);
}

}  // namespace cafe::content
