/*
 * Assembles a decoration from a DecoratorLook: the placed model, footprint outline, collider,
 * kinematic body and item component. The onWall flag decides where the origin lies, which plane
 * the outline covers and whether there is a navigation obstacle. The parts are created first and
 * handed to the item at the end through SetPlacement.
 */
#include "content/world/shelves/DecoratorTemplate.h"

#include <string>

#include "content/world/WorldModels.h"
#include "content/world/objects/ObjectShapes.h"
#include "content/world/objects/ObjectsDesigner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/OutlineHighlight.h"
#include "game/core/helpers/TagName.h"
#include "game/world/mechanics/VQPfInstallArea.h"
#include "game/world/objects/VQPfInventoryItemBase.h"

namespace cafe::content {

eng::GameObject* BuildDecorator(eng::Transform* parent, const DecoratorLook& look) {
    auto* go = eng::GameObject::Create(ObjectPoolItemTypes::NameOf(look.itemType), parent);
    go->SetLayer(eng::LayerMask::NameToLayer(TagName::LayerInteractable));
    eng::Transform* t = go->transform();
    auto* model = eng::GameObject::Create("Model", t);
    WorldModels::Place("Models/Decorations", look.model, model->transform());
    const eng::Vector3 s = look.size;
    // The box starts at the origin and grows away from the supporting surface. A wall piece 0.04
    // deep is centred at z 0.02, a floor piece 0.8 high at y 0.4.
    const eng::Vector3 center = look.onWall ? eng::Vector3{0, 0, s.z * 0.5f} : eng::Vector3{0, s.y * 0.5f, 0};

    // The outline lies on the surface touched: width by height on a wall, width by depth on the
    // floor.
    VQPfInstallArea* area =
        AddInstallArea(t, look.onWall ? eng::Vector2{s.x, s.y} : eng::Vector2{s.x, s.z}, look.onWall);

    // Stays null for wall pieces, which take up no floor, and is passed on to SetPlacement as
    // null.
    eng::Transform* obstacleRoot = nullptr;
    if (!look.onWall) {
        auto* obstacles = eng::GameObject::Create("NavMeshObstacles", t);
        auto* obstacle = obstacles->AddComponent<eng::NavMeshObstacle>();
        obstacle->SetSize(s);
        obstacle->SetCenter(center);
        obstacleRoot = obstacles->transform();
    }

    auto* collider = go->AddComponent<eng::BoxCollider>();
    collider->SetSize(s);
    collider->SetCenter(center);
    auto* body = go->AddComponent<eng::Rigidbody>();
    body->SetIsKinematic(true);
    go->AddComponent<eng::OutlineHighlight>();
    auto* item = go->AddComponent<VQPfInventoryItemBase>();
    ObjectsDesigner::Stamp(*item, look.itemType, look.type);
    ObjectsDesigner::SetFlags(*item, true, false);
    ObjectsDesigner::SetPlacement(*item, !look.onWall, nullptr, area, obstacleRoot, nullptr);
    return go;
}

}  // namespace cafe::content
