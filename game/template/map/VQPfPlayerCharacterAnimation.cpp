/*
 * Looks up the animator once in Awake, hashes the trigger names and fires them on request. Without
 * an animator the ids stay at -1 and both requests do nothing.
 */
#include "game/template/map/VQPfPlayerCharacterAnimation.h"

#include "engine/core/GameObject.h"

namespace cafe {

void VQPfPlayerCharacterAnimation::Awake() {
    _animator = gameObject()->GetComponent<eng::Animator>();
    if (!_animator) return;
    _idAttackTrigger = eng::Animator::StringToHash(kTriggerAttack);
    _idDieTrigger = eng::Animator::StringToHash(kTriggerDie);
}

void VQPfPlayerCharacterAnimation::AnimAttack() {
    eng::Animator* animator = _animator.Get();
    // A trigger reads as true from being set until a transition consumes it, which is how a
    // pending attack is recognised.
    if (!animator || animator->GetBool(_idAttackTrigger)) return;
    animator->SetTrigger(_idAttackTrigger);
}

void VQPfPlayerCharacterAnimation::AnimDead() {
    if (eng::Animator* animator = _animator.Get()) animator->SetTrigger(_idDieTrigger);
}

}  // namespace cafe
