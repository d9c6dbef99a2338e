/*
 * Fits a can that already has its component with the parts needed to use it. The root carries the
 * body and outline, while the solid box, the opening's trigger and the nav obstacle sit on
 * separate children. Every box and stand point is derived from `size`, with the front at -z. The
 * references are stored in the can at the end, once the objects exist.
 */
#include "content/world/trash/TrashCanParts.h"

#include "content/world/machines/MachineDesigner.h"
#include "content/world/machines/MachineParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/OutlineHighlight.h"
#include "game/core/helpers/TagName.h"
#include "game/core/util/UtilComponentFinder.h"
#include "game/world/trash/VQPfTrashCanBase.h"

template <>
struct eng::Designer<struct TrashContentTag> {
    static void SetIndicator(cafe::VQPfInteractableObjectBase& o, eng::Transform* point) {
        o._pointIndicator = point;
    }
};

namespace cafe::content {

void AddTrashCanParts(eng::GameObject* go, VQPfTrashCanBase& can, eng::Vector3 size) {
    using machines::Point;
    go->SetLayer(eng::LayerMask::NameToLayer(TagName::LayerInteractable));
    eng::Transform* root = go->transform();
    // The children's colliders tell the root through its body.
    go->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    go->AddComponent<eng::OutlineHighlight>();
    auto* body = eng::GameObject::Create("ColliderBody", root);
    // Copied from the root, so the root's layer has to be set before this. The opening's trigger
    // is not given the layer here.
    body->SetLayer(go->layer());
    // The aim and the finger hit the body; it stands for the can.
    body->AddComponent<UtilComponentFinder>()->SetDelegator(go);
    auto* solid = body->AddComponent<eng::BoxCollider>();
    solid->SetSize(size);
    solid->SetCenter({0, size.y * 0.5f, 0});
    auto* opening = eng::GameObject::Create("TriggerOpening", root);
    auto* trigger = opening->AddComponent<eng::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({size.x * 0.9f, 0.3f, size.z * 0.9f});
    // Half the trigger's height is 0.15, so it begins exactly at the top of the solid box. A can
    // 1.0 high has its trigger from 1.0 to 1.3.
    trigger->SetCenter({0, size.y + 0.15f, 0});
    auto* obstacle = Point("NavMeshObstacles", root, {})->gameObject()->AddComponent<eng::NavMeshObstacle>();
    // The carve is 0.025 wider than the body on each side.
    obstacle->SetSize({size.x + 0.05f, size.y, size.z + 0.05f});
    obstacle->SetCenter({0, size.y * 0.5f, 0});
    obstacle->SetCarving(true);

    // Stand points keep 0.45 from the front face. A can 0.6 deep gives -0.75 for working, and the
    // ready point lies at x 0.75, z -1.05, off to the side and further back.
    const float front = -size.z * 0.5f - 0.45f;
    eng::Transform* working = Point("PosStaffWorking", root, {0, 0, front});
    eng::Transform* ready = Point("PosStaffReady", root, {size.x * 0.5f + 0.45f, 0, front - 0.3f});
    eng::Transform* indicator = Point("PointIndicator", root, {0, 0, front});
    machines::SetInteractable(can, VQInteractableType::VQType::TrashCan_TrashCan, solid, true);
    MachineDesigner::SetFacility(can, working, ready, nullptr);
    eng::Designer<TrashContentTag>::SetIndicator(can, indicator);
}

}  // namespace cafe::content
