/*
 * Inspects a built city and gathers one line of text for each problem it finds, so an empty result
 * means none was found. The first part reads the city's own fields and points and keeps going
 * after a failure, so one run can report several. The second part needs both the cafe and the
 * navigation data: it places the data in the navigation system, samples the staff points against
 * it and takes it out again.
 */
#include <memory>

#include "content/director/DirectorContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/director/main/VQTaskMyGameMain.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/trash/VQPfTrashCanBase.h"

// The tag is never defined; it only names this specialization, through which the checks read the
// city's underscore fields.
template <>
struct eng::Designer<struct DirectorCityCheckTag> {
    static eng::Vector3 DeliveryHalfSize(const cafe::VQPfCity& city) { return city._deliveryPointHalfSize; }
    static eng::Transform* DeliveryPoint(const cafe::VQPfCity& city) { return city._deliveryPoint.Get(); }
    static eng::Transform* StartPoint(const cafe::VQPfCity& city) { return city._startPosition.Get(); }
    // The can's own indicator; the accessor falls back to the can itself.
    static eng::Transform* Indicator(const cafe::VQPfInteractableObjectBase& o) {
        return o._pointIndicator.Get();
    }
};

namespace cafe::content {

namespace {
using CD = eng::Designer<DirectorCityCheckTag>;
using ST = DescriptorElement::VQStaffType;

// The loop over staff points visits just these entries, so a staff type left out of the list goes
// unchecked.
constexpr ST kStaffTypes[] = {ST::Barista1, ST::Barista2,    ST::Barista3,    ST::Barista4,
                              ST::Barista5, ST::StockClerk1, ST::StockClerk2, ST::StockClerk3,
                              ST::Busser1,  ST::Busser2,     ST::Busser3};

std::string Where(const eng::Vector3& p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}
}  // namespace

std::vector<std::string> CheckDirectorCity(VQPfCity& city) {
    std::vector<std::string> out;
    auto data = city.navMeshData();
    if (!data) out.push_back("the city has no navigation data");
    if (!CD::StartPoint(city)) out.push_back("the city has no start point");
    if (!CD::DeliveryPoint(city)) {
        out.push_back("the city has no delivery point");
    } else {
        const eng::Vector3 half = CD::DeliveryHalfSize(city);
        // Both floor axes must be positive: a half size of (2, 0, 0) is reported because z is 0.
        if (half.x <= 0 || half.z <= 0)
            out.push_back("the delivery area has no size: every box lands on one spot");
        if (half.y != 0)
            out.push_back("the delivery area has a height: boxes would land in the air or the floor");
    }
    const auto cans = city.GetOutdoorTrashCans();
    if (cans.empty()) out.push_back("the city has no outdoor trash can");
    for (VQPfTrashCanBase* can : cans) {
        if (!CD::Indicator(*can)) out.push_back("an outdoor trash can has no indicator point");
        if (!can->GetStaffWorkingPoint()) out.push_back("an outdoor trash can has no staff working point");
    }
    if (!city.GetADContainerBoxSpawnPoint()) out.push_back("the city has no gift-crate point");

    VQPfCafe* cafe = city.Cafe();
    // The staff points come from the cafe, so nothing below can run without it. Leaving here is
    // fine for the navigation system, since no data has been placed yet.
    if (!cafe) {
        out.push_back("the city has no cafe");
        return out;
    }
    // The missing data was reported at the top; without it there is no mesh to sample.
    if (!data) return out;
    // Placed only for the check, at the offset the director uses.
    eng::NavMeshDataInstance placed =
        eng::NavMesh::AddNavMeshData(std::const_pointer_cast<eng::NavMeshData>(data), eng::Vector3{0});
    // The query takes no mesh argument, so it relies on the data placed just above. It uses the
    // director's own spawn radius, which keeps this check and the game in step.
    auto onMesh = [](eng::Transform* t) {
        eng::NavMeshHit hit;
        return eng::NavMesh::SamplePosition(t->position(), hit, VQTaskMyGameMain::kHiredSpawnRadius);
    };
    for (ST type : kStaffTypes) {
        const std::string name = std::to_string(int(type));
        // A null point is skipped without a line; only an existing point is sampled.
        if (eng::Transform* spawn = cafe->GetStaffSpawnPoint(type); spawn && !onMesh(spawn)) {
            out.push_back("the spawn point of staff " + name + " at " + Where(spawn->position()) +
                          " lies off the navigation mesh");
        }
        if (eng::Transform* ready = cafe->GetStaffReadyPoint(type); ready && !onMesh(ready)) {
            out.push_back("the ready point of staff " + name + " at " + Where(ready->position()) +
                          " lies off the navigation mesh");
        }
    }
    // The placement outlives this function unless it is undone, so a return added after the data
    // is placed must also remove it.
    eng::NavMesh::RemoveNavMeshData(placed);
    return out;
}

}  // namespace cafe::content
