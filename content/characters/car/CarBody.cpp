/*
 * Assembles a car from primitive parts sized by one CarLook, together with the driver, collider
 * and components that make it a customer. CarBody::Build works out the body's measurements first
 * and places the parts from them, then calls BuildWheel for each corner and BuildDriver for the
 * person inside. BuildDriver hands back the hand point and payment token through its out
 * parameters, so it has to run before the hand manager and customer are wired with them. The merge
 * comes last, once the parts are in place.
 */
#include "content/characters/car/CarBody.h"

#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "content/characters/CharacterParts.h"
#include "content/characters/car/CarDesigner.h"
#include "content/characters/customer/CustomerBody.h"
#include "content/characters/customer/CustomerDesigner.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "game/characters/anim/VQAnimCustomer.h"
#include "game/characters/npc/VQPfNPCHandManager.h"
#include "game/core/helpers/TagName.h"

namespace cafe::content {

namespace {

using CP = CharacterParts;
using P = eng::PrimitiveType;
using CarD = eng::Designer<CarContentTag>;
using CustomerD = eng::Designer<CustomerContentTag>;
constexpr const char* kFolder = "Car";
// Sets the tyre's size, the hub's height and the roll rate, so the three stay in step when it
// changes. At 0.3 the circumference is about 1.885 m, which makes about 191 degrees of turn per
// metre.
constexpr float kWheelRadius = 0.3f;
// One turn per wheel circumference: at a `Speed` of v the wheel rolls v metres a second.
constexpr float kWheelDegreesPerMetre = 180.f / (std::numbers::pi_v<float> * kWheelRadius);

// The hub itself stays unrotated and only its cylinders are tipped 90 degrees about Z, which lays
// their axes along the car's X. The roll is then a plain X rotation of the hub that carries tyre,
// rim and spoke together.
cafe::ObstacleRotationByOffset* BuildWheel(const std::string& name, eng::Transform* car, eng::Vector3 at,
                                           eng::Material* tyre, eng::Material* rim) {
    eng::Transform* hub = CP::Point(name, car, at);
    CP::Part(P::Cylinder, "Tyre", hub, tyre, eng::Vector3{0}, {2 * kWheelRadius, 0.11f, 2 * kWheelRadius},
             {0, 0, 90});
    // Slightly thicker than the tyre, 0.115 against 0.11, so the rim's faces stand clear of the
    // tyre's instead of sharing a plane.
    CP::Part(P::Cylinder, "Rim", hub, rim, eng::Vector3{0}, {0.36f, 0.115f, 0.36f}, {0, 0, 90});
    // A spoke, so the roll shows.
    CP::Part(P::Cube, "Spoke", hub, tyre, eng::Vector3{0}, {0.24f, 0.3f, 0.05f});
    auto* wheel = hub->gameObject()->AddComponent<cafe::ObstacleRotationByOffset>();
    // Running from the start: the car's speed alone turns it, 0 holding it still.
    CarD::SetRotation(*wheel, {kWheelDegreesPerMetre, 0, 0}, false, true);
    return wheel;
}

// The driver's arm: resting on the wheel, tapping it while waiting, reaching out of the window.
void BuildDriverAnimator(eng::Animator* a) {
    const int v = cafe::VQAnimCustomerCarDriver::IdAnimValue();
    a->AddParameter("AnimValue", eng::AnimatorControllerParameterType::Int);
    auto still = std::make_shared<eng::AnimationClip>();
    still->SetCurve(eng::AnimatedProperty::EulerX, eng::AnimationCurve::Constant(0, 1, -70));
    still->SetCurve(eng::AnimatedProperty::EulerZ, eng::AnimationCurve::Constant(0, 1, 0));
    still->loop = true;
    auto tap = std::make_shared<eng::AnimationClip>();
    eng::AnimationCurve tapX;
    // The arm swings 10 degrees and returns within half a second, then rests until 1.2 s, which
    // gives one tap per loop.
    for (auto [t, x] : {std::pair{0.f, -70.f}, {0.25f, -60.f}, {0.5f, -70.f}, {1.2f, -70.f}})
        tapX.AddKey(t, x);
    tap->SetCurve(eng::AnimatedProperty::EulerX, tapX);
    tap->SetCurve(eng::AnimatedProperty::EulerZ, eng::AnimationCurve::Constant(0, 1.2f, 0));
    tap->loop = true;
    auto reach = std::make_shared<eng::AnimationClip>();
    // Starts at the resting pose of -70 and 0, so the move out of idle begins without a jump.
    // Looping is not switched on as it is for the other two clips, since a repeat would snap the
    // arm back to the start.
    reach->SetCurve(eng::AnimatedProperty::EulerX, eng::AnimationCurve::EaseInOut(0, -70, 0.4f, -80));
    reach->SetCurve(eng::AnimatedProperty::EulerZ, eng::AnimationCurve::EaseInOut(0, 0, 0.4f, -75));
    const std::pair<int, std::shared_ptr<eng::AnimationClip>> byValue[] = {
        {11, still}, {12, tap}, {13, reach}};
    // Matched to byValue by position through i, so a new clip needs its name at the same index
    // here.
    const char* names[] = {"DriveIdle", "DriveWaitInLine", "DrivePassover"};
    int i = 0;
    for (const auto& [value, clip] : byValue) {
        const int state = a->AddState(names[i++], clip);
        // Leaving from any state lets the value alone pick the pose: 13 leads to the reach whether
        // the arm was resting or tapping.
        a->AddTransition(eng::Animator::kAnyState, state, {CP::Is(v, value)});
    }
}

// Returns the driver component, with the hand point and token as extra results that the car also
// needs. The token can be null, because BuildToken returns null when no token object was built.
cafe::VQPfNPCCustomerCarDriver* BuildDriver(const CarLook& look, eng::Transform* car,
                                            eng::Transform*& outHand, cafe::VQPfPaymentMethod*& outToken) {
    // The customer type's number goes into the names of the materials coloured by the look,
    // keeping one car's driver apart from another's. The eyes have one colour for all cars and so
    // need no number.
    const std::string tag = std::to_string(int(look.type));
    eng::Material* shirt = CP::Paint(kFolder, "DriverShirt" + tag, look.driverShirt);
    eng::Material* skin = CP::Paint(kFolder, "DriverSkin" + tag, look.driverSkin, 0.25f);
    eng::Material* hair = CP::Paint(kFolder, "DriverHair" + tag, look.driverHair, 0.3f);
    eng::Material* dark = CP::Paint(kFolder, "DriverEyes", {0.1f, 0.1f, 0.1f, 1}, 0.4f);

    // In the left front seat, facing the road; the desk's window is on that side.
    eng::Transform* seat = CP::Point("Driver", car, {-0.42f, 0.55f, 0.25f});
    eng::Transform* pivot = CP::Point("Pivot", seat, eng::Vector3{0});
    CP::Part(P::Capsule, "Torso", pivot, shirt, {0, 0.45f, 0}, {0.42f, 0.3f, 0.28f});
    CP::Part(P::Sphere, "Head", pivot, skin, {0, 0.88f, 0}, {0.26f, 0.28f, 0.26f});
    CP::Part(P::Sphere, "Hair", pivot, hair, {0, 0.96f, -0.02f}, {0.28f, 0.15f, 0.28f});
    if (look.driverIsFemale)
        CP::Part(P::Capsule, "Ponytail", pivot, hair, {0, 0.8f, -0.15f}, {0.11f, 0.14f, 0.11f});
    for (float side : {-1.f, 1.f})
        CP::Part(P::Sphere, side < 0 ? "EyeLeft" : "EyeRight", pivot, dark, {0.055f * side, 0.9f, 0.12f},
                 {0.04f, 0.05f, 0.03f});
    // Posed at the same -70 degrees as the left arm at rest. It hangs from the pivot and not from
    // the shoulder joint, so the arm clips do not move it.
    CP::Part(P::Capsule, "ArmRight", pivot, shirt, {0.25f, 0.45f, 0.12f}, {0.1f, 0.25f, 0.1f}, {-70, 0, 0});
    // The left arm is the one that hands the token through the window.
    eng::Transform* shoulder = CP::Point("ShoulderLeft", pivot, {-0.24f, 0.62f, 0});
    // Arm, hand and hand point are all offset down from the shoulder, so turning that one joint
    // swings them as a unit, along with the token under the hand point.
    CP::Part(P::Capsule, "ArmLeft", shoulder, shirt, {0, -0.26f, 0}, {0.1f, 0.26f, 0.1f});
    CP::Part(P::Sphere, "HandLeftModel", shoulder, skin, {0, -0.54f, 0}, {0.09f, 0.09f, 0.09f});
    outHand = CP::Point("HandLeft", shoulder, {0, -0.56f, 0.05f});
    outToken = CustomerBody::BuildToken(outHand);

    auto* animator = shoulder->gameObject()->AddComponent<eng::Animator>();
    BuildDriverAnimator(animator);
    auto* anim = seat->gameObject()->AddComponent<cafe::VQAnimCustomerCarDriver>();
    CarD::SetDriverAnim(*anim, animator);
    auto* driver = seat->gameObject()->AddComponent<cafe::VQPfNPCCustomerCarDriver>();
    CarD::SetDriver(*driver, pivot, anim, look.driverIsFemale, outToken);
    return driver;
}

}  // namespace

eng::GameObject* CarBody::Build(const CarLook& look, eng::Transform* parent) {
    auto* root = eng::GameObject::Create(ObjectPoolItemTypes::NameOf(look.itemType), parent);
    root->SetTag(TagName::TagVehicle);
    eng::Transform* car = root->transform();
    const std::string tag = std::to_string(int(look.type));
    eng::Material* paint = CP::Paint(kFolder, "Paint" + tag, look.paint, 0.7f);
    eng::Material* glass = CP::Paint(kFolder, "Glass", {0.55f, 0.7f, 0.8f, 1}, 0.9f);
    eng::Material* trim = CP::Paint(kFolder, "Trim", {0.14f, 0.14f, 0.15f, 1}, 0.3f);
    eng::Material* chrome = CP::Paint(kFolder, "Chrome", {0.8f, 0.82f, 0.85f, 1}, 0.9f);
    eng::Material* lamp = CP::Paint(kFolder, "HeadLamp", {1.0f, 0.97f, 0.82f, 1}, 0.9f);
    eng::Material* tail = CP::Paint(kFolder, "TailLamp", {0.85f, 0.1f, 0.08f, 1}, 0.8f);
    eng::Material* seatCover = CP::Paint(kFolder, "Seat", {0.25f, 0.22f, 0.2f, 1}, 0.2f);

    // Here x is the width, y the height and z the length. A size of 1.75, 0.72, 3.8 gives a lower
    // box from 0.25 to 0.97 in height, with halfL 1.9 and halfW 0.875.
    const eng::Vector3 s = look.size;
    const float bottom = 0.25f, top = bottom + s.y, halfL = s.z * 0.5f, halfW = s.x * 0.5f;
    eng::Transform* pivot = CP::Point("Pivot", car, eng::Vector3{0});
    auto* body = CP::Part(P::Cube, "Body", pivot, paint, {0, (bottom + top) * 0.5f, 0}, {s.x, s.y, s.z});
    body->SetTag(TagName::TagVehicle);
    // The cabin: a roof on four pillars with glass front and back; the side windows are open so
    // the driver can hand the token out.
    const float cabinBottom = top, cabinTop = top + 0.55f, cabinZ = -0.15f,
                halfCabin = look.cabinLength * 0.5f;
    // For that same size and a cabin length of 2.0, the roof sits at 1.52 and reaches from z -1.15
    // to 0.85, because cabinZ shifts the cabin 0.15 towards the rear.
    CP::Part(P::Cube, "Roof", pivot, paint, {0, cabinTop, cabinZ}, {s.x - 0.12f, 0.06f, look.cabinLength});
    for (float side : {-1.f, 1.f})
        for (float end : {-1.f, 1.f})
            CP::Part(
                P::Cube, std::string("Pillar") + (side < 0 ? "L" : "R") + (end < 0 ? "B" : "F"), pivot, paint,
                {side * (halfW - 0.1f), (cabinBottom + cabinTop) * 0.5f, cabinZ + end * (halfCabin - 0.06f)},
                {0.08f, cabinTop - cabinBottom, 0.1f});
    CP::Part(P::Cube, "Windshield", pivot, glass,
             {0, (cabinBottom + cabinTop) * 0.5f, cabinZ + halfCabin - 0.06f},
             {s.x - 0.3f, cabinTop - cabinBottom - 0.04f, 0.03f});
    CP::Part(P::Cube, "RearWindow", pivot, glass,
             {0, (cabinBottom + cabinTop) * 0.5f, cabinZ - halfCabin + 0.06f},
             {s.x - 0.3f, cabinTop - cabinBottom - 0.04f, 0.03f});
    CP::Part(P::Cube, "SeatFront", pivot, seatCover, {0, top - 0.05f, cabinZ + 0.2f},
             {s.x - 0.3f, 0.12f, 0.5f});
    // Shares x -0.42 with the driver's seat point, so the two have to be moved together.
    CP::Part(P::Cube, "SteeringWheel", pivot, trim, {-0.42f, top + 0.12f, cabinZ + halfCabin - 0.35f},
             {0.3f, 0.3f, 0.03f}, {-30, 0, 0});
    // Bumpers, grille, lights and plates.
    CP::Part(P::Cube, "BumperFront", pivot, trim, {0, bottom + 0.12f, halfL + 0.05f},
             {s.x + 0.04f, 0.16f, 0.12f});
    CP::Part(P::Cube, "BumperRear", pivot, trim, {0, bottom + 0.12f, -halfL - 0.05f},
             {s.x + 0.04f, 0.16f, 0.12f});
    CP::Part(P::Cube, "Grille", pivot, trim, {0, top - 0.22f, halfL + 0.005f}, {s.x * 0.45f, 0.18f, 0.02f});
    // The bumper is 0.12 deep and centred 0.05 beyond the body, which puts its face at halfL +
    // 0.11. The plate is 0.01 thick and centred at halfL + 0.115, so it rests exactly on that
    // face.
    CP::Part(P::Cube, "PlateFront", pivot, chrome, {0, bottom + 0.12f, halfL + 0.115f}, {0.42f, 0.1f, 0.01f});
    CP::Part(P::Cube, "PlateRear", pivot, chrome, {0, bottom + 0.32f, -halfL - 0.005f}, {0.42f, 0.1f, 0.01f});
    for (float side : {-1.f, 1.f}) {
        const std::string n = side < 0 ? "Left" : "Right";
        CP::Part(P::Sphere, "HeadLamp" + n, pivot, lamp, {side * (halfW - 0.28f), top - 0.2f, halfL},
                 {0.3f, 0.16f, 0.06f});
        CP::Part(P::Cube, "TailLamp" + n, pivot, tail, {side * (halfW - 0.2f), top - 0.18f, -halfL},
                 {0.26f, 0.12f, 0.03f});
        CP::Part(P::Cube, "Mirror" + n, pivot, paint,
                 {side * (halfW + 0.08f), top + 0.1f, cabinZ + halfCabin - 0.2f}, {0.14f, 0.1f, 0.06f});
    }

    eng::Material* tyre = CP::Paint(kFolder, "Tyre", {0.08f, 0.08f, 0.08f, 1}, 0.1f);
    std::vector<cafe::ObstacleRotationByOffset*> wheels;
    // The axles sit 0.75 in from each end, so a length of 3.8 puts them at z 1.15 and -1.15.
    const float wheelX = halfW - 0.08f, wheelZ = halfL - 0.75f;
    // Fills the list in the order front left, rear left, front right, rear right.
    for (float side : {-1.f, 1.f})
        for (float end : {1.f, -1.f})
            wheels.push_back(BuildWheel(std::string("Wheel") + (end > 0 ? "F" : "R") + (side < 0 ? "L" : "R"),
                                        pivot, {side * wheelX, kWheelRadius, end * wheelZ}, tyre, chrome));

    // Just ahead of the bumper, so a ray never starts inside this car's own collider.
    std::vector<eng::Transform*> checkers{
        CP::Point("FrontCheckerLeft", car, {-halfW + 0.2f, 0.6f, halfL + 0.2f}),
        CP::Point("FrontCheckerRight", car, {halfW - 0.2f, 0.6f, halfL + 0.2f})};
    eng::Transform* parentForFood = CP::Point("ParentForFood", car, {0.42f, top + 0.05f, cabinZ + 0.2f});
    // Outside the driver's side, 0.2 beyond the body and at the height where the open window
    // begins.
    eng::Transform* rootTray = CP::Point("RootTray", car, {-halfW - 0.2f, top, cabinZ + 0.3f});

    auto* collider = root->AddComponent<eng::BoxCollider>();
    collider->SetCenter({0, (bottom + cabinTop) * 0.5f, 0});
    // The extra 0.2 of length adds 0.1 at each end, so the front face is at halfL + 0.1 while the
    // checkers stand at halfL + 0.2. Lengthening the box by another 0.2 would use up that gap and
    // put the checkers on its surface.
    collider->SetSize({s.x, cabinTop - bottom, s.z + 0.2f});
    // Moved by its transform along the lane; kinematic so ray queries see it where it is.
    root->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);

    eng::Transform* hand = nullptr;
    cafe::VQPfPaymentMethod* token = nullptr;
    cafe::VQPfNPCCustomerCarDriver* driver = BuildDriver(look, pivot, hand, token);

    auto* hands = root->AddComponent<cafe::VQPfNPCHandManager>();
    hands->SetHands({parentForFood}, hand);
    // The walk-in customer's bridge stays without animators: a car has no body clips.
    auto* anim = root->AddComponent<cafe::VQAnimCustomer>();
    auto* customer = root->AddComponent<cafe::VQPfNPCCustomerCar>();
    CustomerD::CustomerParts parts;
    parts.pivot = pivot;
    parts.rootTray = rootTray;
    parts.anim = anim;
    // The car's own token reference names the driver's token, so both read one payment type.
    parts.paymentMethod = token;
    parts.rootEatingFood = parentForFood;
    parts.rootEatingDrink = parentForFood;
    CustomerD::SetCustomer(*customer, look.type, look.driverIsFemale, parts, look.itemType);
    CustomerD::SetInventory(*customer, hands);
    // SetCar copies the pointers into the car's own lists, so the local vectors may end with this
    // function.
    CarD::SetCar(*customer, driver, wheels, checkers, parentForFood);
    // The parts that move together draw as one mesh each.
    CP::MergeBody(root->transform(), kFolder);
    return root;
}

}  // namespace cafe::content
