/*
 * Collects content findings as plain strings in two independent passes, where an empty result
 * means nothing to report. The first pass instantiates the pooled template of an installable type
 * under an inactive holder, inspects its colliders and edge points, then destroys it. The second
 * reads the ghost tint lists and compares numbers from the raycast-priority table, where the
 * smaller number is treated as the one that comes first. Both append and carry on after a finding,
 * so one run can show several problems together.
 */
#include "content/characters/PlacementContentChecks.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"
#include "game/core/hub/AssetRegistries.h"
#include "game/core/hub/MaterialManager.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/data/static/VQStaticDataRaycastPriority.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/world/objects/VQPfInteractableObjectBase.h"

namespace cafe::content {
namespace {

using IT = VQInteractableType;

constexpr float kEdgeRayOffset = 0.1f;

// The segment from 0.1 m out to 0.1 m in crosses y = 0 or z = 0 of the object's own frame.
bool EdgeMeetsASurface(const eng::Transform* edge, const eng::Transform* root) {
    // The edge's world pose is brought into the root's frame, so the result does not depend on
    // where the holder stands or how deep the edge is nested.
    const eng::Vector3 p = root->InverseTransformPoint(edge->position());
    const eng::Vector3 f = root->InverseTransformDirection(edge->forward());
    // With p.y = 0.05 and f.y = 1 the ends are 0.15 and -0.05, which straddle 0, so the ray meets
    // the floor. With p.y = 0.3 they are 0.4 and 0.2, and the floor test fails.
    const eng::Vector3 from = p + f * kEdgeRayOffset, to = p - f * kEdgeRayOffset;
    // Both comparisons include 0, so a segment that just touches the plane, or lies within it,
    // counts as crossing. The plane is unbounded: the object's footprint plays no part.
    auto crosses = [](float a, float b) { return std::min(a, b) <= 0.f && std::max(a, b) >= 0.f; };
    return crosses(from.y, to.y) || crosses(from.z, to.z);
}

// Appends findings for one type to `out`. A type with no pool item, no registered template or no
// instance adds nothing, so silence here does not prove that a template exists.
void CheckTemplate(IT::VQType type, eng::Transform* holder, std::vector<std::string>& out) {
    const VQObjectPoolItemType item = ObjectPoolManager::ItemTypeOfInteractableItem(type);
    if (item == VQObjectPoolItemType::None) return;
    const std::string path = ObjectPoolItemTypes::PathOf(item);
    if (!eng::Templates::Find(path)) return;
    eng::GameObject* go = eng::Templates::Instantiate(path, holder);
    if (!go) return;
    const std::string where = "placeable template \"" + go->name() + "\": ";
    auto* object = go->GetComponent<VQPfInteractableObjectBase>();
    if (!object) {
        out.push_back(where + "no interactable object");
    } else {
        // Either source will do: the collider the object itself names, or one found on the
        // instance.
        if (!object->GetInteractableCollider() && !go->GetComponent<eng::Collider>())
            out.push_back(where + "no interactable collider: the fit test has no bounds");
        // A null result and an empty list mean the same here, and the null test must come first
        // because the loop dereferences the result.
        const auto edges = object->GetRaycastEdgeForInstall();
        if (!edges || edges->empty()) {
            out.push_back(where + "no edge points: it can never be placed");
        } else {
            for (const eng::Transform* edge : *edges) {
                // A null entry counts as a failed edge; testing it first keeps EdgeMeetsASurface
                // from dereferencing it.
                if (!edge || !EdgeMeetsASurface(edge, go->transform())) {
                    out.push_back(
                        where + "an edge ray never meets the floor or wall under it: it can never be placed");
                    // One bad edge is enough to report the template, so further ones would repeat
                    // the same message.
                    break;
                }
            }
        }
    }
    // Reached with or without findings, so instances do not pile up under the holder while the
    // types are walked.
    eng::Object::Destroy(go);
}

// The empty test is needed because std::all_of is true for an empty range, which would let an
// unset list pass as complete.
bool AllSet(const std::vector<MaterialRef>& list) {
    return !list.empty() &&
           std::all_of(list.begin(), list.end(), [](const auto& m) { return bool(m.Get()); });
}

}  // namespace

std::vector<std::string> CheckPlaceableTemplates() {
    std::vector<std::string> out;
    auto* holder = eng::GameObject::Create("[PlaceableTemplateCheck]");
    holder->SetActive(false);  // looked at, never woken
    for (IT::VQType type : IT::GetAllInteractableTypes())
        if (IT::CanInstallInteractableTypeAtPlace(type)) CheckTemplate(type, holder->transform(), out);
    // The holder goes last, since CheckTemplate parents its instances to it.
    eng::Object::Destroy(holder);
    return out;
}

std::vector<std::string> CheckPlacementContent(const MaterialManager* materials,
                                               const VQStaticDataRaycastPriority* priority) {
    std::vector<std::string> out;
    if (!materials) {
        out.push_back("the material registry is missing: placement ghosts keep their own colours");
    } else {
        // The name travels with its list so that the finding can say which one is at fault.
        const std::pair<const char*, const std::vector<MaterialRef>*> tints[] = {
            {"FurnitureInstallable1", &materials->FurnitureInstallable1},
            {"FurnitureInstallable2", &materials->FurnitureInstallable2},
            {"FurnitureNotInstallable1", &materials->FurnitureNotInstallable1},
            {"FurnitureNotInstallable2", &materials->FurnitureNotInstallable2},
        };
        for (const auto& [name, list] : tints)
            if (!AllSet(*list))
                out.push_back(std::string("material registry: ") + name + " is empty or has a gap");
    }
    if (!priority) {
        // Everything below reads the table, so the function ends here, still handing back any tint
        // findings made above.
        out.push_back("the raycast-priority table is missing: overlapping objects tie");
        return out;
    }
    // Takes the largest number among the types, the one ranked last. It starts from 0, so the
    // result is never negative.
    auto worst = [&](std::initializer_list<IT::VQType> types) {
        int w = 0;
        for (IT::VQType t : types)
            w = std::max(w, priority->GetPriorityOf(t));
        return w;
    };
    // If the two tags rank 3 and 5, this is 5: a plate at 5 ties and is reported, while one at 6
    // passes. Comparing with the later tag covers both.
    const int tags = worst({IT::VQType::PriceTag_PriceTag, IT::VQType::PriceTag_MenuTag});
    for (IT::VQType type : IT::GetAllInteractableTypes()) {
        const bool shelfOrPlate =
            IT::IsInteractableKindPlate(type) || IT::IsInteractableKindInventoryPlateContainer(type);
        if (shelfOrPlate && priority->GetPriorityOf(type) <= tags)
            out.push_back("raycast priority: a price tag does not come before " +
                          std::string(VQEnumNames::NameOf(type)));
    }
    // The same rule as for tags: a desk must have a strictly larger number than the trash, because
    // a tie leaves the order open.
    const int trash = priority->GetPriorityOf(IT::VQType::CustomerTrayTrash);
    for (IT::VQType desk : IT::GetAllCashierDeskTypes())
        if (priority->GetPriorityOf(desk) <= trash)
            out.push_back("raycast priority: tray trash does not come before " +
                          std::string(VQEnumNames::NameOf(desk)));
    return out;
}

}  // namespace cafe::content
