#include "content/characters/customer/CustomerBody.h"

#include <string>

#include "content/characters/CharacterParts.h"
#include "content/characters/customer/CustomerDesigner.h"
#include "content/world/desks/DeskTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMesh.h"
#include "game/characters/anim/VQAnimCustomer.h"
#include "game/characters/customer/VQPfNPCCustomer.h"
#include "game/characters/npc/VQPfNPCHandManager.h"
#include "game/world/desks/VQPfPaymentMethod.h"

namespace cafe::content {

namespace {

using CP = CharacterParts;
using D = eng::Designer<CustomerContentTag>;
using Mode = eng::AnimatorConditionMode;
using Cond = eng::AnimatorCondition;

// The body's states follow "AnimValue"; payments come as triggers from value 0 and return to
// idle by themselves. Value 0 asks for nothing, so a payment is never cut short.
void BuildBodyAnimator(eng::Animator* a) {
    const int v = VQAnimCustomer::IdAnimValue();
    a->AddParameter("AnimValue", eng::AnimatorControllerParameterType::Int);
    a->AddParameter("TriggerPaymentSuccess", eng::AnimatorControllerParameterType::Trigger);
    a->AddParameter("TriggerPaymentFail", eng::AnimatorControllerParameterType::Trigger);
    a->AddParameter("TriggerPaymentSuccessWithJoy", eng::AnimatorControllerParameterType::Trigger);
    const int idle = a->AddState("IdleNormal", CP::Clip("customer_idle"));
    const int walk = a->AddState("Walk", CP::Clip("customer_walk"));
    const int idleSit = a->AddState("IdleSitDown", CP::Clip("customer_idle_sit"));
    const int sit = a->AddState("SitDown", CP::Clip("customer_sit_down"));
    const int stand = a->AddState("StandUp", CP::Clip("customer_stand_up"));
    const int pass = a->AddState("Passover", CP::Clip("customer_passover"));
    const int passEnd = a->AddState("PassoverEnd", CP::Clip("customer_passover_end"));
    const int high = a->AddState("PickUpHigh", CP::Clip("customer_pick_high"));
    const int middle = a->AddState("PickUpMiddle", CP::Clip("customer_pick_middle"));
    const int low = a->AddState("PickUpLow", CP::Clip("customer_pick_low"));
    const int paid = a->AddState("PaymentSuccess", CP::Clip("customer_pay_success"));
    const int failed = a->AddState("PaymentFail", CP::Clip("customer_pay_fail"));
    const int joy = a->AddState("PaymentSuccessWithJoy", CP::Clip("customer_pay_joy"));
    const int kAny = eng::Animator::kAnyState;
    a->AddTransition(kAny, paid, {Cond{Mode::If, VQAnimCustomer::IdTriggerPaymentSuccess(), 0}});
    a->AddTransition(kAny, failed, {Cond{Mode::If, VQAnimCustomer::IdTriggerPaymentFail(), 0}});
    a->AddTransition(kAny, joy, {Cond{Mode::If, VQAnimCustomer::IdTriggerPaymentSuccessWithJoy(), 0}});
    const std::pair<int, int> byValue[] = {{1, idle}, {2, walk},    {3, idleSit}, {4, sit},     {5, stand},
                                           {6, pass}, {7, passEnd}, {11, high},   {12, middle}, {13, low}};
    for (auto [value, state] : byValue)
        a->AddTransition(kAny, state, {CP::Is(v, value)});
    // Values stay set, so only the payments (entered from value 0) return by themselves; the sit
    // and the pick-ups hold their last pose until the next value.
    for (int s : {paid, failed, joy})
        a->AddExitTransition(s, idle);
}

// The right arm follows "AnimUpperValue": down, holding a tray, eating, drinking.
void BuildArmAnimator(eng::Animator* a) {
    const int u = VQAnimCustomer::IdAnimUpperValue();
    a->AddParameter("AnimUpperValue", eng::AnimatorControllerParameterType::Int);
    const int none = a->AddState("UpperNone", CP::Clip("customer_arm_down"));
    const int holding = a->AddState("UpperHolding", CP::Clip("customer_arm_hold"));
    const int eating = a->AddState("UpperEating", CP::Clip("customer_arm_eat"));
    const int drinking = a->AddState("UpperDrinking", CP::Clip("customer_arm_drink"));
    const std::pair<int, int> byValue[] = {{0, none}, {1, holding}, {11, eating}, {12, drinking}};
    for (auto [value, state] : byValue)
        a->AddTransition(eng::Animator::kAnyState, state, {CP::Is(u, value)});
}

}  // namespace

// The desks' own token, so the card and cash are tappable like any interactable.
cafe::VQPfPaymentMethod* CustomerBody::BuildToken(eng::Transform* hand) {
    eng::GameObject* go = BuildVQPfPaymentMethod(hand);
    return go ? go->GetComponent<cafe::VQPfPaymentMethod>() : nullptr;
}

eng::GameObject* CustomerBody::Build(const CustomerLook& look, eng::Transform* parent) {
    auto* root = eng::GameObject::Create(ObjectPoolItemTypes::NameOf(look.itemType), parent);
    const std::string tag = std::to_string(int(look.type));
    eng::Material* shirt = CP::Paint("Customer", "Shirt" + tag, look.shirt);
    eng::Material* trousers = CP::Paint("Customer", "Trousers" + tag, look.trousers);
    eng::Material* skin = CP::Paint("Customer", "Skin" + tag, look.skin, 0.25f);
    eng::Material* hair = CP::Paint("Customer", "Hair" + tag, look.hair, 0.3f);
    eng::Material* shoes = CP::Paint("Customer", "Shoes", {0.12f, 0.11f, 0.1f, 1}, 0.4f);

    // The pivot carries the whole body, so the body's clips never fight the agent over the root.
    auto* pivot = CP::Point("Pivot", root->transform(), eng::Vector3{0});
    using P = eng::PrimitiveType;
    for (float side : {-1.f, 1.f}) {
        const std::string s = side < 0 ? "Left" : "Right";
        CP::Part(P::Capsule, "Leg" + s, pivot, trousers, {0.1f * side, 0.42f, 0}, {0.16f, 0.4f, 0.16f});
        CP::Part(P::Cube, "Shoe" + s, pivot, shoes, {0.1f * side, 0.04f, 0.04f}, {0.14f, 0.08f, 0.24f});
    }
    CP::Part(P::Capsule, "Torso", pivot, shirt, {0, 1.12f, 0}, {0.44f, 0.34f, 0.3f});
    CP::Part(P::Sphere, "Head", pivot, skin, {0, 1.6f, 0}, {0.28f, 0.3f, 0.28f});
    CP::Part(P::Sphere, "Hair", pivot, hair, {0, 1.69f, -0.02f}, {0.3f, 0.17f, 0.3f});
    if (look.isFemale)
        CP::Part(P::Capsule, "Ponytail", pivot, hair, {0, 1.5f, -0.16f}, {0.12f, 0.16f, 0.12f});
    for (float side : {-1.f, 1.f}) {
        CP::Part(P::Sphere, side < 0 ? "EyeLeft" : "EyeRight", pivot, shoes, {0.06f * side, 1.63f, 0.13f},
                 {0.04f, 0.05f, 0.03f});
    }

    // Arms hang from shoulder joints; the right one is animated on its own.
    auto* shoulderLeft = CP::Point("ShoulderLeft", pivot, {-0.27f, 1.36f, 0});
    CP::Part(P::Capsule, "ArmLeft", shoulderLeft, shirt, {0, -0.28f, 0}, {0.11f, 0.28f, 0.11f});
    CP::Part(P::Sphere, "HandLeft", shoulderLeft, skin, {0, -0.58f, 0}, {0.1f, 0.1f, 0.1f});
    auto* shoulderRight = CP::Point("ShoulderRight", pivot, {0.27f, 1.36f, 0});
    CP::Part(P::Capsule, "ArmRight", shoulderRight, shirt, {0, -0.28f, 0}, {0.11f, 0.28f, 0.11f});
    CP::Part(P::Sphere, "HandRightModel", shoulderRight, skin, {0, -0.58f, 0}, {0.1f, 0.1f, 0.1f});
    auto* rightHand = CP::Point("HandRight", shoulderRight, {0, -0.6f, 0.06f});

    // Three left-hand slots, one per good a customer may buy at once.
    std::vector<eng::Transform*> slots;
    for (int i = 0; i < 3; ++i)
        slots.push_back(
            CP::Point("HandLeftSlot" + std::to_string(i), shoulderLeft, {0, -0.6f, 0.05f + 0.04f * i}));
    auto* rootTray = CP::Point("RootTray", pivot, {0, 1.0f, 0.38f});
    auto* rootFood = CP::Point("RootEatingFood", pivot, {0.12f, 1.45f, 0.22f});
    auto* rootDrink = CP::Point("RootEatingDrink", pivot, {0.12f, 1.5f, 0.2f});

    auto* hands = root->AddComponent<cafe::VQPfNPCHandManager>();
    hands->SetHands(slots, rightHand);
    auto* agent = root->AddComponent<eng::NavMeshAgent>();
    agent->SetRadius(0.3f);
    agent->SetStoppingDistance(0.1f);
    agent->SetHeight(1.75f);
    agent->SetEnabled(false);
    auto* tree = root->AddComponent<eng::bt::BehaviorTree>();
    tree->SetGraphAsset("bt/customer.xml");

    auto* bodyAnimator = pivot->gameObject()->AddComponent<eng::Animator>();
    BuildBodyAnimator(bodyAnimator);
    auto* armAnimator = shoulderRight->gameObject()->AddComponent<eng::Animator>();
    BuildArmAnimator(armAnimator);
    auto* anim = root->AddComponent<cafe::VQAnimCustomer>();
    D::SetAnim(*anim, bodyAnimator, armAnimator);

    // The card or cash is held out above counter height, where the worker behind the desk can
    // see it and tap it; at the hanging hand the counter would hide it.
    auto* present = CP::Point("PaymentPresent", pivot, {0.14f, 1.22f, 0.36f});
    cafe::VQPfPaymentMethod* token = BuildToken(present);

    auto* customer = root->AddComponent<cafe::VQPfNPCCustomer>();
    D::CustomerParts parts;
    parts.pivot = pivot;
    parts.rootTray = rootTray;
    parts.anim = anim;
    parts.paymentMethod = token;
    parts.rootEatingFood = rootFood;
    parts.rootEatingDrink = rootDrink;
    D::SetCustomer(*customer, look.type, look.isFemale, parts, look.itemType);
    D::SetInventory(*customer, hands);
    // The parts that move together draw as one mesh each.
    CP::MergeBody(root->transform(), "Customer");
    return root;
}

}  // namespace cafe::content
