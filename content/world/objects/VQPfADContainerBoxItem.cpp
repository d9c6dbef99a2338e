/*
 * Builds the template of the bonus crate from primitive shapes and returns its root object. The
 * root carries the collider, the physics body and the game component, while everything visible
 * hangs below the child Pivot, with the frame and its text further down. The children are made
 * first because the component is handed pointers to them at the end.
 */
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
#include "game/world/objects/VQPfADContainerBox.h"

namespace cafe::content {

// The bonus crate: a slatted wooden crate under a gold advertising frame that turns to the
// player, with the countdown on the frame.
eng::GameObject* BuildVQPfADContainerBoxItem(eng::Transform* parent) {
    using P = eng::PrimitiveType;
    auto* go = eng::GameObject::Create(
        ObjectPoolItemTypes::NameOf(VQObjectPoolItemType::VQPfADContainerBoxItem), parent);
    go->SetLayer(eng::LayerMask::NameToLayer(TagName::LayerInteractable));
    eng::Transform* t = go->transform();
    auto* pivot = eng::GameObject::Create("Pivot", t);
    std::vector<ShapePart> crate{{P::Cube, {0, 0.25f, 0}, {0.68f, 0.48f, 0.48f}, "WoodLight"}};
    // The inner block is 0.48 deep, so its front is at z 0.24. A slat centred at 0.245 and 0.02
    // thick spans 0.235 to 0.255: sunk in by 0.005, it stands out by 0.015.
    for (float y : {0.08f, 0.25f, 0.42f}) {
        crate.push_back({P::Cube, {0, y, 0.245f}, {0.7f, 0.08f, 0.02f}, "WoodDark"});
        crate.push_back({P::Cube, {0, y, -0.245f}, {0.7f, 0.08f, 0.02f}, "WoodDark"});
        crate.push_back({P::Cube, {0.345f, y, 0}, {0.02f, 0.08f, 0.5f}, "WoodDark"});
        crate.push_back({P::Cube, {-0.345f, y, 0}, {0.02f, 0.08f, 0.5f}, "WoodDark"});
    }
    crate.push_back({P::Cube, {0, 0.5f, 0}, {0.7f, 0.02f, 0.5f}, "WoodDark"});
    AddShapeParts(pivot->transform(), crate);

    auto* frame = eng::GameObject::Create("FrameAD", pivot->transform());
    // The gold post lies on the frame's own vertical axis, so it stays in place when the frame
    // turns. It reaches from 0.43 to 0.63 above the crate's base, which puts its foot through the
    // lid, whose top is at 0.51.
    frame->transform()->SetLocalPosition({0, 0.85f, 0});
    AddShapeParts(frame->transform(),
                  {{P::Cube, {0, 0, 0}, {0.56f, 0.44f, 0.02f}, "AdPanel"},
                   {P::Cube, {0, 0.23f, 0}, {0.62f, 0.04f, 0.04f}, "Gold"},
                   {P::Cube, {0, -0.23f, 0}, {0.62f, 0.04f, 0.04f}, "Gold"},
                   {P::Cube, {0.3f, 0, 0}, {0.04f, 0.5f, 0.04f}, "Gold"},
                   {P::Cube, {-0.3f, 0, 0}, {0.04f, 0.5f, 0.04f}, "Gold"},
                   // A play mark above the countdown.
                   {P::Cube, {0, 0.07f, 0.012f}, {0.09f, 0.09f, 0.004f}, "Light", {0, 0, 45}},
                   {P::Cube, {-0.035f, 0.07f, 0.014f}, {0.07f, 0.14f, 0.004f}, "AdPanel"},
                   {P::Cylinder, {0, -0.32f, 0}, {0.03f, 0.2f, 0.03f}, "Gold"}});
    auto* textObject = eng::GameObject::Create("TextRemainedSecond", frame->transform());
    // The frame's +z faces the camera; world text reads towards -z, so it turns round.
    textObject->transform()->SetLocalPosition({0, -0.09f, 0.015f});
    textObject->transform()->SetLocalEulerAngles({0, 180, 0});
    auto* text = textObject->AddComponent<eng::WorldText>();
    // Shown until something sets another text; the component receives this object through
    // SetCrate.
    text->SetText("02:00");
    text->SetFontSize(48.f);
    text->SetCharacterSize(0.0025f);
    text->SetColor(eng::Color::White());

    // Covers the crate up to 0.5 and leaves out the frame above. It sits on the root, so moving or
    // scaling the pivot does not change it.
    auto* collider = go->AddComponent<eng::BoxCollider>();
    collider->SetSize({0.7f, 0.5f, 0.5f});
    collider->SetCenter({0, 0.25f, 0});
    go->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    go->AddComponent<eng::OutlineHighlight>();
    auto* box = go->AddComponent<VQPfADContainerBox>();
    ObjectsDesigner::Stamp(*box, VQObjectPoolItemType::VQPfADContainerBoxItem,
                           VQInteractableType::VQType::ADContainerBox);
    ObjectsDesigner::SetFlags(*box, true, false);
    ObjectsDesigner::SetCrate(*box, pivot->transform(), text, frame->transform());
    return go;
}

}  // namespace cafe::content
