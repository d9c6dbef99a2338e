/*
 * Assembles a complete staff member from a StaffLook: primitive body parts, two animators, hands,
 * navigation agent, collider, outline, label, sign and face camera. Build creates the root first,
 * then the joints and parts, then the components that refer to them. The kind-specific component
 * comes from the addStaff callback, after which the collected parts are handed to it through the
 * designer. The body animator sits on the pivot and the arm animator on a joint below it, so the
 * arms have states of their own yet still move with the body.
 */
#include "content/characters/staff/StaffBody.h"

#include <string>

#include "content/characters/CharacterParts.h"
#include "content/characters/staff/StaffDesigner.h"
#include "engine/anim/Animator.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/WorldText.h"
#include "game/characters/npc/VQPfNPCHandManager.h"
#include "game/core/helpers/TagName.h"

namespace cafe::content {

namespace {

using CP = CharacterParts;
using D = eng::Designer<StaffContentTag>;
using P = eng::PrimitiveType;

// The body's states follow "AnimValue" with the bridge's default values.
void BuildBodyAnimator(eng::Animator* a) {
    // Hash and parameter name must be built from the same string, since the conditions look the
    // parameter up by this number.
    const int v = eng::Animator::StringToHash("AnimValue");
    a->AddParameter("AnimValue", eng::AnimatorControllerParameterType::Int);
    // The numbers are the contract with whoever sets the parameter. For a value outside this list
    // no transition matches, so the animator stays in the state it is in.
    const std::pair<int, const char*> byValue[] = {{1, "staff_idle"},         {2, "staff_walk"},
                                                   {11, "staff_checkout"},    {21, "staff_make_coffee"},
                                                   {31, "staff_clean_table"}, {41, "staff_ready_to_hire"}};
    for (auto [value, clip] : byValue) {
        const int state = a->AddState(clip, CP::Clip(clip));
        // Reachable from any state, so a new pose needs just a line in the table, not a transition
        // from each existing pose.
        a->AddTransition(eng::Animator::kAnyState, state, {CP::Is(v, value)});
    }
}

// Both arms follow "AnimUpperValue": down, carrying a box, carrying a tray.
void BuildArmAnimator(eng::Animator* a) {
    // A second parameter, apart from "AnimValue", lets body and arms combine freely: body value 2
    // with arm value 12 walks while holding a tray.
    const int u = eng::Animator::StringToHash("AnimUpperValue");
    a->AddParameter("AnimUpperValue", eng::AnimatorControllerParameterType::Int);
    const std::pair<int, const char*> byValue[] = {
        {0, "staff_arm_down"}, {11, "staff_arm_hold_box"}, {12, "staff_arm_hold_tray"}};
    for (auto [value, clip] : byValue) {
        const int state = a->AddState(clip, CP::Clip(clip));
        a->AddTransition(eng::Animator::kAnyState, state, {CP::Is(u, value)});
    }
}

// A small briefcase on a post over the head: this person is looking for work.
cafe::VQPfNPCStaffJobSeekingSign* BuildSign(eng::Transform* root) {
    auto* go = eng::GameObject::Create("JobSeekingSign", root);
    go->transform()->SetLocalPosition({0, 2.05f, 0});
    eng::Material* board = CP::Paint("Staff", "SignBoard", {1.0f, 0.86f, 0.3f, 1}, 0.3f);
    eng::Material* leather = CP::Paint("Staff", "SignCase", {0.45f, 0.28f, 0.14f, 1}, 0.35f);
    eng::Material* metal = CP::Paint("Staff", "SignClasp", {0.85f, 0.8f, 0.6f, 1}, 0.8f);
    // The cylinder is turned 90 degrees about x so that its flat side faces forward and it reads
    // as a round board behind the briefcase.
    CP::Part(P::Cylinder, "Bubble", go->transform(), board, {0, 0, 0}, {0.34f, 0.02f, 0.34f}, {90, 0, 0});
    CP::Part(P::Cube, "Case", go->transform(), leather, {0, -0.02f, 0.02f}, {0.18f, 0.12f, 0.03f});
    CP::Part(P::Cube, "Handle", go->transform(), leather, {0, 0.055f, 0.02f}, {0.07f, 0.025f, 0.02f});
    CP::Part(P::Cube, "Clasp", go->transform(), metal, {0, 0.0f, 0.038f}, {0.03f, 0.02f, 0.005f});
    // Turned 45 degrees about z, so a corner points down below the board.
    CP::Part(P::Cube, "Tail", go->transform(), board, {0, -0.18f, 0}, {0.05f, 0.06f, 0.02f}, {0, 0, 45});
    return go->AddComponent<cafe::VQPfNPCStaffJobSeekingSign>();
}

// The label is returned switched off and has to be activated before it shows. It sits at height
// 2.0, almost where the sign is at 2.05, so showing both at once would make them overlap.
cafe::VQPfStaffRemainedTime* BuildLabel(eng::Transform* root) {
    auto* go = eng::GameObject::Create("RemainedTime", root);
    go->transform()->SetLocalPosition({0, 2.0f, 0});
    // The label's +z faces the camera; world text reads towards -z, so it turns round.
    CP::Part(P::Cube, "Plate", go->transform(),
             CP::Paint("Staff", "LabelPlate", {0.12f, 0.12f, 0.16f, 1}, 0.2f), {0, 0, -0.006f},
             {0.36f, 0.13f, 0.01f});
    auto* textGo = eng::GameObject::Create("Text", go->transform());
    // The plate is centred at z -0.006 with a depth of 0.01, so its front lies at -0.001; the text
    // at 0.002 floats just ahead of it and isn't hidden.
    textGo->transform()->SetLocalPosition({0, 0, 0.002f});
    textGo->transform()->SetLocalEulerAngles({0, 180, 0});
    auto* text = textGo->AddComponent<eng::WorldText>();
    text->SetColor({1, 1, 1, 1});
    text->SetFontSize(48.f);
    text->SetCharacterSize(0.0025f);
    text->SetAnchor(eng::WorldTextAnchor::Center);
    auto* label = go->AddComponent<cafe::VQPfStaffRemainedTime>();
    // The text is linked before the object is deactivated, so the label is fully wired when it is
    // later shown.
    label->SetTextRemainedTime(text);
    go->SetActive(false);
    return label;
}

// Looks at and follows one point at face height, 1.55, which is a child of the root and so travels
// with the staff member.
eng::FreeLookCamera* BuildFaceCamera(eng::Transform* root) {
    eng::Transform* face = CP::Point("FaceTarget", root, {0, 1.55f, 0});
    auto* cam = eng::GameObject::Create("CmFreeLookForPlayer", root)->AddComponent<eng::FreeLookCamera>();
    cam->SetLookAt(face);
    cam->SetFollow(face);
    cam->SetOrbit(0, {0.45f, 1.1f});
    cam->SetOrbit(1, {0.1f, 1.3f});
    cam->SetOrbit(2, {-0.2f, 1.1f});
    cam->SetBindingMode(eng::FreeLookCamera::BindingMode::LockToTargetWithWorldUp);
    cam->SetPriority(1);
    // Built with a priority but left disabled, so a newly made staff member doesn't offer a camera
    // until something enables it.
    cam->SetEnabled(false);
    return cam;
}

}  // namespace

// Returns the root. The callback decides the kind of staff; if it is null or returns null, the
// body is still built, but no staff component is set up.
eng::GameObject* StaffBody::Build(const StaffLook& look, AddStaff addStaff, eng::Transform* parent) {
    auto* root = eng::GameObject::Create(ObjectPoolItemTypes::NameOf(look.itemType), parent);
    // The collider is added to this same root further down, so the object that is hit carries the
    // interactable layer.
    root->SetLayer(eng::LayerMask::NameToLayer(TagName::LayerInteractable));
    // The type number goes into the material names, so types with different colours don't share a
    // name: number 401 would give "UniformShirt401".
    const std::string tag = std::to_string(int(look.type));
    eng::Material* shirt = CP::Paint("Staff", "UniformShirt" + tag, look.shirt);
    eng::Material* apron = CP::Paint("Staff", "UniformApron" + tag, look.apron, 0.1f);
    eng::Material* cap = CP::Paint("Staff", "UniformCap" + tag, look.cap, 0.2f);
    eng::Material* skin = CP::Paint("Staff", "UniformSkin" + tag, look.skin, 0.25f);
    eng::Material* hair = CP::Paint("Staff", "Hair" + tag, look.hair, 0.3f);
    // No tag here or on the shoes, because these two colours are the same for the whole staff.
    eng::Material* dark = CP::Paint("Staff", "Trousers", {0.16f, 0.16f, 0.18f, 1}, 0.2f);
    eng::Material* shoes = CP::Paint("Staff", "Shoes", {0.08f, 0.08f, 0.08f, 1}, 0.5f);

    auto* pivot = CP::Point("Pivot", root->transform(), eng::Vector3{0});
    for (float side : {-1.f, 1.f}) {
        const std::string s = side < 0 ? "Left" : "Right";
        CP::Part(P::Capsule, "Leg" + s, pivot, dark, {0.1f * side, 0.42f, 0}, {0.16f, 0.4f, 0.16f});
        CP::Part(P::Cube, "Shoe" + s, pivot, shoes, {0.1f * side, 0.04f, 0.04f}, {0.14f, 0.08f, 0.24f});
        // The eyes borrow the near-black shoe material, which saves one of their own.
        CP::Part(P::Sphere, s == "Left" ? "EyeLeft" : "EyeRight", pivot, shoes, {0.06f * side, 1.63f, 0.13f},
                 {0.04f, 0.05f, 0.03f});
    }
    CP::Part(P::Capsule, "Torso", pivot, shirt, {0, 1.12f, 0}, {0.44f, 0.34f, 0.3f});
    // The apron hangs from the chest to the knees, tied at the waist.
    CP::Part(P::Cube, "Apron", pivot, apron, {0, 0.86f, 0.155f}, {0.36f, 0.62f, 0.02f});
    CP::Part(P::Cube, "ApronPocket", pivot, shirt, {0, 0.78f, 0.168f}, {0.18f, 0.1f, 0.01f});
    CP::Part(P::Cube, "ApronTie", pivot, apron, {0, 0.95f, 0}, {0.46f, 0.03f, 0.32f});
    CP::Part(P::Sphere, "Head", pivot, skin, {0, 1.6f, 0}, {0.28f, 0.3f, 0.28f});
    CP::Part(P::Sphere, "Hair", pivot, hair, {0, 1.66f, -0.03f}, {0.29f, 0.2f, 0.29f});
    CP::Part(P::Cylinder, "Cap", pivot, cap, {0, 1.74f, 0}, {0.27f, 0.05f, 0.27f});
    CP::Part(P::Cube, "CapBrim", pivot, cap, {0, 1.72f, 0.14f}, {0.2f, 0.015f, 0.12f});

    // Both shoulders hang from one joint, so the arms' clips move them together.
    auto* arms = CP::Point("Arms", pivot, {0, 1.36f, 0});
    // Offsets are relative to the arms joint at height 1.36, so y 0 is shoulder height, and the
    // hand at -0.58 ends up at 0.78 while the arms hang down.
    auto* shoulderLeft = CP::Point("ShoulderLeft", arms, {-0.27f, 0, 0});
    CP::Part(P::Capsule, "ArmLeft", shoulderLeft, shirt, {0, -0.28f, 0}, {0.11f, 0.28f, 0.11f});
    CP::Part(P::Sphere, "HandLeft", shoulderLeft, skin, {0, -0.58f, 0}, {0.1f, 0.1f, 0.1f});
    auto* shoulderRight = CP::Point("ShoulderRight", arms, {0.27f, 0, 0});
    CP::Part(P::Capsule, "ArmRight", shoulderRight, shirt, {0, -0.28f, 0}, {0.11f, 0.28f, 0.11f});
    CP::Part(P::Sphere, "HandRightModel", shoulderRight, skin, {0, -0.58f, 0}, {0.1f, 0.1f, 0.1f});
    // Things held attach to this empty point and not to the hand's sphere, which is just a model.
    auto* rightHand = CP::Point("HandRight", shoulderRight, {0, -0.6f, 0.06f});
    std::vector<eng::Transform*> slots{CP::Point("HandLeftSlot0", shoulderLeft, {0, -0.6f, 0.05f})};
    // Between both hands when the arms are raised to carry.
    auto* carryPoint = CP::Point("CarryPoint", arms, {0, -0.2f, 0.38f});

    auto* hands = root->AddComponent<cafe::VQPfNPCHandManager>();
    hands->SetHands(slots, rightHand);
    auto* agent = root->AddComponent<eng::NavMeshAgent>();
    agent->SetRadius(0.3f);
    agent->SetStoppingDistance(0.1f);
    agent->SetHeight(1.75f);
    // Starts disabled, unlike the delivery rider's agent, so it must be enabled before the staff
    // member can walk by navigation.
    agent->SetEnabled(false);
    auto* collider = root->AddComponent<eng::BoxCollider>();
    // Half of the height 1.8, so the box reaches from the floor at 0 up to 1.8.
    collider->SetCenter({0, 0.9f, 0});
    collider->SetSize({0.6f, 1.8f, 0.5f});
    auto* outline = root->AddComponent<eng::OutlineHighlight>();

    auto* bodyAnimator = pivot->gameObject()->AddComponent<eng::Animator>();
    BuildBodyAnimator(bodyAnimator);
    // Placed on the arms joint below the pivot: the arm clips work on the shoulders, while the
    // pivot's own movement carries the arms along.
    auto* armAnimator = arms->gameObject()->AddComponent<eng::Animator>();
    BuildArmAnimator(armAnimator);
    auto* anim = root->AddComponent<cafe::VQAnimStaff>();
    D::SetAnim(*anim, bodyAnimator, armAnimator);

    // Collects what the designer later writes into the staff component in a single call; the
    // pointers refer to objects already made under this root.
    D::StaffParts parts;
    parts.anim = anim;
    parts.label = BuildLabel(root->transform());
    parts.sign = BuildSign(root->transform());
    parts.camera = BuildFaceCamera(root->transform());
    parts.outline = outline;
    parts.collider = collider;
    // A null graph means no tree component at all, and the staff check relies on that to tell the
    // two kinds apart.
    if (look.graph) {
        auto* tree = root->AddComponent<eng::bt::BehaviorTree>();
        tree->SetGraphAsset(look.graph);
    }
    // Runs after the hands, agent, collider and tree are on the root, so a staff component that
    // looks for them when it is added can find them. The carry point goes to the callback because
    // not all kinds use it.
    if (cafe::VQPfNPCStaffBase* staff = addStaff ? addStaff(root, carryPoint) : nullptr)
        D::SetStaff(*staff, look.type, look.itemType, parts);
    // The parts that move together draw as one mesh each.
    CP::MergeBody(root->transform(), "Staff");
    return root;
}

}  // namespace cafe::content
