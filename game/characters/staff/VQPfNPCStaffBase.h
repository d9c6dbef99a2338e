/*
 * Combines the NPC lifecycle with the interfaces through which the roster and the player's view
 * reach a staff member. Derived classes share its protected state and override the work calls they
 * need; of these only StartWork acts by default, by running the behaviour tree. Hiring changes
 * should go through SetHiringStatus, because writing the field directly skips the hook and the
 * visual refresh. The component getters return null while their reference is empty.
 */
#pragma once
// What every hired staff member shares: its type, the hiring status and what that shows (sign,
// remaining-time label, tappable collider), the work status its tree keeps, the action speed that
// scales all it does, its spawn and ready points, and the roster's and director's controls.
#include "game/characters/links/IVQPfNPCStaffPlayerView.h"
#include "game/characters/npc/VQPfNPCBase.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/world/links/IVQPfNPCStaffBase.h"

namespace eng {
// Forward declarations are enough for the pointers and references held here; the getters that need
// the full types are defined in the .cpp.
class Collider;
class FreeLookCamera;
class NavMeshAgent;
class OutlineHighlight;
class Transform;
namespace bt {
class BehaviorTree;
}
}  // namespace eng

namespace cafe {

class IVQTaskMyGameMain;
class VQAnimStaff;
class VQPfNPCStaffJobSeekingSign;
class VQPfStaffRemainedTime;

// The virtual base gives one shared IVQPfNPCStaffBase even if another parent also inherits it
// virtually. A static_cast from that interface down to this class is therefore not allowed;
// dynamic_cast is needed.
class VQPfNPCStaffBase : public VQPfNPCBase,
                         public virtual IVQPfNPCStaffBase,
                         public IVQPfNPCStaffPlayerView {
    ENG_DESIGNER_ACCESS;

public:
    using VQStaffType = DescriptorElement::VQStaffType;

    // --- Properties ---
    VQStaffType StaffType() const override { return _staffType; }
    VQAnimStaff* AnimStaff() const;
    IVQTaskMyGameMain* ParentTask() const;
    void SetParentTask(IVQTaskMyGameMain* task) override;
    VQHiringStatus HiringStatus() const override { return _hiringStatus; }
    void SetHiringStatus(VQHiringStatus status) override;
    VQStaffStatus StaffStatus() const override { return _staffStatus; }
    // A plain store: unlike SetHiringStatus it triggers no hook and no visual change.
    void SetStaffStatus(VQStaffStatus status) override { _staffStatus = status; }
    float ActionSpeed() const override { return _actionSpeed; }
    eng::Transform* SpawnPosition() const;
    eng::Transform* ReadyPosition() const;
    eng::NavMeshAgent* NavAgent() const;
    eng::bt::BehaviorTree* BehaviorTree() const;
    VQPfStaffRemainedTime* RemainedTime() const;
    VQPfNPCStaffJobSeekingSign* JobSeekingSign() const;
    eng::Collider* Collider() const;
    float StaffBaseMoveSpeed() const { return _staffBaseMoveSpeed; }

    // --- Introduced virtual operations, in slot order ---
    virtual void _OnHiringStatusChanged(VQHiringStatus hiringStatus);
    virtual void _UpdateVisualHiringStatus();
    void StartWork() override;
    // This and the following work calls are empty defaults, so calling them on a staff class
    // without an override has no effect.
    virtual void StopWork() {}
    void PauseWork() override {}
    void ResumeWork() override {}
    void YieldToPlayer() override {}
    void NotifyPaymentComplement() override {}

    // --- Overrides ---
    void _MyAwake() override;
    void Cleanup() override;
    void InvokeAnim(VQNPCAnimType animType) override;

    // --- Roster and player controls ---
    void SetPosition(eng::Vector3 position) override;
    void SetPointInfo(eng::Transform* spawnPoint, eng::Transform* readyPoint) override;
    void SetActionSpeed(float speed) override;
    bool IsStaffHired() const { return IsHired(_hiringStatus); }
    void ShowStaffOutline(bool show) override;
    // The next hiring status change sets the collider again, so a value set by hand lasts only
    // until then. The same holds for ShowJobSeekingSign.
    void SetStaffInteractable(bool enable);
    void ShowJobSeekingSign(bool show);
    void EnableBehaviourTree(bool enable);
    void EnableMovable(bool enable);
    eng::FreeLookCamera* GetVirtualCameraForPlayer() const override;

    // Both ends count: 101 and 105 pass, 100 and 106 do not. The test relies on the numeric enum
    // values, so any type numbered inside this range is treated as a barista.
    static bool IsBaristaType(VQStaffType type) { return int(type) >= 101 && int(type) <= 105; }

protected:
    // Has to be set before _MyAwake runs, which returns at once on None.
    VQStaffType _staffType = VQStaffType::None;
    eng::Ref<VQAnimStaff> _anim;
    eng::Ref<VQPfStaffRemainedTime> _uiRemainedTime;
    eng::Ref<IVQTaskMyGameMain> _parentTask;
    eng::Ref<eng::FreeLookCamera> _cmFreeLookForPlayer;
    eng::Ref<eng::OutlineHighlight> _outline;
    eng::Ref<eng::Collider> _collider;
    eng::Ref<VQPfNPCStaffJobSeekingSign> _jobSeekingSign;
    eng::Ref<eng::NavMeshAgent> _navAgent;
    float _staffBaseMoveSpeed = 1;
    VQHiringStatus _hiringStatus = VQHiringStatus::None;
    eng::Ref<eng::bt::BehaviorTree> _behaviorTree;
    VQStaffStatus _staffStatus = VQStaffStatus::None;
    // Multiplied by _staffBaseMoveSpeed to give the agent's speed.
    float _actionSpeed = 1;
    eng::Ref<eng::Transform> _spawnPosition;
    eng::Ref<eng::Transform> _readyPosition;
};

}  // namespace cafe
