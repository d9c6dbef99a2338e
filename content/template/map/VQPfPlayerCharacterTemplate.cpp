// The template's character: a capsule whose animator lunges on "TriggerAttack" and falls over
// on "TriggerDie".
#include <memory>

#include "content/template/TemplateContent.h"
#include "content/template/map/TemplateMapKit.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Templates.h"
#include "game/template/map/VQPfPlayerCharacterAnimation.h"

namespace cafe::content {

namespace {

using P = eng::PrimitiveType;
using template_map::Paint;
using template_map::Part;

// Moves 0.4 along local z in 0.15 and returns in 0.25, so the recovery is the slower part. The
// first and last keys match Body's resting z of 0.
std::shared_ptr<eng::AnimationClip> AttackClip() {
    auto clip = std::make_shared<eng::AnimationClip>();
    // A short lunge forward and back.
    eng::AnimationCurve z;
    z.AddKey(0, 0);
    z.AddKey(0.15f, 0.4f);
    z.AddKey(0.4f, 0);
    clip->SetCurve(eng::AnimatedProperty::PositionZ, z);
    return clip;
}

// Both curves run over the same 0.6, so the capsule sinks from 1 to 0.5 while it tips over. The
// starting 1 equals the height BuildCharacter gives Body and must follow it.
std::shared_ptr<eng::AnimationClip> DieClip() {
    auto clip = std::make_shared<eng::AnimationClip>();
    // Topples backwards onto the ground and stays there.
    clip->SetCurve(eng::AnimatedProperty::EulerX, eng::AnimationCurve::EaseInOut(0, 0, 0.6f, -90));
    clip->SetCurve(eng::AnimatedProperty::PositionY, eng::AnimationCurve::EaseInOut(0, 1, 0.6f, 0.5f));
    return clip;
}

eng::GameObject* BuildCharacter(eng::Transform* parent) {
    eng::BuildScope scope;
    eng::GameObject* root = eng::GameObject::Create("VQPfPlayerCharacter", parent);
    eng::GameObject* body = Part(P::Capsule, "Body", root->transform(), Paint("Suit", {0.29f, 0.64f, 0.94f, 1}),
                                 {0, 1, 0}, {0.8f, 1, 0.8f});
    // The offset is in Body's scaled space: with Body at 0.8 in z, 0.32 puts the visor 0.256 in
    // front of the centre.
    Part(P::Sphere, "Visor", body->transform(), Paint("Visor", {0.16f, 0.14f, 0.19f, 1}), {0, 0.5f, 0.32f},
         {0.6f, 0.25f, 0.4f});
    auto* animator = body->AddComponent<eng::Animator>();
    animator->AddParameter(VQPfPlayerCharacterAnimation::kTriggerAttack, eng::AnimatorControllerParameterType::Trigger);
    animator->AddParameter(VQPfPlayerCharacterAnimation::kTriggerDie, eng::AnimatorControllerParameterType::Trigger);
    const int idle = animator->AddState("Idle", 1.f, true);
    const int attack = animator->AddState("Attack", AttackClip());
    const int die = animator->AddState("Die", DieClip());
    // Conditions take the hashed id, made from the same constant as the parameter, so the two
    // names cannot drift apart.
    const int attackId = eng::Animator::StringToHash(VQPfPlayerCharacterAnimation::kTriggerAttack);
    const int dieId = eng::Animator::StringToHash(VQPfPlayerCharacterAnimation::kTriggerDie);
    animator->AddTransition(idle, attack, {{eng::AnimatorConditionMode::If, attackId, 0}});
    // Ends the lunge without a trigger, once its clip has run to the end.
    animator->AddExitTransition(attack, idle, 1.f);
    animator->AddTransition(idle, die, {{eng::AnimatorConditionMode::If, dieId, 0}});
    // Without this transition a character killed in mid-lunge would have to return to Idle first.
    // Die itself has no way out.
    animator->AddTransition(attack, die, {{eng::AnimatorConditionMode::If, dieId, 0}});
    body->AddComponent<VQPfPlayerCharacterAnimation>();
    return root;
}

}  // namespace

void RegisterPlayerCharacterTemplate() {
    eng::Templates::Register(std::string(kTemplatePlayerCharacter), BuildCharacter);
}

}  // namespace cafe::content
