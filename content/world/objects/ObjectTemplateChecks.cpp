/*
 * Builds each selected world-object template once, inspects the real components and returns a
 * message per finding, so an empty result means no check found anything. It works in two passes.
 * The first checks each instance by itself and collects the stock types and the plate types that
 * containers carry. The second compares the two collections, and has to wait for the first to
 * finish because a container may come later in the pool list than the stock it takes.
 */
#include "content/world/objects/ObjectTemplateChecks.h"

#include <set>
#include <string>

#include "content/world/objects/ObjectsDesigner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/data/static/VQStaticDataInventoryItemInfoWrapper.h"
#include "game/world/objects/VQPfContainerBox.h"
#include "game/world/objects/VQPfInteractableObjectBase.h"
#include "game/world/shelves/VQPfPlateBase.h"
#include "game/world/shelves/VQPfPlateContainer.h"

namespace cafe::content {

namespace {

using IT = VQInteractableType;

bool IsObjectTemplate(VQObjectPoolItemType type) {
    const int n = int(type);
    // Both ends of each range count: 11328 passes, 11329 does not. A pool type outside these
    // ranges is skipped without a message, so a new template needs its number covered here to be
    // checked.
    return (n >= 10201 && n <= 10202) || (n >= 11301 && n <= 11328) || (n >= 11401 && n <= 11406) ||
           (n >= 11601 && n <= 11802) || (n >= 13001 && n <= 13006) || n == 19311;
}

}  // namespace

std::vector<std::string> CheckWorldObjectTemplates(const VQStaticDataInventoryItemInfoWrapper* inventory) {
    std::vector<std::string> out;
    auto* holder = eng::GameObject::Create("ObjectTemplateCheck");
    holder->SetActive(false);
    std::set<IT::VQType> plateTypesOnContainers;
    std::vector<IT::VQType> stockTypes;
    for (VQObjectPoolItemType type : ObjectPoolItemTypes::All()) {
        if (!IsObjectTemplate(type)) continue;
        const std::string path = ObjectPoolItemTypes::PathOf(type);
        eng::GameObject* go = eng::Templates::Instantiate(path, holder->transform());
        auto* object = go ? go->GetComponent<VQPfInteractableObjectBase>() : nullptr;
        // The checks below read this component, so the template is left after its message; an
        // instance that did get built is still destroyed.
        if (!object) {
            out.push_back("template " + path + " has no interactable object");
            if (go) eng::Object::Destroy(go);
            continue;
        }
        if (object->InteractableType() == IT::VQType::None)
            out.push_back("template " + path + " has type None");
        if (IT::IsInteractableKindInventory(object->InteractableType()) &&
            !IT::IsInteractableKindInventoryPlateContainer(object->InteractableType())) {
            stockTypes.push_back(object->InteractableType());
        }
        if (auto* box = go->GetComponent<VQPfContainerBox>(); box && !ObjectsDesigner::HasBothFlaps(*box)) {
            out.push_back("box template " + path + " lacks a flap");
        }
        if (auto* container = go->GetComponent<VQPfPlateContainer>()) {
            // Stays set once an empty entry is met: with plates at 0, 2 and 3, both 2 and 3 are
            // reported. An empty entry with no plate after it adds no message.
            bool gap = false;
            for (int i = 0; i < container->GetPlateCount(); ++i) {
                VQPfPlateBase* plate = container->GetPlateOf(i);
                if (!plate) {
                    gap = true;
                    continue;
                }
                if (gap)
                    out.push_back("plate container " + path + " has a gap before plate " + std::to_string(i));
                plateTypesOnContainers.insert(plate->InteractableType());
            }
        }
        eng::Object::Destroy(go);
    }
    // Without inventory data the stock check is left out, and no message says so.
    if (inventory) {
        for (IT::VQType stock : stockTypes) {
            if (!IT::IsInteractableKindInventoryFood(stock) && !IT::IsInteractableKindInventoryItem(stock))
                continue;
            const auto* plates = inventory->GetAllPlateTypesToPlace(stock);
            bool placeable = false;
            // A null list leaves placeable false, so such stock is reported as well.
            if (plates) {
                for (IT::VQType plate : *plates)
                    placeable = placeable || plateTypesOnContainers.count(plate) != 0;
            }
            if (!placeable) {
                out.push_back("stock " + std::to_string(int(stock)) +
                              " fits no plate of any container template");
            }
        }
    }
    eng::Object::Destroy(holder);
    return out;
}

}  // namespace cafe::content
