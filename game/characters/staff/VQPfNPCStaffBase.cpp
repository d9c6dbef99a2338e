/*
 * Carries the behaviour common to staff characters: setup, hiring status, work start, movement
 * speed and clean-up. _MyAwake collects the components and leaves the behaviour tree off until
 * StartWork restarts and enables it. SetHiringStatus stores the new status, calls the virtual hook
 * and then refreshes the collider, sign and label from the stored field. The small control methods
 * do nothing when their component is absent, so callers need not test for it.
 */
#include "game/characters/staff/VQPfNPCStaffBase.h"

#include "engine/bt/BehaviorManager.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/OutlineHighlight.h"
#include "game/characters/anim/VQAnimStaff.h"
#include "game/characters/links/IVQTaskMyGameMain.h"
#include "game/characters/staff/VQPfNPCStaffJobSeekingSign.h"
#include "game/characters/staff/VQPfStaffRemainedTime.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataStaffInfo.h"

namespace cafe {

// --- Properties ---

VQAnimStaff* VQPfNPCStaffBase::AnimStaff() const {
    return _anim.Get();
}
IVQTaskMyGameMain* VQPfNPCStaffBase::ParentTask() const {
    return _parentTask.Get();
}
void VQPfNPCStaffBase::SetParentTask(IVQTaskMyGameMain* task) {
    _parentTask = task;
}
eng::Transform* VQPfNPCStaffBase::SpawnPosition() const {
    return _spawnPosition.Get();
}
eng::Transform* VQPfNPCStaffBase::ReadyPosition() const {
    return _readyPosition.Get();
}
eng::NavMeshAgent* VQPfNPCStaffBase::NavAgent() const {
    return _navAgent.Get();
}
eng::bt::BehaviorTree* VQPfNPCStaffBase::BehaviorTree() const {
    return _behaviorTree.Get();
}
VQPfStaffRemainedTime* VQPfNPCStaffBase::RemainedTime() const {
    return _uiRemainedTime.Get();
}
VQPfNPCStaffJobSeekingSign* VQPfNPCStaffBase::JobSeekingSign() const {
    return _jobSeekingSign.Get();
}
eng::Collider* VQPfNPCStaffBase::Collider() const {
    return _collider.Get();
}
eng::FreeLookCamera* VQPfNPCStaffBase::GetVirtualCameraForPlayer() const {
    return _cmFreeLookForPlayer.Get();
}

// Setting the current status again is a no-op: neither the hook nor the visuals run. The field is
// written before both calls because _UpdateVisualHiringStatus reads it rather than taking an
// argument.
void VQPfNPCStaffBase::SetHiringStatus(VQHiringStatus status) {
    if (status == _hiringStatus) return;
    _hiringStatus = status;
    _OnHiringStatusChanged(status);
    _UpdateVisualHiringStatus();
}

// An override that does not call this one loses the ready-to-hire idle animation.
void VQPfNPCStaffBase::_OnHiringStatusChanged(VQHiringStatus hiringStatus) {
    if (hiringStatus == VQHiringStatus::JobSeeking) InvokeAnim(VQNPCAnimType::Staff_IdleReadyToHire);
}

// Derives all three visuals from the stored status, so it can also be called without a change, as
// _MyAwake does. For a type numbered 103 at HiredTemporary the collider is on, the sign is hidden
// and the label is shown.
void VQPfNPCStaffBase::_UpdateVisualHiringStatus() {
    // A barista stays tappable while hired: the player moves it between desks.
    SetStaffInteractable(_hiringStatus == VQHiringStatus::JobSeeking || IsBaristaType(_staffType));
    ShowJobSeekingSign(_hiringStatus == VQHiringStatus::JobSeeking);
    if (auto* label = _uiRemainedTime.Get())
        label->ShowObject(_hiringStatus == VQHiringStatus::HiredTemporary, false);
}

// Without a tree this does nothing. _MyAwake left the tree disabled, so restarting alone is not
// enough and it is enabled here as well.
void VQPfNPCStaffBase::StartWork() {
    eng::bt::BehaviorTree* tree = _behaviorTree.Get();
    if (!tree) return;
    if (eng::bt::BehaviorManager::HasInstance()) {
        eng::bt::BehaviorManager::Instance().Restart(tree);
    } else {
        tree->RestartBehavior();
    }
    tree->SetEnabled(true);
    tree->StartBehavior();
}

// --- Creation and clean-up ---

void VQPfNPCStaffBase::_MyAwake() {
    // A missing type, animator, label or agent ends the setup at that point; the collider, outline
    // and tree may be absent.
    if (_staffType == VQStaffType::None) return;
    // A reference that is already set is kept; the component lookup only fills an empty one. The
    // agent and the tree are looked up each time.
    if (!_anim) _anim = GetComponent<VQAnimStaff>();
    if (!_anim) return;
    VQPfStaffRemainedTime* label = _uiRemainedTime.Get();
    if (!label) return;
    label->SetStaffType(_staffType);
    _navAgent = GetComponent<eng::NavMeshAgent>();
    if (!_navAgent) return;
    if (!_collider) _collider = GetComponent<eng::Collider>();
    if (!_outline) _outline = GetComponent<eng::OutlineHighlight>();
    _behaviorTree = GetComponent<eng::bt::BehaviorTree>();
    // The tree starts only when the director sets the staff member to work.
    if (auto* tree = _behaviorTree.Get()) tree->SetEnabled(false);
    ShowStaffOutline(false);
    // Assigned directly because SetHiringStatus would return early when the status is already
    // None, and the visuals would then not get their first refresh.
    _hiringStatus = VQHiringStatus::None;
    _UpdateVisualHiringStatus();
}

void VQPfNPCStaffBase::Cleanup() {
    VQPfNPCBase::Cleanup();
    if (auto* tree = _behaviorTree.Get()) tree->SetEnabled(false);
    // Hidden explicitly, since the status refresh below is skipped when the status is already
    // None.
    if (auto* label = _uiRemainedTime.Get()) label->ShowObject(false, false);
    // Cleared before the status change, so an override of _OnHiringStatusChanged called from here
    // finds ParentTask() null.
    _parentTask = nullptr;
    // The path is dropped before EnableMovable(false) below switches the agent off, and only while
    // the agent stands on the mesh.
    if (auto* agent = _navAgent.Get(); agent && agent->isOnNavMesh()) agent->ResetPath();
    if (_hiringStatus != VQHiringStatus::None) SetHiringStatus(VQHiringStatus::None);
    if (auto* tree = _behaviorTree.Get()) tree->SetEnabled(true);
    EnableMovable(false);
    if (auto* camera = _cmFreeLookForPlayer.Get()) camera->SetPriority(1);
}

void VQPfNPCStaffBase::InvokeAnim(VQNPCAnimType animType) {
    if (auto* anim = _anim.Get()) anim->InvokeAnim(animType);
}

// --- Roster and player controls ---

void VQPfNPCStaffBase::SetPosition(eng::Vector3 position) {
    // With an agent the move goes through the navigation helper; the transform is written directly
    // only when there is none.
    if (auto* agent = _navAgent.Get()) {
        AfxGlobal::NavMesh_SetAgentPosition(agent, position, 0.25f);
    } else {
        transform()->SetPosition(position);
    }
}

void VQPfNPCStaffBase::SetPointInfo(eng::Transform* spawnPoint, eng::Transform* readyPoint) {
    _spawnPosition = spawnPoint;
    _readyPosition = readyPoint;
}

void VQPfNPCStaffBase::SetActionSpeed(float speed) {
    // Zero and negative speeds become 0.01, so the stored action speed is always positive. With no
    // static data the base speed is 1, and SetActionSpeed(0) then gives the agent 0.01 * 1 = 0.01.
    _actionSpeed = speed > 0 ? speed : 0.01f;
    const VQStaticDataStaffInfo* table =
        VQStaticData::HasInstance() ? VQStaticData::Instance()->StaffInfo() : nullptr;
    _staffBaseMoveSpeed = table ? table->GetStaffBaseMoveSpeed(_staffType) : 1.f;
    // If no agent has been found yet, both factors are stored but nothing in this class applies
    // them later; the speed has to be set again after _MyAwake.
    if (auto* agent = _navAgent.Get()) agent->SetSpeed(_actionSpeed * _staffBaseMoveSpeed);
}

void VQPfNPCStaffBase::ShowStaffOutline(bool show) {
    if (auto* outline = _outline.Get()) outline->SetEnabled(show);
}

void VQPfNPCStaffBase::SetStaffInteractable(bool enable) {
    if (auto* collider = _collider.Get()) collider->SetEnabled(enable);
}

void VQPfNPCStaffBase::ShowJobSeekingSign(bool show) {
    if (auto* sign = _jobSeekingSign.Get()) sign->ShowObject(show, false);
}

void VQPfNPCStaffBase::EnableBehaviourTree(bool enable) {
    if (auto* tree = _behaviorTree.Get()) tree->SetEnabled(enable);
}

void VQPfNPCStaffBase::EnableMovable(bool enable) {
    if (auto* agent = _navAgent.Get()) agent->SetEnabled(enable);
}

}  // namespace cafe
