/*
 * Runs the shared life of a world object: set-up at awake, outline, physics switches, tweens,
 * placement highlights and the way out. Awake must find a collider and a rigid body before it
 * reaches the subclass hook. The material cache is built once, by whichever caller needs it first,
 * and feeds both the highlight and the revert, so it has to be filled before materials change.
 * Leaving goes through _DestroySelfNow, at once or when a tween ends, and Cleanup resets scale,
 * physics, outline and materials for the next use.
 */
#include "game/world/objects/VQPfInteractableObjectBase.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/Managers.h"
#include "game/core/hub/MaterialManager.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataColorOption.h"
#include "game/data/static/VQStaticDataInventoryItemInfoWrapper.h"
#include "game/world/links/IVQPfUITutorialTap.h"
#include "game/world/mechanics/VQCustomerWaitLine.h"
#include "game/world/mechanics/VQPfInstallArea.h"
#include "game/world/mechanics/VQPfUnInstallableArea.h"
#include "game/world/objects/DOLocalResetTransform.h"
#include "game/world/objects/VQWorldTapHint.h"

namespace cafe {

namespace {

constexpr float kResetDuration = 0.5f;
constexpr float kFadeDuration = 0.5f;
constexpr float kAttachInset = 0.1f;

// Keeps length and order, because a position in the list is a material slot on the renderer.
std::vector<eng::Material*> Raw(const std::vector<eng::Ref<eng::Material>>& list) {
    std::vector<eng::Material*> out;
    out.reserve(list.size());
    for (const auto& m : list)
        out.push_back(m.Get());
    return out;
}

}  // namespace

// ---- engine hooks ----------------------------------------------------------------------------

void VQPfInteractableObjectBase::Awake() {
    // Each early return in this method leaves _awakeCompleted false and skips _OnAwake, so a
    // subclass hook can count on a type, a collider and a body being there.
    if (_interactableType == VQType::None) return;
    if (!_outline) _outline = GetComponent<eng::OutlineHighlight>();
    if (eng::OutlineHighlight* outline = _outline.Get()) outline->SetEnabled(false);
    if (!_colliderInteractable) _colliderInteractable = GetComponent<eng::Collider>();
    eng::Collider* collider = _colliderInteractable.Get();
    if (!collider) return;
    _rigid = collider->GetComponent<eng::Rigidbody>();
    if (!_rigid) return;
    _VerifyAwake();
    _awakeCompleted = true;
    // The starting switches are applied before the hook, so whatever _OnAwake sets afterwards
    // stays in force.
    SetInteractable(_setInteractableAtAwake);
    EnableGravity(_setEnableGravityAtAwake);
    _OnAwake();
}

void VQPfInteractableObjectBase::Start() {
    eng::OutlineHighlight* outline = _Outline();
    if (outline && VQStaticData::HasInstance()) {
        const VQStaticDataColorOption* colors = VQStaticData::Instance()->ColorOption();
        if (colors && colors->OutlineInteractableColorOverride)
            outline->SetOutlineColor(colors->OutlineInteractableColor);
    }
    _OnStart();
}

void VQPfInteractableObjectBase::OnDestroy() {
    _KillTween();
    _OnDestroy();
}

// ---- one-time set-up -----------------------------------------------------------------------

void VQPfInteractableObjectBase::_VerifyAwake() {
    // The filled optional doubles as the "already done" flag. Highlight, revert and obstacle calls
    // all come through here, so they also work before Awake has run. The first call must come
    // while the renderers still wear their own materials, since what it records is what a revert
    // puts back.
    if (_originalMaterialCache) return;
    if (!_waitLine) _waitLine = GetComponent<VQCustomerWaitLine>();
    _originalMaterialCache.emplace();
    // The object fills the cache for its whole tree first; a nested source then refills its own.
    transform()->Walk([this](eng::Transform* t) {
        for (IOriginalMaterial* source : t->gameObject()->GetComponents<IOriginalMaterial>()) {
            source->FindOriginalSharedMaterials(t, *_originalMaterialCache);
        }
        return eng::WalkResult::Continue;
    });
    if (eng::Transform* root = _rootUninstallableArea.Get()) {
        for (auto* area : root->gameObject()->GetComponentsInChildren<VQPfUnInstallableArea>(true)) {
            _uninstallableAreaCache.Add(area);
        }
    }
    if (eng::Transform* root = _rootNavMeshObstacles.Get()) {
        for (auto* obstacle : root->gameObject()->GetComponentsInChildren<eng::NavMeshObstacle>(true)) {
            _navMeshObstaclesCache.Add(obstacle);
        }
    }
}

void VQPfInteractableObjectBase::FindOriginalSharedMaterials(eng::Transform* parent,
                                                             MaterialCache& materials) {
    if (!parent) return;
    parent->Walk([&materials](eng::Transform* t) {
        // Entries are keyed by the renderer's handle and hold its materials in slot order, so a
        // revert can hand the whole list back.
        for (eng::Renderer* r : t->gameObject()->GetComponents<eng::Renderer>()) {
            RendererMaterials entry{r, {}};
            for (eng::Material* m : r->sharedMaterials())
                entry.Materials.emplace_back(m);
            materials.Set(r->Handle(), std::move(entry));
        }
        return eng::WalkResult::Continue;
    });
}

eng::Rigidbody* VQPfInteractableObjectBase::_Rigidbody() const {
    return _rigid.Get();
}

eng::OutlineHighlight* VQPfInteractableObjectBase::_Outline() const {
    return _outline.Get();
}

VQCustomerWaitLine* VQPfInteractableObjectBase::WaitLine() const {
    return _waitLine.Get();
}

// ---- pooled life ---------------------------------------------------------------------------

void VQPfInteractableObjectBase::DestroySelf(float /*delay*/, float durationEffect) {
    _KillTween();
    if (durationEffect <= 0.f) {
        _DestroySelfNow();
        return;
    }
    // The object may be gone before the shrink ends, so the callback tests its reference instead
    // of relying on a captured this.
    eng::Ref<VQPfInteractableObjectBase> self(this);
    eng::Tweens::LocalScale(transform(), 0.f, durationEffect).OnComplete([self] {
        if (self) self->_DestroySelfNow();
    });
}

// DestroySelf, DOLocalReset and DoLocalFadeOut call this before they start anything, so an older
// tween doesn't compete with the new one for the same transform.
void VQPfInteractableObjectBase::_KillTween() {
    eng::Tweens::Kill(transform());
}

// Goes back to the pool only when the pooling switch is on and a pool can be reached; otherwise
// the game object is destroyed.
void VQPfInteractableObjectBase::_DestroySelfNow() {
    if (_poolingAtDestroy && Managers::HasInstance() && Managers::Instance()->ObjectPool()) {
        Managers::Instance()->ObjectPool()->ReturnObject(this);
        return;
    }
    eng::Object::Destroy(gameObject());
}

void VQPfInteractableObjectBase::Cleanup() {
    _KillTween();
    if (VQCustomerWaitLine* line = WaitLine()) line->Cleanup();
    _isValid = false;
    // The flag only: whoever moved the object switches its obstacles back.
    _isRelocating = false;
    ShowOutline(false, false);
    SetInteractable(_setInteractableAtAwake);
    EnableGravity(_setEnableGravityAtAwake);
    // The test sees the state EnableGravity has just set. With _setEnableGravityAtAwake off the
    // body is kinematic by now and its velocities are left alone; with it on, leftover motion is
    // cleared so that it doesn't carry into the next use.
    if (eng::Rigidbody* body = _Rigidbody(); body && !body->isKinematic()) {
        body->SetVelocity(eng::Vector3{0});
        body->SetAngularVelocity(eng::Vector3{0});
    }
    // Needed after DestroySelf with an effect or a fade-out, which leave the scale at zero; a
    // reused object would otherwise stay invisible.
    ResetLocalScale();
    ShowAllPlates(true);
    RevertRendererMaterialToOriginal();
}

// ---- outline and texts ---------------------------------------------------------------------

void VQPfInteractableObjectBase::ShowOutline(bool show, bool forceIfShowing) {
    // Hiding ignores both the force argument and _showOutlineAtAiming. A show that neither of them
    // permits changes nothing, so an outline that is already on stays on.
    eng::OutlineHighlight* outline = _Outline();
    if (!outline) return;
    if (!show) {
        outline->SetEnabled(false);
    } else if (forceIfShowing || _showOutlineAtAiming) {
        outline->SetEnabled(true);
    }
}

bool VQPfInteractableObjectBase::IsOutlingShowing() const {
    eng::OutlineHighlight* outline = _Outline();
    return outline && outline->enabled();
}

std::string VQPfInteractableObjectBase::GetDescriptionWhatToDo() {
    // An object without a key gives an empty text, and without a locale handler the raw key is
    // returned in place of its translation.
    if (_keyWhatToDo.empty()) return {};
    if (!VQLocaleHandler::HasInstance()) return _keyWhatToDo;
    return VQLocaleHandler::Instance()->GetLocalizedString(_keyWhatToDo);
}

eng::Transform* VQPfInteractableObjectBase::_GetTutorialUIHandPoint() {
    return transform();
}

// ---- physics -------------------------------------------------------------------------------

eng::Collider* VQPfInteractableObjectBase::GetInteractableCollider() const {
    return _colliderInteractable.Get();
}

void VQPfInteractableObjectBase::SetInteractable(bool interactable) {
    if (eng::Collider* collider = GetInteractableCollider()) collider->SetEnabled(interactable);
}

void VQPfInteractableObjectBase::EnableGravity(bool enable) {
    // Gravity is switched through the kinematic flag, so turning it off takes the body out of the
    // simulation altogether: it neither falls nor answers to AddForce.
    if (eng::Rigidbody* body = _Rigidbody()) body->SetIsKinematic(!enable);
}

void VQPfInteractableObjectBase::AddForce(eng::Vector3 force) {
    if (eng::Rigidbody* body = _Rigidbody()) body->AddForce(force);
}

// ---- tweens home and away ------------------------------------------------------------------

void VQPfInteractableObjectBase::DOLocalReset(float delay, bool move, bool rotate, bool withEffect,
                                              const eng::AnimationCurve* yParabola) {
    _KillTween();
    DOLocalResetTransform(transform(), delay, kResetDuration, move, rotate, withEffect, yParabola);
}

void VQPfInteractableObjectBase::DoLocalFadeOut(bool destroyAtFadeOut, bool withEffect) {
    _KillTween();
    eng::Transform* t = transform();
    // The direct path ends in the same pose as the animated one: local origin, no rotation, zero
    // scale. If the object isn't to be destroyed, it stays at zero scale until ResetLocalScale or
    // another scale change.
    if (!withEffect) {
        t->SetLocalPosition(eng::Vector3{0});
        t->SetLocalRotation(eng::Math::Identity());
        t->SetLocalScale(eng::Vector3{0});
        if (destroyAtFadeOut) _DestroySelfNow();
        return;
    }
    eng::Tweens::LocalMove(t, eng::Vector3{0}, kFadeDuration);
    eng::Tweens::LocalRotate(t, eng::Math::Identity(), kFadeDuration);
    eng::Ref<VQPfInteractableObjectBase> self(this);
    // Only the scale tween carries the callback. All three tweens last kFadeDuration, so the move
    // and the rotation are due to end with it.
    eng::Tweens::LocalScale(t, 0.f, kFadeDuration).OnComplete([self, destroyAtFadeOut] {
        if (self && destroyAtFadeOut) self->_DestroySelfNow();
    });
}

void VQPfInteractableObjectBase::ResetLocalScale() {
    transform()->SetLocalScale(eng::Vector3{1});
}

eng::Transform* VQPfInteractableObjectBase::GetCenterPoint() {
    return transform();
}

// ---- placement aids ------------------------------------------------------------------------

void VQPfInteractableObjectBase::SetIsRelocating(bool relocating) {
    _isRelocating = relocating;
    _TurnOnAllNavMeshObstacles(!relocating);
}

void VQPfInteractableObjectBase::_TurnOnAllNavMeshObstacles(bool turnOn) {
    // Obstacles are collected in the one-time set-up; without this call, a switch that comes
    // before Awake would find an empty list and do nothing.
    _VerifyAwake();
    for (eng::NavMeshObstacle* obstacle : _navMeshObstaclesCache.ToList())
        obstacle->SetEnabled(turnOn);
}

void VQPfInteractableObjectBase::RotateRotateType() {
    // None is read as Rotation0 before the step, so an object without a rotation moves on to
    // whatever follows Rotation0.
    _rotationType =
        VQInteractableType::RotateTypeRotate(_rotationType == VQInteractableType::VQRotationType::None
                                                 ? VQInteractableType::VQRotationType::Rotation0
                                                 : _rotationType);
}

eng::Transform* VQPfInteractableObjectBase::GetIndicatorPoint() const {
    return _pointIndicator ? _pointIndicator.Get() : transform();
}

eng::Bounds VQPfInteractableObjectBase::GetInstallAreaBounds() const {
    eng::Collider* collider = GetInteractableCollider();
    if (!collider) return {};
    // An enabled collider is read directly. A disabled one is switched on, its bounds are copied,
    // and it goes off again, so the caller finds it as it was. The collider is switched directly
    // and not through SetInteractable, which keeps subclass overrides out of a mere query.
    if (collider->enabled()) return collider->bounds();
    collider->SetEnabled(true);
    const eng::Bounds bounds = collider->bounds();
    collider->SetEnabled(false);
    return bounds;
}

std::optional<std::vector<eng::Transform*>> VQPfInteractableObjectBase::GetRaycastEdgeForInstall() const {
    VQPfInstallArea* area = _installArea.Get();
    if (!area) return std::nullopt;
    return area->GetAreaEdges();
}

std::vector<eng::Vector3> VQPfInteractableObjectBase::GetRaycastEdgeForAttach(
    eng::Vector3& outDirection, VQInteractableType::VQAttachAreaType attachType) const {
    // Without a collider, or for a type other than Wall and Floor, the caller gets a zero
    // direction and an empty list.
    outDirection = eng::Vector3{0};
    if (!GetInteractableCollider()) return {};
    const eng::Bounds b = GetInstallAreaBounds();
    const eng::Vector3 mn = b.min(), mx = b.max();
    // The corners are pulled in from the bounds by kAttachInset on the two axes of the tested
    // face. For bounds from (0, 0, 0) to (2, 1, 0.5), Wall gives x 0.1 and 1.9, y 0.1 and 0.9, all
    // at z 0.5; Floor gives the same x, z 0.1 and 0.4, all at y 0.
    const float left = mn.x + kAttachInset, right = mx.x - kAttachInset;
    if (attachType == VQInteractableType::VQAttachAreaType::Wall) {
        const float bottom = mn.y + kAttachInset, top = mx.y - kAttachInset;
        outDirection = transform()->forward();
        return {{left, bottom, mx.z}, {left, top, mx.z}, {right, top, mx.z}, {right, bottom, mx.z}};
    }
    if (attachType == VQInteractableType::VQAttachAreaType::Floor) {
        const float nearZ = mn.z + kAttachInset, farZ = mx.z - kAttachInset;
        outDirection = -transform()->up();
        return {{left, mn.y, nearZ}, {left, mn.y, farZ}, {right, mn.y, farZ}, {right, mn.y, nearZ}};
    }
    return {};
}

void VQPfInteractableObjectBase::SetRendererMaterialInstallable() {
    _ApplyHighlight(true);
}

void VQPfInteractableObjectBase::SetRendererMaterialNotInstallable() {
    _ApplyHighlight(false);
}

void VQPfInteractableObjectBase::_ApplyHighlight(bool installable) {
    // The originals must be in the cache before the loop below overwrites the renderers. The cache
    // itself isn't changed by a highlight, so the two colours can follow each other without a
    // revert between them.
    _VerifyAwake();
    const MaterialManager* registry = Managers::HasInstance() ? Managers::Instance()->Materials() : nullptr;
    if (registry) {
        const std::vector<eng::Material*> one =
            Raw(installable ? registry->FurnitureInstallable1 : registry->FurnitureNotInstallable1);
        const std::vector<eng::Material*> two =
            Raw(installable ? registry->FurnitureInstallable2 : registry->FurnitureNotInstallable2);
        for (const auto& [id, entry] : *_originalMaterialCache) {
            eng::Renderer* renderer = entry.Renderer.Get();
            if (!renderer || entry.Materials.empty()) continue;
            // The list is chosen by the recorded slot count: one material takes the first set, two
            // or more take the second. A renderer recorded without materials was skipped above.
            renderer->SetSharedMaterials(entry.Materials.size() == 1 ? one : two);
        }
    }
    // The install area is shown even when no material registry is available.
    if (VQPfInstallArea* area = _installArea.Get()) area->ShowObject(true, false);
}

void VQPfInteractableObjectBase::RevertRendererMaterialToOriginal() {
    // Cleanup also comes through here, so an object that never ran its set-up records its
    // materials now and gets the same ones back. Renderers destroyed since the recording are
    // passed over.
    _VerifyAwake();
    for (const auto& [id, entry] : *_originalMaterialCache) {
        if (eng::Renderer* renderer = entry.Renderer.Get())
            renderer->SetSharedMaterials(Raw(entry.Materials));
    }
    if (VQPfInstallArea* area = _installArea.Get()) area->ShowObject(false, false);
}

bool VQPfInteractableObjectBase::IsUninstallableAreaOf(VQPfUnInstallableArea* area) {
    // The cache is filled by _VerifyAwake, which isn't called here, so the answer is false for
    // areas asked about before the set-up.
    return area && _uninstallableAreaCache.Contains(area);
}

const std::vector<VQInteractableType::VQType>& VQPfInteractableObjectBase::_GetAllInteractableTypes() {
    return VQInteractableType::GetAllInteractableTypes();
}

bool VQPfInteractableObjectBase::_InventoryAllowsStock(VQType stockType, VQPfInteractableObjectBase* target) {
    // Missing static data or a missing inventory table also counts as a refusal, so stock is
    // allowed only when the table says so.
    if (stockType == VQType::None || !target || !VQStaticData::HasInstance()) return false;
    const VQStaticDataInventoryItemInfoWrapper* inventory = VQStaticData::Instance()->InventoryItemInfo();
    return inventory && inventory->CanPlaceInStorage(stockType, target->InteractableType());
}

// ---- tap hint ------------------------------------------------------------------------------

void VQPfInteractableObjectBase::_TryToShowTutorialHandForClick(eng::Transform* tapObject, int tutorialID,
                                                                int maxCount) {
    VQWorldTapHint::Show(tapObject, tutorialID, maxCount, true);
}

}  // namespace cafe
