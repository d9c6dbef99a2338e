#pragma once
// Trigger front of a template character's animator: attack and death. An attack asked for while
// one is still pending is not queued a second time.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace cafe {

class VQPfPlayerCharacterAnimation : public eng::Component {
public:
    static constexpr const char* kTriggerAttack = "TriggerAttack";
    static constexpr const char* kTriggerDie = "TriggerDie";

    void AnimAttack();
    void AnimDead();
    void AnimGetHit() {}

    eng::Animator* GetAnimator() const { return _animator.Get(); }
    int IdAttackTrigger() const { return _idAttackTrigger; }
    int IdDieTrigger() const { return _idDieTrigger; }

protected:
    void Awake() override;

private:
    eng::Ref<eng::Animator> _animator;
    int _idAttackTrigger = -1;
    int _idDieTrigger = -1;
};

}  // namespace cafe
