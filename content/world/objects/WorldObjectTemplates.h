#pragma once
// Builders of the world-object templates (boxes, stock, shelves, decorations, cups, the bonus
// crate) and of the open sign that the cafe places, and their registration under the pool paths.
namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace cafe {
class MaterialManager;
}

namespace cafe::content {

struct StockItemModel;

eng::GameObject* BuildVQPfContainerBoxItemSmall(eng::Transform* parent);
eng::GameObject* BuildVQPfContainerBoxFurnitureSmall(eng::Transform* parent);
eng::GameObject* BuildStockItem(eng::Transform* parent, const StockItemModel& model);
eng::GameObject* BuildVQPfPlateContainerBeanShelf(eng::Transform* parent);
eng::GameObject* BuildVQPfPlateContainerPastryCase(eng::Transform* parent);
eng::GameObject* BuildVQPfPlateContainerFridgeSmall(eng::Transform* parent);
eng::GameObject* BuildVQPfPlateContainerFridgeMedium(eng::Transform* parent);
eng::GameObject* BuildVQPfPlateContainerProductShelf(eng::Transform* parent);
eng::GameObject* BuildVQPfPlateContainerBasket(eng::Transform* parent);
// n from 0 to 5.
eng::GameObject* BuildVQPfDecoratorPicture(eng::Transform* parent, int n);
eng::GameObject* BuildVQPfDecoratorPlant(eng::Transform* parent, int n);
eng::GameObject* BuildVQPfDecoratorShelf(eng::Transform* parent, bool books);
eng::GameObject* BuildVQPfCustomerCupCoffee(eng::Transform* parent, bool toGo);
eng::GameObject* BuildVQPfCustomerCupJuice(eng::Transform* parent, bool toGo);
eng::GameObject* BuildVQPfCustomerCupSmoothie(eng::Transform* parent, bool toGo);
eng::GameObject* BuildVQPfADContainerBoxItem(eng::Transform* parent);
// Not pooled: the cafe builder places it.
eng::GameObject* BuildVQPfSignBoardOpen(eng::Transform* parent);

// Registers every template above that is pooled, replacing a placeholder under the same path.
void RegisterWorldObjectTemplates();
// The placement tints of the hub's material registry (one-material and two-material arrays)
// and its overlay, the transparent tint the hit flash lays over an object.
void AssignPlacementTints(MaterialManager& materials);

}  // namespace cafe::content
