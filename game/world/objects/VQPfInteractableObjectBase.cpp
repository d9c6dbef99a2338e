#include "game/world/objects/VQPfInteractableObjectBase.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfInteractableObjectBase::DestroySelf(float delay, float durationEffect) {}

void VQPfInteractableObjectBase::FindOriginalSharedMaterials(eng::Transform* parent,
                                                             MaterialCache& materials) {}

auto VQPfInteractableObjectBase::WaitLine() const -> VQCustomerWaitLine* {
    return {};
}

void VQPfInteractableObjectBase::_KillTween() {}

void VQPfInteractableObjectBase::_DestroySelfNow() {}

void VQPfInteractableObjectBase::_TurnOnAllNavMeshObstacles(bool turnOn) {}

void VQPfInteractableObjectBase::Cleanup() {}

void VQPfInteractableObjectBase::ShowOutline(bool show, bool forceIfShowing) {}

auto VQPfInteractableObjectBase::IsOutlingShowing() const -> bool {
    return {};
}

auto VQPfInteractableObjectBase::GetDescriptionWhatToDo() -> std::string {
    return {};
}

auto VQPfInteractableObjectBase::_GetTutorialUIHandPoint() -> eng::Transform* {
    return {};
}

void VQPfInteractableObjectBase::SetInteractable(bool interactable) {}

void VQPfInteractableObjectBase::EnableGravity(bool enable) {}

void VQPfInteractableObjectBase::AddForce(eng::Vector3 force) {}

void VQPfInteractableObjectBase::DOLocalReset(float delay, bool move, bool rotate, bool withEffect,
                                              const eng::AnimationCurve* yParabola) {}

void VQPfInteractableObjectBase::DoLocalFadeOut(bool destroyAtFadeOut, bool withEffect) {}

void VQPfInteractableObjectBase::ResetLocalScale() {}

auto VQPfInteractableObjectBase::GetCenterPoint() -> eng::Transform* {
    return {};
}

void VQPfInteractableObjectBase::SetIsRelocating(bool relocating) {}

void VQPfInteractableObjectBase::RotateRotateType() {}

auto VQPfInteractableObjectBase::GetInteractableCollider() const -> eng::Collider* {
    return {};
}

auto VQPfInteractableObjectBase::GetIndicatorPoint() const -> eng::Transform* {
    return {};
}

auto VQPfInteractableObjectBase::GetInstallAreaBounds() const -> eng::Bounds {
    return {};
}

auto VQPfInteractableObjectBase::GetRaycastEdgeForInstall() const
    -> std::optional<std::vector<eng::Transform*>> {
    return {};
}

auto VQPfInteractableObjectBase::GetRaycastEdgeForAttach(
    eng::Vector3& outDirection, VQInteractableType::VQAttachAreaType attachType) const
    -> std::vector<eng::Vector3> {
    return {};
}

void VQPfInteractableObjectBase::SetRendererMaterialInstallable() {}

void VQPfInteractableObjectBase::SetRendererMaterialNotInstallable() {}

void VQPfInteractableObjectBase::RevertRendererMaterialToOriginal() {}

auto VQPfInteractableObjectBase::IsUninstallableAreaOf(VQPfUnInstallableArea* area) -> bool {
    return {};
}

auto VQPfInteractableObjectBase::_GetAllInteractableTypes() -> const std::vector<VQType>& {
    static std::remove_cvref_t<const std::vector<VQType>&> s{};
    return s;
}

void VQPfInteractableObjectBase::Awake() {}

void VQPfInteractableObjectBase::Start() {}

void VQPfInteractableObjectBase::OnDestroy() {}

void VQPfInteractableObjectBase::_TryToShowTutorialHandForClick(eng::Transform* tapObject, int tutorialID,
                                                                int maxCount) {}

void VQPfInteractableObjectBase::_VerifyAwake() {}

auto VQPfInteractableObjectBase::_Rigidbody() const -> eng::Rigidbody* {
    return {};
}

auto VQPfInteractableObjectBase::_Outline() const -> eng::OutlineHighlight* {
    return {};
}

void VQPfInteractableObjectBase::_ApplyHighlight(bool installable) {}

}  // namespace cafe
