/*
 * Assembles plate-carrying furniture from a PlateContainerLook. BuildPlateContainer makes the root
 * and its container component, then AddPlate makes each plate with its stock space and, if asked
 * for, a price tag that points back to the container. The staff point, optional wait line, outline
 * and obstacle follow, measured from the overall size. Once these exist, the ObjectsDesigner calls
 * at the end connect them to the container.
 */
#include "content/world/shelves/PlateContainerTemplate.h"

#include <string>

#include "content/world/WorldModels.h"
#include "content/world/objects/ObjectsDesigner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/WorldText.h"
#include "game/core/helpers/TagName.h"
#include "game/world/mechanics/VQCustomerWaitLine.h"
#include "game/world/mechanics/VQPfInstallArea.h"
#include "game/world/objects/VQPfContainerSpace.h"
#include "game/world/shelves/VQPfPlateBase.h"
#include "game/world/shelves/VQPfPlateContainer.h"
#include "game/world/shelves/VQPfPriceTag.h"

namespace cafe::content {

namespace {

using P = eng::PrimitiveType;
using T = VQInteractableType::VQType;
// Thickness of a drawn board, which hangs below the plate's origin so that the origin stays on the
// top surface.
constexpr float kPlateThickness = 0.02f;
// Distance between neighbouring places in the wait line.
constexpr float kWaitSpacing = 0.7f;

int InteractableLayer() {
    return eng::LayerMask::NameToLayer(TagName::LayerInteractable);
}

eng::Rigidbody* AddStillBody(eng::GameObject* go) {
    auto* body = go->AddComponent<eng::Rigidbody>();
    body->SetIsKinematic(true);
    return body;
}

// The sign of z names the face, and yaw turns its text to the side it is read from. The text set
// here is a placeholder; the returned pointer goes to the price tag component through SetPriceTag.
eng::WorldText* AddTagFace(eng::Transform* tag, float z, float yaw) {
    auto* face = eng::GameObject::Create(z > 0 ? "PriceFront" : "PriceRear", tag);
    face->transform()->SetLocalPosition({0, 0, z});
    face->transform()->SetLocalEulerAngles({0, yaw, 0});
    auto* text = face->AddComponent<eng::WorldText>();
    text->SetText("$0.00");
    text->SetFontSize(32.f);
    text->SetCharacterSize(0.0012f);
    text->SetColor(eng::Color::Black());
    return text;
}

VQPfPriceTag* AddPriceTag(eng::Transform* plate, const PlateLook& look, VQPfPlateContainer* container) {
    auto* tag = eng::GameObject::Create("VQPfPriceTag", plate);
    tag->SetLayer(InteractableLayer());
    // Hangs just under the plate's surface and 4 mm in front of its front edge. For a plate 0.58
    // deep, z is 0.29 + 0.004 = 0.294 in the plate's space.
    tag->transform()->SetLocalPosition({0, -0.035f, look.size.y * 0.5f + 0.004f});
    AddShapePart(tag->transform(), {P::Cube, {0, 0, 0}, {0.11f, 0.05f, 0.006f}, "Light"});
    // The red strip is slightly wider and thicker than the card, so their faces don't coincide and
    // flicker.
    AddShapePart(tag->transform(), {P::Cube, {0, 0.021f, 0}, {0.112f, 0.01f, 0.007f}, "Red"});
    // World text reads towards -z; the front face turns to be read from in front of the shelf.
    eng::WorldText* front = AddTagFace(tag->transform(), 0.0035f, 180.f);
    // The card is 0.006 thick, so its faces lie at 0.003 either side of the centre; text at 0.0035
    // clears them by half a millimetre.
    eng::WorldText* rear = AddTagFace(tag->transform(), -0.0035f, 0.f);
    auto* collider = tag->AddComponent<eng::BoxCollider>();
    collider->SetSize({0.11f, 0.05f, 0.006f});
    AddStillBody(tag);
    tag->AddComponent<eng::OutlineHighlight>();
    auto* priceTag = tag->AddComponent<VQPfPriceTag>();
    // The tag has no pool type of its own, as it is built as part of its plate.
    ObjectsDesigner::Stamp(*priceTag, VQObjectPoolItemType::None, T::PriceTag_PriceTag);
    ObjectsDesigner::SetFlags(*priceTag, true, false);
    ObjectsDesigner::SetPriceTag(*priceTag, container, front, rear);
    return priceTag;
}

// The index must be within look.plates; it selects the PlateLook and also names the object.
VQPfPlateBase* AddPlate(eng::Transform* container, const PlateContainerLook& look, int index,
                        VQPfPlateContainer* owner) {
    const PlateLook& p = look.plates[size_t(index)];
    auto* go = eng::GameObject::Create("Plate_" + std::to_string(index), container);
    go->SetLayer(InteractableLayer());
    go->transform()->SetLocalPosition(p.position);
    // A named model already includes the boards, so one is drawn here only without it. Its centre
    // is at y -0.01, which makes it span -0.02 to 0.
    if (look.model.empty())
        AddShapePart(go->transform(), {P::Cube,
                                       {0, -kPlateThickness * 0.5f, 0},
                                       {p.size.x, kPlateThickness, p.size.y},
                                       look.plateMaterial});
    auto* spaceObject = eng::GameObject::Create("ContainerSpace", go->transform());
    auto* pivot = eng::GameObject::Create("Pivot", spaceObject->transform());
    auto* space = spaceObject->AddComponent<VQPfContainerSpace>();
    ObjectsDesigner::SetSpace(*space, pivot->transform(), {0, 0, 0});
    // The aim finds the plate by a thin volume over its surface, where the stock stands.
    auto* collider = go->AddComponent<eng::BoxCollider>();
    // With its centre at 0.05, the volume reaches from 0.01 below the surface to 0.11 above it.
    collider->SetSize({p.size.x, 0.12f, p.size.y});
    collider->SetCenter({0, 0.05f, 0});
    AddStillBody(go);
    go->AddComponent<eng::OutlineHighlight>();
    auto* plate = go->AddComponent<VQPfPlateBase>();
    ObjectsDesigner::Stamp(*plate, VQObjectPoolItemType::None, look.plateType);
    ObjectsDesigner::SetFlags(*plate, true, false);
    // Stays null for a plate without a price tag, and SetPlate receives that null.
    VQPfPriceTag* tag = p.priceTag ? AddPriceTag(go->transform(), p, owner) : nullptr;
    ObjectsDesigner::SetPlate(*plate, space, tag);
    return plate;
}

}  // namespace

eng::GameObject* BuildPlateContainer(eng::Transform* parent, const PlateContainerLook& look) {
    auto* go = eng::GameObject::Create(ObjectPoolItemTypes::NameOf(look.itemType), parent);
    go->SetLayer(InteractableLayer());
    eng::Transform* t = go->transform();
    auto* model = eng::GameObject::Create("Model", t);
    if (look.model.empty())
        AddShapeParts(model->transform(), look.body);
    else
        WorldModels::Place("Models/Shelves", look.model, model->transform());

    // Added before the plates because their price tags take a pointer to it. Its own list of
    // plates is set last, when they have all been built.
    auto* container = go->AddComponent<VQPfPlateContainer>();
    std::vector<VQPfPlateBase*> plates;
    for (int i = 0; i < int(look.plates.size()); ++i)
        plates.push_back(AddPlate(t, look, i, container));

    const eng::Vector3 s = look.size;
    auto* staffPoint = eng::GameObject::Create("StaffStockPlacePoint", t);
    // Stands 0.45 in front of the front face and is turned round to look back at the shelf. With a
    // depth of 0.65, z is 0.325 + 0.45 = 0.775.
    staffPoint->transform()->SetLocalPosition({0, 0, s.z * 0.5f + 0.45f});
    staffPoint->transform()->SetLocalEulerAngles({0, 180, 0});

    // Remains null when the look asks for no line, and goes to SetPlacement like that.
    VQCustomerWaitLine* waitLine = nullptr;
    if (look.waitLine) {
        auto* lineObject = eng::GameObject::Create("WaitLine", t);
        std::vector<eng::Transform*> points;
        for (int i = 0; i < 3; ++i) {
            auto* point = eng::GameObject::Create("WaitPoint_" + std::to_string(i), lineObject->transform());
            // The first place is 0.6 from the front and the others queue up behind it. For a depth
            // of 0.65 they are at z 0.925, 1.625 and 2.325, each facing the shelf.
            point->transform()->SetLocalPosition({0, 0, s.z * 0.5f + 0.6f + kWaitSpacing * float(i)});
            point->transform()->SetLocalEulerAngles({0, 180, 0});
            points.push_back(point->transform());
        }
        waitLine = lineObject->AddComponent<VQCustomerWaitLine>();
        waitLine->SetWaitPoints(points, true);
    }

    VQPfInstallArea* area = AddInstallArea(t, {s.x, s.z}, false);

    auto* obstacles = eng::GameObject::Create("NavMeshObstacles", t);
    auto* obstacle = obstacles->AddComponent<eng::NavMeshObstacle>();
    obstacle->SetSize({s.x, s.y, s.z});
    obstacle->SetCenter({0, s.y * 0.5f, 0});
    obstacle->SetCarving(true);

    auto* collider = go->AddComponent<eng::BoxCollider>();
    collider->SetSize(s);
    collider->SetCenter({0, s.y * 0.5f, 0});
    AddStillBody(go);
    go->AddComponent<eng::OutlineHighlight>();

    // The container is stamped with the look's pool type, unlike its plates and tags, which carry
    // None.
    ObjectsDesigner::Stamp(*container, look.itemType, look.containerType);
    ObjectsDesigner::SetFlags(*container, true, false);
    ObjectsDesigner::SetPlacement(*container, true, waitLine, area, obstacles->transform(), nullptr);
    ObjectsDesigner::SetPlateContainer(*container, plates, staffPoint->transform());
    return go;
}

}  // namespace cafe::content
