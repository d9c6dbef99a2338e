/*
 * Answers aiming questions by turning the crosshair image's place into a screen pixel, that pixel
 * into a camera ray, and the ray into hits. GetRay is the shared first step, and when it fails the
 * queries come back empty, null or false. Object queries collect candidates by distance and may
 * then rank them by type, while staff, install areas and the excluding query each apply their own
 * rule to the hits. The remaining methods only show or fill the crosshair's widgets and do nothing
 * when those are unset.
 */
#include "game/characters/input/VQPfUIAim.h"

#include <algorithm>
#include <limits>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/helpers/Define.h"
#include "game/core/helpers/MyHelper.h"
#include "game/core/helpers/TagName.h"
#include "game/core/util/UtilComponentFinder.h"
#include "game/core/util/VQPfUIProgressBarEx.h"
#include "game/data/static/VQStaticData.h"
#include "game/world/links/IVQPfNPCStaffBase.h"
#include "game/world/mechanics/VQPfFurnitureInstallableArea.h"
#include "game/world/mechanics/VQPfUnInstallableArea.h"
#include "game/world/objects/VQPfInteractableObjectBase.h"

namespace cafe {
namespace {

using Triggers = eng::QueryTriggerInteraction;

// Without static data or its table, all types get the same unlisted priority, so ranking by it
// leaves the distance order as it was.
int PriorityOf(VQInteractableType::VQType type) {
    const VQStaticData* data = VQStaticData::Instance();
    const VQStaticDataRaycastPriority* table = data ? data->RaycastPriority() : nullptr;
    return table ? table->GetPriorityOf(type) : VQStaticDataRaycastPriority::kUnlistedPriority;
}

}  // namespace

eng::Vector2 VQPfUIAim::AimScreenPosition() const {
    const eng::Image* aim = _imgAim.Get();
    if (!aim) return eng::Vector2{0};
    const eng::Vector3 world = aim->transform()->position();
    const eng::Canvas* canvas = eng::Canvas::FindCanvasOf(aim->transform());
    // The crosshair may sit in a nested canvas; the root's transform and scale factor are the ones
    // used for the conversion.
    if (canvas) canvas = canvas->rootCanvas();
    // With no canvas above the image, its world x and y are taken as pixels.
    if (!canvas) return eng::Vector2{world.x, world.y};
    // Measured from the canvas centre, so a canvas carried by the moving body between two
    // screen fits still gives the right pixel.
    const eng::Vector3 local = canvas->transform()->InverseTransformPoint(world);
    // On a 1920 by 1080 screen with scale factor 2, a local point of (10, 0) becomes (20, 0) +
    // (960, 540) = (980, 540).
    return eng::Vector2{local.x, local.y} * canvas->scaleFactor() +
           eng::Vector2{float(eng::Screen::width()), float(eng::Screen::height())} * 0.5f;
}

bool VQPfUIAim::GetRay(eng::Ray& ray) const {
    eng::Camera* camera = MyHelper::GetCamera();
    // On false the caller's ray is left untouched.
    if (!_imgAim || !camera) return false;
    ray = camera->ScreenPointToRay(AimScreenPosition());
    return true;
}

bool VQPfUIAim::GetRaycastHit(eng::RaycastHit& hit, int layerMask) const {
    eng::Ray ray;
    return GetRay(ray) && eng::Physics::Raycast(ray, hit, Define::MaxAimDistance, layerMask, Triggers::Ignore);
}

std::vector<VQPfUIAim::Candidate> VQPfUIAim::CollectCandidates(const std::vector<VQType>* aimableTypes) const {
    std::vector<Candidate> candidates;
    eng::Ray ray;
    if (!GetRay(ray)) return candidates;
    eng::RaycastHit first;
    // One solid hit decides for the whole list: when the first non-trigger collider is on an
    // obstacle layer, no candidate is returned.
    if (eng::Physics::Raycast(ray, first, Define::MaxAimDistance, eng::LayerMask::kDefaultRaycastLayers,
                              Triggers::Ignore))
        if (const eng::GameObject* go = first.gameObject(); go && TagName::IsLayerObstacle(go->layer()))
            return candidates;
    // An empty type list means the same as none: no filter.
    const bool filter = aimableTypes && !aimableTypes->empty();
    // Plates are triggers the object ray must still find.
    for (const eng::RaycastHit& hit :
         eng::Physics::RaycastAll(ray, Define::MaxAimDistance, _layerMaskForInteractable, Triggers::Collide)) {
        auto* object = UtilComponentFinder::FindComponent<VQPfInteractableObjectBase>(hit.gameObject());
        if (!object || object->IgnoreInteractableTarget()) continue;
        if (filter && std::find(aimableTypes->begin(), aimableTypes->end(), object->InteractableType()) ==
                          aimableTypes->end())
            continue;
        candidates.push_back({object, hit.distance});
    }
    // GetInteractableObject relies on this order: it takes the front as the nearest, or sorts
    // again on top of it.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    return candidates;
}

VQPfInteractableObjectBase* VQPfUIAim::GetInteractableObject(const std::vector<VQType>* aimableTypes) const {
    std::vector<Candidate> candidates = CollectCandidates(aimableTypes);
    if (candidates.empty()) return nullptr;
    // The lower priority number wins, and the stable sort keeps nearer first among equals. With
    // priority 2 at 1 m and priority 1 at 3 m and 4 m, the object at 3 m is chosen.
    if (!aimableTypes || aimableTypes->empty())
        std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
            return PriorityOf(a.object->InteractableType()) < PriorityOf(b.object->InteractableType());
        });
    return candidates.front().object;
}

IVQPfNPCStaffBase* VQPfUIAim::GetInteractableStaff() const {
    eng::RaycastHit hit;
    // Only the first solid hit is asked, so anything solid in front of a staff member hides them.
    if (!GetRaycastHit(hit, eng::LayerMask::kDefaultRaycastLayers)) return nullptr;
    return UtilComponentFinder::FindComponent<IVQPfNPCStaffBase>(hit.gameObject());
}

VQPfFurnitureInstallableArea* VQPfUIAim::GetFurnitureInstallableArea(VQType typeToInstall) const {
    eng::Ray ray;
    if (!GetRay(ray)) return nullptr;
    // Install areas are triggers, and the ray goes on through the no-install volumes lying over
    // them: whether such a volume blocks the piece is the fit test's decision, not the aim's.
    std::vector<eng::RaycastHit> hits =
        eng::Physics::RaycastAll(ray, Define::MaxAimDistance, _layerMaskForPlaceFurture, Triggers::Collide);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const eng::RaycastHit& a, const eng::RaycastHit& b) { return a.distance < b.distance; });
    // The nearest hit that is not a no-install volume settles the answer: an area that takes the
    // type is returned, while an area that refuses it, or any other object, ends the search with
    // null.
    for (const eng::RaycastHit& hit : hits) {
        auto* area = UtilComponentFinder::FindComponent<VQPfFurnitureInstallableArea>(hit.gameObject());
        if (!area) {
            if (UtilComponentFinder::FindComponent<VQPfUnInstallableArea>(hit.gameObject())) continue;
            return nullptr;
        }
        if (!area->CanInteractableTypeBeInstalled(typeToInstall)) return nullptr;
        // The query leaves a mark on the area: each success moves its spot to the current hit
        // point, while a refused area keeps its old one.
        area->SetInstallableSpot(hit.point, eng::Space::World);
        return area;
    }
    return nullptr;
}

bool VQPfUIAim::GetRaycastHitExclude(const eng::Transform* exclude, eng::RaycastHit& hit, int layerMask) const {
    eng::Ray ray;
    // A dead or null exclude makes the query fail; it does not mean that nothing is excluded.
    if (!eng::IsAlive(exclude) || !GetRay(ray)) return false;
    float best = std::numeric_limits<float>::infinity();
    bool found = false;
    for (const eng::RaycastHit& h : eng::Physics::RaycastAll(ray, Define::MaxAimDistance, layerMask, Triggers::Ignore)) {
        const eng::Transform* t = h.transform();
        if (!t || t->IsChildOf(exclude)) continue;
        // Ranked by where the collider's object stands, not by the hit point.
        const float d = eng::Math::Distance(t->position(), ray.origin);
        // The strict comparison keeps the first of two equally distant objects. The caller's hit
        // is written only here, so it is unchanged when the result is false.
        if (d < best) {
            best = d;
            hit = h;
            found = true;
        }
    }
    return found;
}

void VQPfUIAim::ShowAimUI(bool show) {
    // The active flag is switched only when it differs, so this can be called with the same value
    // repeatedly.
    if (eng::RectTransform* pivot = _pivot.Get(); pivot && pivot->gameObject()->activeSelf() != show)
        pivot->gameObject()->SetActive(show);
}

void VQPfUIAim::ProgressHoldingShow(bool show) {
    if (VQPfUIProgressBarEx* bar = _progressHolding.Get()) bar->ShowProgressBar(show);
}

void VQPfUIAim::ProgressHoldingSetValue(float value) {
    if (VQPfUIProgressBarEx* bar = _progressHolding.Get()) bar->SetValue(value, false);
}

}  // namespace cafe
