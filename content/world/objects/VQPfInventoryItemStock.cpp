/*
 * Builds the template shared by the stock items, with the look and both types taken from the
 * StockItemModel passed in. The collider is sized from the same parts that are drawn, so a change
 * to a model's parts changes its box as well.
 */
#include "content/world/objects/ObjectsDesigner.h"
#include "content/world/objects/StockItemModels.h"
#include "content/world/objects/WorldObjectTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/OutlineHighlight.h"
#include "game/core/helpers/TagName.h"
#include "game/world/objects/VQPfInventoryItemBase.h"

namespace cafe::content {

// A stock item: its model, a collider round it, a kinematic body (plates and boxes hold it still)
// and the aim outline.
eng::GameObject* BuildStockItem(eng::Transform* parent, const StockItemModel& model) {
    auto* go = eng::GameObject::Create(ObjectPoolItemTypes::NameOf(model.itemType), parent);
    go->SetLayer(eng::LayerMask::NameToLayer(TagName::LayerInteractable));
    auto* shape = eng::GameObject::Create("Model", go->transform());
    AddShapeParts(shape->transform(), model.parts);
    // The one footprint value serves as both width and depth, so the box is square from above. Its
    // centre is lifted by half the height to put the underside on the origin: a model 0.1 high
    // gets its centre at y 0.05.
    const float width = ShapeFootprint(model.parts);
    const float height = ShapeTop(model.parts);
    auto* collider = go->AddComponent<eng::BoxCollider>();
    collider->SetSize({width, height, width});
    collider->SetCenter({0, height * 0.5f, 0});
    auto* body = go->AddComponent<eng::Rigidbody>();
    body->SetMass(0.2f);
    body->SetIsKinematic(true);
    go->AddComponent<eng::OutlineHighlight>();
    auto* item = go->AddComponent<VQPfInventoryItemBase>();
    ObjectsDesigner::Stamp(*item, model.itemType, model.stockType);
    ObjectsDesigner::SetFlags(*item, false, false);
    return go;
}

}  // namespace cafe::content
