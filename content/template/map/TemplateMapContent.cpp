// The template's map pieces: an 8 m by 4 m road piece whose grey floor carries a dashed centre
// line that repeats with the piece's length, two scenery pieces of environment kind 101 (a tree of a trunk and a
// crown, a flat rock) and a capsule character whose animator lunges on "TriggerAttack" and
// falls over on "TriggerDie".
#include <memory>

#include "content/template/TemplateContent.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/camera/BezierPathComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Texture2D.h"
#include "game/template/map/VQPfEnvironmentBase.h"
#include "game/template/map/VQPfPlayerCharacterAnimation.h"
#include "game/template/map/VQPfRoadBase.h"
#include "game/template/map/VQPfRoadPathElement.h"

// Groups the setters for the scenery, road and lane components under one tag. The build functions
// call them right after adding the component, so a piece is not returned with these fields unset.
template <>
struct eng::Designer<struct TemplateMapTag> {
    static void Environment(cafe::VQPfEnvironmentBase& e, cafe::DescriptorElement::VQEnvironmentType type) {
        e._environmentType = type;
    }
    static void Road(cafe::VQPfRoadBase& r, eng::Transform* scaling, eng::MeshRenderer* floor) {
        r._scalingRoot = scaling;
        r._meshFloorTexture = floor;
    }
    static void RoadPath(cafe::VQPfRoadPathElement& e, eng::BezierPathComponent* path) { e._roadPath = path; }
};

namespace cafe::content {

namespace {

using P = eng::PrimitiveType;

eng::Material* Paint(const char* name, eng::Color c) {
    auto* m = eng::Material::Create("Cafe/ToonLit", name);
    m->SetMainColor(c);
    return m;
}

// Position and scale are set after parenting and are local, so a part placed under a scaled parent
// inherits that scale, as the visor does under the body.
eng::GameObject* Part(P shape, const char* name, eng::Transform* parent, eng::Material* m, eng::Vector3 at,
                      eng::Vector3 scale) {
    eng::GameObject* go = eng::PrimitiveMesh::CreatePrimitive(shape, name, parent, m);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(scale);
    return go;
}

// The root carries the component and keeps its default scale; the visible shapes hang below it as
// siblings, so the size of one does not distort another.
eng::GameObject* EnvironmentRoot(const char* name, eng::Transform* parent) {
    eng::GameObject* root = eng::GameObject::Create(name, parent);
    auto* env = root->AddComponent<VQPfEnvironmentBase>();
    eng::Designer<TemplateMapTag>::Environment(*env, DescriptorElement::VQEnvironmentType::Environment1);
    return root;
}

eng::GameObject* BuildTree(eng::Transform* parent) {
    eng::BuildScope scope;
    eng::GameObject* root = EnvironmentRoot("VQPfEnvironmentTree", parent);
    Part(P::Cylinder, "Trunk", root->transform(), Paint("Bark", {0.45f, 0.29f, 0.17f, 1}), {0, 0.8f, 0},
         {0.35f, 0.8f, 0.35f});
    Part(P::Sphere, "Crown", root->transform(), Paint("Leaves", {0.30f, 0.62f, 0.28f, 1}), {0, 2.2f, 0},
         {1.8f, 1.6f, 1.8f});
    return root;
}

eng::GameObject* BuildRock(eng::Transform* parent) {
    eng::BuildScope scope;
    eng::GameObject* root = EnvironmentRoot("VQPfEnvironmentRock", parent);
    Part(P::Sphere, "Rock", root->transform(), Paint("Stone", {0.55f, 0.55f, 0.57f, 1}), {0, 0.2f, 0},
         {1.4f, 0.45f, 1.1f});
    return root;
}

// One repeat of the road's markings: asphalt with a white dash down the middle over half its
// length. The piece's texture scale repeats it five times per 8 m.
eng::Texture2D* DashedCentreLine() {
    constexpr int kW = 32, kH = 64;
    eng::Texture2D* t = eng::Texture2D::Create(kW, kH);
    // Repeat lets texture coordinates beyond 1 start the pattern again, which the tiling along the
    // road depends on.
    t->SetWrapMode(eng::TextureWrapMode::Repeat);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            // Columns 14 to 17 of 32 centre the dash; rows 16 to 47 of 64 leave a quarter empty at
            // each end, so neighbouring repeats join into a gap as long as the dash.
            const bool dash = x >= 14 && x < 18 && y >= kH / 4 && y < kH * 3 / 4;
            // A faint grain so the floor does not read as flat paint.
            const float grain = float((x * 7 + y * 13) % 5) * 0.006f;
            // The grain runs from 0 to 0.024 and is equal in all three channels, so it shifts
            // brightness without tinting the grey: pixel (1, 0) gives 7 % 5 = 2, hence 0.012.
            t->SetPixel(x, y, dash ? eng::Color{0.95f, 0.95f, 0.92f, 1} : eng::Color{0.36f + grain, 0.37f + grain, 0.39f + grain, 1});
        }
    }
    t->Apply();
    return t;
}

// The floor hangs under _scalingRoot while the lane hangs under the root itself, so scaling
// _scalingRoot stretches the floor but leaves the lane's anchors where they are.
eng::GameObject* BuildRoadPiece(eng::Transform* parent) {
    eng::BuildScope scope;
    eng::GameObject* root = eng::GameObject::Create("VQPfRoadBase", parent);
    eng::Transform* scaling = eng::GameObject::Create("_scalingRoot", root->transform())->transform();
    eng::Material* asphalt = Paint("RoadFloor", {1, 1, 1, 1});
    asphalt->SetTexture(VQPfRoadBase::kBaseMap, DashedCentreLine());
    // 4 m wide, 8 m long, starting at the piece's origin.
    eng::GameObject* floor = Part(P::Cube, "Floor", scaling, asphalt, {0, -0.1f, 4}, {4, 0.2f, 8});
    auto* road = root->AddComponent<VQPfRoadBase>();
    eng::Designer<TemplateMapTag>::Road(*road, scaling, floor->GetComponent<eng::MeshRenderer>());
    // The lane a runner follows down the middle of the piece.
    auto* lane = eng::GameObject::Create("Path", root->transform())->AddComponent<eng::BezierPathComponent>();
    // The lane lies on the floor: the cube is centred at y -0.1 and 0.2 thick, so its top is at 0;
    // centred at z 4 with length 8, it spans the same 0 to 8.
    lane->SetAnchors({{0, 0, 0}, {0, 0, 4}, {0, 0, 8}});
    auto* element = root->AddComponent<VQPfRoadPathElement>();
    eng::Designer<TemplateMapTag>::RoadPath(*element, lane);
    return root;
}

std::shared_ptr<eng::AnimationClip> AttackClip() {
    auto clip = std::make_shared<eng::AnimationClip>();
    // A short lunge forward and back.
    eng::AnimationCurve z;
    // Body rests at z 0, so starting and ending there avoids a jump. The way out takes 0.15, the
    // way back 0.25.
    z.AddKey(0, 0);
    z.AddKey(0.15f, 0.4f);
    z.AddKey(0.4f, 0);
    clip->SetCurve(eng::AnimatedProperty::PositionZ, z);
    return clip;
}

// The height curve starts at 1 because BuildCharacter places Body at y 1; change one and the other
// must follow, or the body jumps as the fall begins.
std::shared_ptr<eng::AnimationClip> DieClip() {
    auto clip = std::make_shared<eng::AnimationClip>();
    // Topples backwards onto the ground and stays there.
    clip->SetCurve(eng::AnimatedProperty::EulerX, eng::AnimationCurve::EaseInOut(0, 0, 0.6f, -90));
    clip->SetCurve(eng::AnimatedProperty::PositionY, eng::AnimationCurve::EaseInOut(0, 1, 0.6f, 0.5f));
    return clip;
}

// The animator sits on Body, so the clips move it relative to the root, and the root's own
// position stays free for placing the character. The visor is a child of Body and follows the
// lunge and the fall.
eng::GameObject* BuildCharacter(eng::Transform* parent) {
    eng::BuildScope scope;
    eng::GameObject* root = eng::GameObject::Create("VQPfPlayerCharacter", parent);
    eng::GameObject* body = Part(P::Capsule, "Body", root->transform(), Paint("Suit", {0.29f, 0.64f, 0.94f, 1}),
                                 {0, 1, 0}, {0.8f, 1, 0.8f});
    Part(P::Sphere, "Visor", body->transform(), Paint("Visor", {0.16f, 0.14f, 0.19f, 1}), {0, 0.5f, 0.32f},
         {0.6f, 0.25f, 0.4f});
    auto* animator = body->AddComponent<eng::Animator>();
    animator->AddParameter(VQPfPlayerCharacterAnimation::kTriggerAttack, eng::AnimatorControllerParameterType::Trigger);
    animator->AddParameter(VQPfPlayerCharacterAnimation::kTriggerDie, eng::AnimatorControllerParameterType::Trigger);
    // AddState returns the indexes that the transitions take, so the states have to be added
    // first. Idle has no clip of its own.
    const int idle = animator->AddState("Idle", 1.f, true);
    const int attack = animator->AddState("Attack", AttackClip());
    const int die = animator->AddState("Die", DieClip());
    const int attackId = eng::Animator::StringToHash(VQPfPlayerCharacterAnimation::kTriggerAttack);
    const int dieId = eng::Animator::StringToHash(VQPfPlayerCharacterAnimation::kTriggerDie);
    animator->AddTransition(idle, attack, {{eng::AnimatorConditionMode::If, attackId, 0}});
    animator->AddExitTransition(attack, idle, 1.f);
    animator->AddTransition(idle, die, {{eng::AnimatorConditionMode::If, dieId, 0}});
    // Dying needs a transition from both other states, so that it can interrupt a lunge as well.
    // None leads out of Die, so the character stays down.
    animator->AddTransition(attack, die, {{eng::AnimatorConditionMode::If, dieId, 0}});
    body->AddComponent<VQPfPlayerCharacterAnimation>();
    return root;
}

}  // namespace

// Tree and rock share a component and an environment kind, yet each has its own key and builder.
void RegisterMapTemplates() {
    eng::Templates::Register(std::string(kTemplateRoadPiece), BuildRoadPiece);
    eng::Templates::Register(std::string(kTemplateEnvironmentTree), BuildTree);
    eng::Templates::Register(std::string(kTemplateEnvironmentRock), BuildRock);
    eng::Templates::Register(std::string(kTemplatePlayerCharacter), BuildCharacter);
}

}  // namespace cafe::content
