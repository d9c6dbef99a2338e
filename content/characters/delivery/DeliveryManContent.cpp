/*
 * Builds the delivery rider from primitive parts, registers that builder as a template and offers
 * a self-check of the result. The parts hang from a pivot under the root; the pivot carries the
 * animator, while the root carries the hands, the navigation agent, the animation bridge and the
 * rider component. Components are made before the designer setters link them, and merging the
 * meshes comes last, once the parts are in place. The check runs the same builder as the template,
 * so it tests what the template will produce.
 */
#include "content/characters/delivery/DeliveryManContent.h"

#include <string>

#include "content/characters/CharacterParts.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/characters/anim/VQAnimDeliveryMan.h"
#include "game/characters/delivery/VQPfNPCDeliveryMan.h"
#include "game/characters/npc/VQPfNPCHandManager.h"
#include "game/core/pool/ObjectPoolItemType.h"

// A tag of its own keeps these setters apart from the other Designer specialisations. They assign
// the pointers as given, so the builder must have created the bridge and the hand point
// beforehand.
template <>
struct eng::Designer<struct DeliveryManContentTag> {
    static void SetRider(cafe::VQPfNPCDeliveryMan& r, cafe::VQAnimDeliveryMan* anim,
                         eng::Transform* rightHand) {
        r._animDeiveryMan = anim;
        r._rightHand = rightHand;
        r._objectItemType = cafe::VQObjectPoolItemType::VQPfNPCDeliveryMan;
    }
    static void SetAnim(cafe::VQAnimDeliveryMan& a, eng::Animator* animator) { a._animator = animator; }
};

namespace cafe::content {

namespace {

using CP = CharacterParts;
using D = eng::Designer<DeliveryManContentTag>;
using P = eng::PrimitiveType;
constexpr const char* kFolder = "Rider";

// The body follows "AnimValue": standing, walking and the reach for the bag.
void BuildAnimator(eng::Animator* a) {
    // The conditions below compare by this hash, so the string here and the one given to
    // AddParameter must stay the same.
    const int v = eng::Animator::StringToHash("AnimValue");
    a->AddParameter("AnimValue", eng::AnimatorControllerParameterType::Int);
    // Values 0 and 1 play the same idle clip but remain two states, so the animator has a state
    // for either number.
    const std::pair<int, const char*> byValue[] = {
        {0, "customer_idle"}, {1, "customer_idle"}, {2, "customer_walk"}, {11, "customer_pick_middle"}};
    // Runs parallel to byValue and is read with i++, so both lists need the same length and order:
    // the fourth pair, value 11, becomes the state "PickUp". A pair added without a name would
    // read past the end.
    const char* names[] = {"None", "IdleNormal", "Walk", "PickUp"};
    int i = 0;
    for (auto [value, clip] : byValue) {
        const int state = a->AddState(names[i++], CP::Clip(clip));
        // Leaving from any state means a change of value needs no path between particular states:
        // setting 11 leads to "PickUp" from idle and from walking alike.
        a->AddTransition(eng::Animator::kAnyState, state, {CP::Is(v, value)});
    }
}

}  // namespace

// Makes the whole rider under the given parent; a null parent is accepted too, as the check below
// uses it. The root takes its name from the pool item type.
eng::GameObject* BuildNPCDeliveryMan(eng::Transform* parent) {
    auto* root = eng::GameObject::Create(
        ObjectPoolItemTypes::NameOf(VQObjectPoolItemType::VQPfNPCDeliveryMan), parent);
    eng::Material* jacket = CP::Paint(kFolder, "Jacket", {0.1f, 0.62f, 0.55f, 1}, 0.25f);
    eng::Material* stripe = CP::Paint(kFolder, "Reflector", {0.95f, 0.95f, 0.85f, 1}, 0.8f);
    eng::Material* trousers = CP::Paint(kFolder, "Trousers", {0.15f, 0.16f, 0.2f, 1}, 0.2f);
    eng::Material* skin = CP::Paint(kFolder, "Skin", {0.8f, 0.62f, 0.48f, 1}, 0.25f);
    eng::Material* helmet = CP::Paint(kFolder, "Helmet", {0.97f, 0.97f, 0.97f, 1}, 0.8f);
    eng::Material* visor = CP::Paint(kFolder, "Visor", {0.15f, 0.2f, 0.28f, 1}, 0.9f);
    eng::Material* box = CP::Paint(kFolder, "Backpack", {0.1f, 0.55f, 0.5f, 1}, 0.3f);
    eng::Material* shoes = CP::Paint(kFolder, "Shoes", {0.1f, 0.1f, 0.1f, 1}, 0.5f);

    // The visible parts hang below this point rather than the root, so the animator placed on it
    // moves the body without touching the root that holds the navigation agent.
    eng::Transform* pivot = CP::Point("Pivot", root->transform(), eng::Vector3{0});
    // One pass per side mirrors the x offset: -1 puts the left leg at x -0.1, and 1 puts the right
    // leg at 0.1.
    for (float side : {-1.f, 1.f}) {
        const std::string s = side < 0 ? "Left" : "Right";
        CP::Part(P::Capsule, "Leg" + s, pivot, trousers, {0.1f * side, 0.42f, 0}, {0.16f, 0.4f, 0.16f});
        CP::Part(P::Cube, "Shoe" + s, pivot, shoes, {0.1f * side, 0.04f, 0.04f}, {0.14f, 0.08f, 0.24f});
    }
    CP::Part(P::Capsule, "Torso", pivot, jacket, {0, 1.12f, 0}, {0.46f, 0.35f, 0.32f});
    CP::Part(P::Cube, "ReflectorBand", pivot, stripe, {0, 1.02f, 0}, {0.47f, 0.04f, 0.33f});
    CP::Part(P::Sphere, "Head", pivot, skin, {0, 1.6f, 0}, {0.27f, 0.29f, 0.27f});
    CP::Part(P::Sphere, "Helmet", pivot, helmet, {0, 1.66f, -0.01f}, {0.33f, 0.3f, 0.35f});
    CP::Part(P::Cube, "Visor", pivot, visor, {0, 1.64f, 0.15f}, {0.24f, 0.09f, 0.04f}, {-10, 0, 0});
    // The insulated delivery box on the back, with the service's band round it.
    CP::Part(P::Cube, "Backpack", pivot, box, {0, 1.18f, -0.3f}, {0.42f, 0.44f, 0.3f});
    // Same centre as the box but 0.01 larger in width and depth, so the band stands out 0.005 on
    // each side instead of sharing the box's faces.
    CP::Part(P::Cube, "BackpackBand", pivot, stripe, {0, 1.18f, -0.3f}, {0.43f, 0.06f, 0.31f});

    eng::Transform* shoulderLeft = CP::Point("ShoulderLeft", pivot, {-0.28f, 1.36f, 0});
    CP::Part(P::Capsule, "ArmLeft", shoulderLeft, jacket, {0, -0.28f, 0}, {0.11f, 0.28f, 0.11f});
    CP::Part(P::Sphere, "HandLeft", shoulderLeft, skin, {0, -0.58f, 0}, {0.1f, 0.1f, 0.1f});
    eng::Transform* shoulderRight = CP::Point("ShoulderRight", pivot, {0.28f, 1.36f, 0});
    CP::Part(P::Capsule, "ArmRight", shoulderRight, jacket, {0, -0.28f, 0}, {0.11f, 0.28f, 0.11f});
    CP::Part(P::Sphere, "HandRightModel", shoulderRight, skin, {0, -0.58f, 0}, {0.1f, 0.1f, 0.1f});
    // An empty point a little below and in front of the hand's sphere. It is a child of the
    // shoulder, so whatever is attached to it follows the arm. The hand manager and the rider
    // component receive this same transform.
    eng::Transform* rightHand = CP::Point("HandRight", shoulderRight, {0, -0.62f, 0.04f});

    auto* hands = root->AddComponent<cafe::VQPfNPCHandManager>();
    // The left hand gets a list with a single slot, the right hand a single point.
    hands->SetHands({CP::Point("HandLeftSlot0", shoulderLeft, {0, -0.6f, 0.05f})}, rightHand);
    auto* agent = root->AddComponent<eng::NavMeshAgent>();
    agent->SetRadius(0.3f);
    agent->SetHeight(1.8f);
    agent->SetSpeed(3.5f);
    // The arrival test reads the stopping distance.
    agent->SetStoppingDistance(0.1f);
    // Sits on the pivot while the bridge sits on the root; SetAnim joins the two.
    auto* animator = pivot->gameObject()->AddComponent<eng::Animator>();
    BuildAnimator(animator);
    auto* anim = root->AddComponent<cafe::VQAnimDeliveryMan>();
    D::SetAnim(*anim, animator);
    auto* rider = root->AddComponent<cafe::VQPfNPCDeliveryMan>();
    D::SetRider(*rider, anim, rightHand);
    // The parts that move together draw as one mesh each.
    CP::MergeBody(root->transform(), kFolder);
    return root;
}

// Stores the builder under the item's path and builds nothing yet; a rider is made when the lambda
// is called with a parent.
void RegisterDeliveryManContent() {
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfNPCDeliveryMan),
                             [](eng::Transform* parent) { return BuildNPCDeliveryMan(parent); });
}

// Returns an empty list when the template is complete, otherwise one message, whichever part is
// lacking.
std::vector<std::string> CheckDeliveryManContent() {
    std::vector<std::string> findings;
    eng::GameObject* go = BuildNPCDeliveryMan(nullptr);
    const auto* rider = go->GetComponent<cafe::VQPfNPCDeliveryMan>();
    // The null test on the rider comes first, because the two getters after it are called through
    // that pointer.
    if (!rider || !rider->AnimDeiveryMan() || !rider->RightHand() || !go->GetComponent<eng::NavMeshAgent>())
        findings.push_back("rider template VQPfNPCDeliveryMan is incomplete");
    // The trial rider has no parent to take it down, so it is destroyed here before returning.
    eng::Object::Destroy(go);
    return findings;
}

}  // namespace cafe::content
