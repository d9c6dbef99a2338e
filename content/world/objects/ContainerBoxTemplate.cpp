#include "content/world/objects/ContainerBoxTemplate.h"

#include "content/world/objects/ObjectShapes.h"
#include "content/world/WorldModels.h"
#include "content/world/objects/ObjectsDesigner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/OutlineHighlight.h"
#include "game/core/helpers/TagName.h"
#include "game/world/mechanics/VQRotatingDoor.h"
#include "game/world/objects/VQPfContainerBox.h"
#include "game/world/objects/VQPfContainerSpace.h"

namespace cafe::content {

namespace {

constexpr float kWall = 0.02f;
// Flaps swing up and over their hinge until they hang just below level outside the box.
constexpr float kFlapOpenedAngle = 200.f;

// One lid flap: a holder on the hinge line turned so that its local z runs along the hinge and
// local +x points into the box; the door turns about local z.
VQRotatingDoor* AddFlap(eng::Transform* box, const ContainerBoxLook& look, float hingeZ, float yaw,
                        const char* name) {
    auto* holder = eng::GameObject::Create(std::string(name) + "Hinge", box);
    holder->transform()->SetLocalPosition({0, look.size.y, hingeZ});
    holder->transform()->SetLocalEulerAngles({0, yaw, 0});
    auto* root = eng::GameObject::Create(name, holder->transform());
    WorldModels::Hang("Models/Boxes", std::string(look.model) + "Flap", root->transform());
    auto* door = root->AddComponent<VQRotatingDoor>();
    ObjectsDesigner::SetDoor(*door, root->transform(), VQRotatingDoor::VQRotateAxis::Z, 0.f,
                             kFlapOpenedAngle);
    return door;
}

}  // namespace

eng::GameObject* BuildContainerBox(eng::Transform* parent, const ContainerBoxLook& look) {
    auto* go = eng::GameObject::Create(ObjectPoolItemTypes::NameOf(look.itemType), parent);
    go->SetLayer(eng::LayerMask::NameToLayer(TagName::LayerInteractable));
    eng::Transform* t = go->transform();
    const eng::Vector3 s = look.size;

    auto* model = eng::GameObject::Create("Model", t);
    // Walls, floor, the tape down the faces and the shipping label.
    WorldModels::Place("Models/Boxes", look.model, model->transform());

    VQRotatingDoor* left = AddFlap(t, look, s.z * 0.5f, 90.f, "FlapLeft");
    VQRotatingDoor* right = AddFlap(t, look, -s.z * 0.5f, -90.f, "FlapRight");

    auto* spaceObject = eng::GameObject::Create("ContainerSpace", t);
    auto* pivot = eng::GameObject::Create("Pivot", spaceObject->transform());
    auto* space = spaceObject->AddComponent<VQPfContainerSpace>();
    ObjectsDesigner::SetSpace(*space, pivot->transform(), {0, kWall, 0});

    auto* center = eng::GameObject::Create("Center", t);
    center->transform()->SetLocalPosition({0, s.y * 0.5f, 0});

    auto* collider = go->AddComponent<eng::BoxCollider>();
    collider->SetSize(s);
    collider->SetCenter({0, s.y * 0.5f, 0});
    auto* body = go->AddComponent<eng::Rigidbody>();
    body->SetMass(look.mass);
    body->SetAngularDrag(0.5f);
    go->AddComponent<eng::OutlineHighlight>();

    auto* box = go->AddComponent<VQPfContainerBox>();
    ObjectsDesigner::Stamp(*box, look.itemType, look.boxType);
    ObjectsDesigner::SetFlags(*box, true, true);
    ObjectsDesigner::SetBox(*box, space, left, right, center->transform());
    return go;
}

}  // namespace cafe::content
