#pragma once
// The crosshair at the centre of the screen and the one judge of what the player aims at: every
// query casts afresh from the main camera through the crosshair, at most 5 m.
#include <vector>

#include "engine/camera/Ray.h"
#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class IVQPfNPCStaffBase;
class VQPfFurnitureInstallableArea;
class VQPfInteractableObjectBase;
class VQPfUIProgressBarEx;

class VQPfUIAim : public eng::Component {
public:
    using VQType = VQInteractableType::VQType;
    // Layers 0 to 23.
    static constexpr int kDefaultLayerMask = 0x00FFFFFF;

    struct Candidate {
        VQPfInteractableObjectBase* object = nullptr;
        float distance = 0.f;
    };

    // With types given (non-empty), the nearest object of those types; otherwise the one the
    // raycast-priority table ranks first, nearer first among equals.
    VQPfInteractableObjectBase* GetInteractableObject(const std::vector<VQType>* aimableTypes = nullptr) const;
    IVQPfNPCStaffBase* GetInteractableStaff() const;
    // The area under the crosshair when it takes `typeToInstall`; its spot is then the hit point.
    VQPfFurnitureInstallableArea* GetFurnitureInstallableArea(VQType typeToInstall) const;
    bool GetRay(eng::Ray& ray) const;
    // Where the crosshair is on the screen, in pixels.
    eng::Vector2 AimScreenPosition() const;
    bool GetRaycastHit(eng::RaycastHit& hit, int layerMask) const;
    // Of the hits outside `exclude` and its children, the one whose collider's object lies nearest
    // the ray's origin.
    bool GetRaycastHitExclude(const eng::Transform* exclude, eng::RaycastHit& hit, int layerMask) const;
    // Candidates behind no obstacle, nearest first (a several-collider object counts once per hit).
    std::vector<Candidate> CollectCandidates(const std::vector<VQType>* aimableTypes) const;

    void ShowAimUI(bool show);
    void ProgressHoldingShow(bool show);
    void ProgressHoldingSetValue(float value);

private:
    ENG_DESIGNER_ACCESS;

    eng::Ref<eng::RectTransform> _pivot;
    eng::Ref<eng::Image> _imgAim;
    int _layerMaskForInteractable = kDefaultLayerMask;
    int _layerMaskForPlaceFurture = kDefaultLayerMask;
    eng::Ref<VQPfUIProgressBarEx> _progressHolding;
};

}  // namespace cafe
