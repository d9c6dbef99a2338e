#pragma once
// Base of every world object the player can aim at, pick up, place or tap: its type and ID, the
// outline, the physics switches, its pooled life, the animated return home, the fade-out, the
// placement aids and the contract through which the action menu asks which actions it offers.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/world/managers/WeakSet.h"
#include "game/world/objects/IOriginalMaterial.h"

namespace eng {
class Collider;
class NavMeshObstacle;
class OutlineHighlight;
class Rigidbody;
class Transform;
}  // namespace eng

namespace cafe {

class VQCustomerWaitLine;
class VQPfInstallArea;
class VQPfUnInstallableArea;

class VQPfInteractableObjectBase : public VQObjectPoolItemBase, public IOriginalMaterial {
    ENG_DESIGNER_ACCESS;

public:
    using VQType = VQInteractableType::VQType;
    using VQInteractionType = VQInteractableType::VQInteractionType;
    using ActionList = std::vector<VQInteractionType>;
    // An empty optional offers nothing (the "null" list); an empty set leaves the aim free too.
    using AimingTypes = std::optional<std::vector<VQType>>;

    // --- Pooled base ---
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    // With an effect duration > 0 it shrinks first; the delay has no effect.
    void DestroySelf(float delay, float durationEffect) override;

    // --- Virtual operations, in slot order ---
    void FindOriginalSharedMaterials(eng::Transform* parent, MaterialCache& materials) override;
    virtual VQCustomerWaitLine* WaitLine() const;
    virtual void _OnAwake() {}
    virtual void _OnStart() {}
    virtual void _OnDestroy() {}
    virtual void _OnDrawGizmos() {}
    virtual void _OnDrawGizmosSelected() {}
    virtual void _KillTween();
    virtual void _DestroySelfNow();
    virtual void _TurnOnAllNavMeshObstacles(bool turnOn);
    virtual void Cleanup();
    virtual void ShowOutline(bool show, bool forceIfShowing);
    virtual bool IsOutlingShowing() const;
    virtual std::string GetDescriptionWhatToDo();
    virtual eng::Transform* _GetTutorialUIHandPoint();
    virtual void TryToShowTutorialHandForClick() {}
    virtual void SetInteractable(bool interactable);
    virtual bool CanPickUp() const { return false; }
    virtual void OnPickUp() {}
    virtual void OnDrop() {}
    virtual void EnableGravity(bool enable);
    virtual void AddForce(eng::Vector3 force);
    virtual void DOLocalReset(float delay, bool move, bool rotate, bool withEffect,
                              const eng::AnimationCurve* yParabola);
    virtual void DoLocalFadeOut(bool destroyAtFadeOut, bool withEffect);
    virtual void OnEnterRaycastTarget() {}
    virtual void OnExitRaycastTarget() {}
    virtual AimingTypes GetAvailableAimingTypesOnHolding() const { return std::nullopt; }
    virtual ActionList GetInteractableActionsForHolding(VQPfInteractableObjectBase* targetObject) = 0;
    virtual ActionList GetInteractableActionsForTarget(VQPfInteractableObjectBase* holdingObject) = 0;
    virtual void ShowAllPlates(bool /*bShow*/) {}
    virtual void ResetLocalScale();
    virtual bool HasLid() const { return false; }
    virtual void OpenLid(float /*duration*/) {}
    virtual void CloseLid(float /*duration*/) {}
    virtual eng::Transform* GetCenterPoint();

    // --- Plain operations ---
    VQType InteractableType() const { return _interactableType; }
    bool IgnoreInteractableTarget() const { return _ignoreInteractableTarget; }
    void SetIgnoreInteractableTarget(bool v) { _ignoreInteractableTarget = v; }
    bool IsRotatable() const { return _isRotatable; }
    uint64_t ID() const { return _id; }
    void SetID(uint64_t id) { _id = id; }
    bool IsValid() const { return _isValid; }
    void SetIsValid(bool v) { _isValid = v; }
    VQInteractableType::VQRotationType RotationType() const { return _rotationType; }
    void SetRotationType(VQInteractableType::VQRotationType r) { _rotationType = r; }
    bool IsRelocating() const { return _isRelocating; }
    // Navigation obstacles go off while relocating and on again afterwards.
    void SetIsRelocating(bool relocating);
    void RotateRotateType();
    eng::Collider* GetInteractableCollider() const;
    eng::Transform* GetIndicatorPoint() const;
    // World bounds of the interactable collider (switched on for the query when off).
    eng::Bounds GetInstallAreaBounds() const;
    // Null without an install area.
    std::optional<std::vector<eng::Transform*>> GetRaycastEdgeForInstall() const;
    std::vector<eng::Vector3> GetRaycastEdgeForAttach(eng::Vector3& outDirection,
                                                      VQInteractableType::VQAttachAreaType attachType) const;
    void SetRendererMaterialInstallable();
    void SetRendererMaterialNotInstallable();
    void RevertRendererMaterialToOriginal();
    bool IsUninstallableAreaOf(VQPfUnInstallableArea* area);
    static const std::vector<VQType>& _GetAllInteractableTypes();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The tap-hand hint (pool item 58003, unpooled) limited by the tutorial record's count.
    void _TryToShowTutorialHandForClick(eng::Transform* tapObject, int tutorialID, int maxCount);
    // The one-time set-up: wait line, material cache, no-install areas and obstacles.
    void _VerifyAwake();
    eng::Rigidbody* _Rigidbody() const;
    eng::OutlineHighlight* _Outline() const;
    // Whether creation went through (type, collider and body found).
    bool _IsAwakeVerified() const { return _awakeCompleted; }
    // The inventory table's rule for stock on a target: false for None or no target.
    static bool _InventoryAllowsStock(VQType stockType, VQPfInteractableObjectBase* target);

    bool _poolingAtDestroy = true;
    VQType _interactableType = VQType::None;
    bool _ignoreInteractableTarget = false;
    eng::Ref<eng::Collider> _colliderInteractable;
    bool _setInteractableAtAwake = false;
    bool _setEnableGravityAtAwake = false;
    eng::Ref<eng::OutlineHighlight> _outline;
    bool _showOutlineAtAiming = true;
    bool _isRotatable = false;
    VQInteractableType::VQRotationType _rotationType = VQInteractableType::VQRotationType::Rotation0;
    std::string _keyWhatToDo;
    uint64_t _id = 0;
    eng::Ref<VQCustomerWaitLine> _waitLine;
    eng::Ref<VQPfInstallArea> _installArea;
    eng::Ref<eng::Transform> _rootUninstallableArea;
    eng::Ref<eng::Transform> _pointIndicator;
    eng::Ref<eng::Transform> _rootNavMeshObstacles;
    bool _isValid = false;
    bool _isRelocating = false;
    eng::Ref<eng::Rigidbody> _rigid;
    std::optional<MaterialCache> _originalMaterialCache;
    WeakSet<VQPfUnInstallableArea> _uninstallableAreaCache;
    WeakSet<eng::NavMeshObstacle> _navMeshObstaclesCache;

private:
    void _ApplyHighlight(bool installable);
    bool _awakeCompleted = false;
};

}  // namespace cafe
