/*
 * Checks a city as built and returns one sentence for each thing wrong. CheckCityTemplate builds
 * the template, runs the caller's extra check on it, then CheckCity, and destroys the copy once
 * the findings are collected as plain strings. CheckCity goes from the city's own points to the
 * cafe, its sections, desks and furniture, then to wall tags and layer numbers. Findings pile up
 * in one list, so a fault seldom hides the next; a null city or a city without a cafe ends the run
 * early, as later steps read through them.
 */
#include "content/world/city/CityContentChecks.h"

#include <set>

#include "content/world/city/CityDesigner.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "game/core/helpers/TagName.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/data/archive/cafe/ArchiveCityDataID.h"
#include "game/data/static/VQStaticDataCafeSection.h"
#include "game/world/links/IVQNPCSpawnPoints.h"
#include "game/world/mechanics/VQCustomerWaitLine.h"
#include "game/world/objects/VQPfInventoryItemBase.h"

namespace cafe::content::city {

namespace {

using VQType = VQInteractableType::VQType;

// Accepts null, so a message can be put together without testing the transform first.
std::string Name(const eng::Transform* t) {
    return t ? t->gameObject()->name() : std::string("(missing)");
}

// Skips null without a word, so a caller that needs the point must report its absence itself. The
// comparison with 0 is exact: a point at 0.01 is reported, and one at 0.0000001 is too, though its
// height prints as 0.000000.
void StandsAtZero(std::vector<std::string>& out, const eng::Transform* t, const std::string& what) {
    if (t && t->position().y != 0.f)
        out.push_back(what + " \"" + Name(t) + "\" stands at height " + std::to_string(t->position().y));
}

// A null desk and a desk without a line both count as 0 points, giving one finding and no loop. A
// line of 2 points gives that finding and still has both points checked for height.
void CheckLine(std::vector<std::string>& out, const VQPfCashierDeskBase* desk, const std::string& what) {
    const VQCustomerWaitLine* line = desk ? desk->WaitLine() : nullptr;
    const int points = line ? line->GetWaitPointCount() : 0;
    if (points < 3)
        out.push_back(what + " has a line of " + std::to_string(points) + " points (3 or more needed)");
    for (int i = 0; i < points; ++i)
        StandsAtZero(out, line->GetWaitPointAt(i), what + " wait point");
}

}  // namespace

std::vector<std::string> CheckCity(const VQPfCity* city, const VQStaticDataCafeSection* sections) {
    std::vector<std::string> out;
    if (!city) return {"no city"};
    if (city->CityType() == DescriptorElement::VQCityType::None) out.push_back("city has no type");
    if (!city->navMeshData()) out.push_back("city has no baked navigation data");
    if (!CityDesigner::StartPoint(*city)) out.push_back("city has no start position");
    const eng::Transform* delivery = CityDesigner::DeliveryPoint(*city);
    if (!delivery) out.push_back("city has no delivery point");
    const eng::Vector3 half = CityDesigner::DeliveryHalf(*city);
    // The area is flat, so y has to be exactly 0 while x and z are half extents: 1.5, 0, 0.8
    // passes. The zero default in CityParts fails here, which reveals a builder that never set the
    // size.
    if (half.x <= 0 || half.z <= 0 || half.y != 0)
        out.push_back("delivery area half size must be positive on x and z and 0 on y");
    StandsAtZero(out, delivery, "delivery point");
    StandsAtZero(out, CityDesigner::StartPoint(*city), "start");
    StandsAtZero(out, city->GetDeliveryManSpawnPoint(), "rider spawn point");
    StandsAtZero(out, city->GetDeliveryManHomePoint(), "rider home point");
    StandsAtZero(out, city->GetADContainerBoxSpawnPoint(), "crate point");
    if (!city->GetDeliveryManSpawnPoint() || !city->GetDeliveryManHomePoint())
        out.push_back("city lacks rider points");
    if (city->GetOutdoorTrashCans().empty()) out.push_back("city has no outdoor trash can");
    const IVQNPCSpawnPoints* spawns = city->CustomerSpawnPoints();
    // No spawn points and no pair to draw both end as null and share one finding. Height is looked
    // at for the two ends of the pair drawn.
    const IVQNPCSpawnPoints::VQNPCSpawnPointInfo* pair = spawns ? spawns->GetRandomSpawnPoint() : nullptr;
    if (!pair) out.push_back("city has no complete customer spawn-and-exit pair");
    if (pair) {
        StandsAtZero(out, pair->SpawnPoint.Get(), "customer spawn point");
        StandsAtZero(out, pair->ExitPoint.Get(), "customer exit point");
    }

    const VQPfCafe* cafe = city->Cafe();
    if (!cafe) {
        out.push_back("city has no cafe");
        // Everything from here on reads through the cafe, so the findings so far are returned and
        // the wall and layer checks do not run either.
        return out;
    }
    const size_t count = CityDesigner::SectionCount(*cafe);
    if (count == 0) out.push_back("cafe has no sections");
    for (size_t i = 0; i < count; ++i) {
        if (!CityDesigner::SectionAt(*cafe, i))
            out.push_back("cafe section " + std::to_string(i) + " is missing");
    }
    // Section levels count from 0, so a table whose last level is 3 needs 4 sections. The cast
    // keeps the comparison signed.
    if (sections && int(count) != sections->GetLastCafeSection() + 1)
        out.push_back("cafe has " + std::to_string(count) + " sections for " +
                      std::to_string(sections->GetLastCafeSection()) + " table levels (levels + 1 needed)");
    if (sections) {
        // Contents gives null past the last entry, which ends the loop. The table is asked by the
        // entry's own SectionLevel and not by i, so the entries need not be in level order.
        for (size_t i = 0; const auto* entry = CityDesigner::Contents(*cafe, i); ++i) {
            const VQType tableDesk = sections->GetUnlockCashierDeskOf(entry->SectionLevel);
            const VQPfCashierDeskBase* desk = entry->CashierDesk.Get();
            // A missing desk is read as None, so a section passes without a desk exactly when the
            // table unlocks none for it.
            if ((desk ? desk->InteractableType() : VQType::None) != tableDesk)
                out.push_back("section " + std::to_string(entry->SectionLevel) +
                              " desk differs from the table");
            // An entry holds one trash can or none, so it is turned into 1 or 0 to compare with
            // the table's count.
            if ((entry->IndoorTrashCan ? 1 : 0) != sections->GetNewIndoorTrashCount(entry->SectionLevel))
                out.push_back("section " + std::to_string(entry->SectionLevel) +
                              " trash cans differ from the table");
        }
    }
    if (!cafe->OpenSign()) out.push_back("cafe has no open sign");
    if (!cafe->FrontDesk()) out.push_back("cafe has no front desk");
    if (!cafe->DriveThruDesk()) out.push_back("cafe has no drive-through desk");
    if (!cafe->DeliveryDesk()) out.push_back("cafe has no delivery desk");
    if (!cafe->DriveThruDrivingPath()) out.push_back("cafe has no drive-through lane");
    if (!cafe->GetFrontDoorRoot()) out.push_back("cafe has no front door");
    CheckLine(out, cafe->FrontDesk(), "front desk 11");
    // Sections without a desk are passed over here; whether one was due is settled by the table
    // comparison above. This loop needs no table and runs even when `sections` is null.
    for (size_t i = 0; const auto* entry = CityDesigner::Contents(*cafe, i); ++i) {
        if (entry->CashierDesk) CheckLine(out, entry->CashierDesk.Get(), "section desk");
    }

    // Default furniture: unique IDs in the scene range, and a machine serving desk 11.
    std::set<uint64_t> ids;
    // Set by the first match and never cleared: one machine with this desk among its connections
    // is enough, whatever the others serve.
    bool machineFor11 = false;
    for (const VQPfBeverageMachineBase* machine :
         const_cast<VQPfCafe*>(cafe)->GetAllDefaultBeverageMachines()) {
        for (VQType desk : machine->DefaultConnectedCashierDesk())
            machineFor11 |= desk == VQType::CashierDesk_FrontDesk1;
    }
    for (const VQPfInventoryItemBase* item : const_cast<VQPfCafe*>(cafe)->GetAllDefaultInventories()) {
        // The range is tested first, so an ID outside it is reported and never enters the set.
        // insert gives false in `second` for a value already there: of two items sharing an ID,
        // the later one is reported and the first is not.
        if (!ArchiveCityDataID::IsDefaultID(item->ID()) || !ids.insert(item->ID()).second)
            out.push_back("default furniture \"" + item->gameObject()->name() + "\" has ID " +
                          std::to_string(item->ID()));
    }
    if (!machineFor11) out.push_back("no default machine serves front desk 11");

    // Walls: tagged and on the obstacle layer; named layers below 24.
    const int obstacle = eng::LayerMask::NameToLayer(TagName::LayerObstacle);
    int walls = 0;
    for (const eng::Transform* t : city->gameObject()->GetComponentsInChildren<eng::Transform>(true)) {
        const eng::GameObject* go = t->gameObject();
        // Walls are found by tag alone, so an untagged one is not counted. MakeSolid in
        // CityShapes.cpp sets tag and layer together; this catches a wall where the two have come
        // apart.
        if (go->tag() != TagName::TagWall) continue;
        ++walls;
        if (go->layer() != obstacle)
            out.push_back("wall \"" + go->name() + "\" is not on " + TagName::LayerObstacle);
    }
    if (walls == 0) out.push_back("city has no wall tagged " + std::string(TagName::TagWall));
    for (const char* layer : {TagName::LayerTouchByDrag, TagName::LayerInteractable, TagName::LayerObstacle,
                              TagName::LayerFurnitureInstallable}) {
        const int n = eng::LayerMask::NameToLayer(layer);
        // Accepts 0 to 23. A negative number, which the shape builders treat as an unknown name,
        // is reported like a number of 24 or above.
        if (n < 0 || n >= 24)
            out.push_back(std::string("layer ") + layer + " is numbered " + std::to_string(n));
    }
    return out;
}

std::vector<std::string> CheckCityTemplate(const VQStaticDataCafeSection* sections,
                                           const CityTemplateCheck& more) {
    const std::string path = ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfCity1);
    // Tested before instantiating, so a missing template gives this single finding and nothing is
    // built.
    if (!eng::Templates::Exists(path)) return {"missing city template " + path};
    eng::GameObject* go = eng::Templates::Instantiate(path);
    VQPfCity* city = go ? go->GetComponent<VQPfCity>() : nullptr;
    std::vector<std::string> out;
    if (!city) {
        out.push_back("city template " + path + " has no city");
    } else {
        // Plain assignment loses nothing, as `out` is still empty here. `more` gets the city by
        // mutable reference and runs first, so CheckCity sees any change it makes. An empty
        // function tests false and is skipped.
        if (more) out = more(*city);
        for (std::string& finding : CheckCity(city, sections))
            out.push_back(std::move(finding));
    }
    // Done whether or not a city component was found, so the test copy does not stay behind. It
    // must follow both checks, which read the live object.
    if (go) eng::Object::Destroy(go);
    return out;
}

}  // namespace cafe::content::city
