/*
 * Assembles the open/closed sign: a metal stand, two faces hung at the same height, a guide point
 * on the floor, and the collider, body and outline on the root. AddFace returns the transform of
 * each face, and the builder passes both on as a pair. The sign component is filled through
 * ObjectsDesigner last, because it takes transforms that must exist by then.
 */
#include "game/world/shelves/VQPfSignBoardOpen.h"
#include "content/world/objects/ObjectShapes.h"
#include "content/world/objects/ObjectsDesigner.h"
#include "content/world/objects/WorldObjectTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/WorldText.h"
#include "game/core/helpers/TagName.h"

namespace cafe::content {

namespace {

using P = eng::PrimitiveType;

// One face of the board: a coloured panel with its word on both sides.
eng::Transform* AddFace(eng::Transform* sign, const char* name, std::string_view panel, const char* word) {
    auto* face = eng::GameObject::Create(name, sign);
    face->transform()->SetLocalPosition({0, 1.25f, 0});
    // The panel spans 0.2 above and below the face's centre. The light strips reach from 0.195 to
    // 0.225, so they overlap its edges slightly and leave no gap.
    AddShapeParts(face->transform(), {{P::Cube, {0, 0, 0}, {0.7f, 0.4f, 0.03f}, panel},
                                      {P::Cube, {0, 0.21f, 0}, {0.72f, 0.03f, 0.04f}, "Light"},
                                      {P::Cube, {0, -0.21f, 0}, {0.72f, 0.03f, 0.04f}, "Light"}});
    for (float side : {1.f, -1.f}) {
        auto* label =
            eng::GameObject::Create(std::string(word) + (side > 0 ? "Front" : "Back"), face->transform());
        // The panel's surface is 0.015 from its middle, so 0.017 holds the word just in front of
        // it; at 0.015 or less the panel would cover the text.
        label->transform()->SetLocalPosition({0, 0, 0.017f * side});
        // The word on the +z side is turned half round so that it reads from that side and not
        // mirrored; the -z side needs no turn.
        label->transform()->SetLocalEulerAngles({0, side > 0 ? 180.f : 0.f, 0});
        auto* text = label->AddComponent<eng::WorldText>();
        text->SetText(word);
        text->SetFontSize(64.f);
        text->SetCharacterSize(0.0035f);
        text->SetColor(eng::Color::White());
    }
    return face->transform();
}

}  // namespace

eng::GameObject* BuildVQPfSignBoardOpen(eng::Transform* parent) {
    auto* go = eng::GameObject::Create("VQPfSignBoardOpen", parent);
    go->SetLayer(eng::LayerMask::NameToLayer(TagName::LayerInteractable));
    eng::Transform* t = go->transform();
    AddShapeParts(t, {{P::Cylinder, {0, 0.02f, 0}, {0.5f, 0.04f, 0.5f}, "Metal"},
                      {P::Cylinder, {0, 0.55f, 0}, {0.05f, 1.05f, 0.05f}, "Metal"},
                      {P::Cube, {0, 1.03f, 0}, {0.5f, 0.03f, 0.05f}, "Metal"}});
    eng::Transform* opened = AddFace(t, "RootOpened", "OpenGreen", "OPEN");
    eng::Transform* closed = AddFace(t, "RootClosed", "ClosedRed", "CLOSED");
    auto* guide = eng::GameObject::Create("PosGuideLinePathTarget", t);
    // The collider ends at 0.25 on this side, which leaves the point 0.55 clear of it.
    guide->transform()->SetLocalPosition({0, 0, 0.8f});

    auto* collider = go->AddComponent<eng::BoxCollider>();
    // With its centre at half its height, the box runs from the floor to 1.5 and takes in the
    // upper strip, which ends at 1.475.
    collider->SetSize({0.75f, 1.5f, 0.5f});
    collider->SetCenter({0, 0.75f, 0});
    go->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    go->AddComponent<eng::OutlineHighlight>();
    auto* sign = go->AddComponent<VQPfSignBoardOpen>();
    ObjectsDesigner::Stamp(*sign, VQObjectPoolItemType::None, VQInteractableType::VQType::SignBoard_Open);
    ObjectsDesigner::SetFlags(*sign, true, false);
    ObjectsDesigner::SetSign(*sign, opened, closed, guide->transform());
    return go;
}

}  // namespace cafe::content
