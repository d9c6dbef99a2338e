/*
 * Hands out the points and objects of one city and draws random delivery spots. Awake copies the
 * outdoor trash cans into a weak cache, and RegisterEventTrashed works from that cache, so it has
 * to run after Awake.
 */
#include "game/world/city/VQPfCity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/helpers/RandomGenerator.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/links/IVQNPCSpawnPoints.h"

namespace cafe {

VQPfCafe* VQPfCity::Cafe() const {
    return _cafe.Get();
}

IVQNPCSpawnPoints* VQPfCity::CustomerSpawnPoints() const {
    return _customerSpawnPoints.Get();
}

eng::Transform* VQPfCity::GetDeliveryManSpawnPoint() const {
    return _deliveryManSpawnPoint.Get();
}

eng::Transform* VQPfCity::GetDeliveryManHomePoint() const {
    return _deliveryManHomePoint.Get();
}

// Empty refs are skipped, so the result can be shorter than the configured list and its indices
// need not match.
std::vector<VQPfTrashCanBase*> VQPfCity::GetOutdoorTrashCans() const {
    std::vector<VQPfTrashCanBase*> out;
    for (const auto& ref : _outdoorTrashCans) {
        if (VQPfTrashCanBase* can = ref.Get()) out.push_back(can);
    }
    return out;
}

eng::Transform* VQPfCity::GetADContainerBoxSpawnPoint() const {
    return _posADContainerBoxSpawnPoint.Get();
}

eng::Vector3 VQPfCity::GetStartingPosition() const {
    const eng::Transform* start = _startPosition.Get();
    return start ? start->position() : eng::Vector3{0};
}

// Each draw is stretched from 0..1 to -1..1: with a draw of 0.75 and a half size of 4 the offset
// is 0.5 * 4 = 2. The point's rotation does not turn the area.
eng::Vector3 VQPfCity::GetDeliveryPoint() const {
    const eng::Transform* point = _deliveryPoint.Get();
    if (!point) return eng::Vector3{0};
    const RandomGenerator& random = RandomGenerator::Instance();
    // One draw per axis, x then y then z, so a seeded generator gives the same spot.
    const float rx = random.value();
    const float ry = random.value();
    const float rz = random.value();
    const eng::Vector3 centre = point->position();
    const eng::Vector3 half = _deliveryPointHalfSize;
    return {centre.x + (2 * rx - 1) * half.x, centre.y + (2 * ry - 1) * half.y,
            centre.z + (2 * rz - 1) * half.z};
}

eng::Quaternion VQPfCity::GetDeliveryBoxRotation() const {
    const eng::Transform* point = _deliveryPoint.Get();
    return point ? point->rotation() : eng::Math::Identity();
}

void VQPfCity::RegisterEventTrashed(const VQPfTrashCanBase::ThrowAwayHandler& handler) {
    for (VQPfTrashCanBase* can : _trashCansCache.ToList())
        can->SetOnHandleThrowAway(handler);
}

void VQPfCity::DestroySelf() {
    eng::Object::Destroy(gameObject());
}

// Without one of these required settings the cache stays empty, and RegisterEventTrashed then
// reaches no can.
void VQPfCity::Awake() {
    if (_cityType == DescriptorElement::VQCityType::None || !_navmeshData || !_cafe || !_startPosition ||
        !_deliveryPoint)
        return;
    for (VQPfTrashCanBase* can : GetOutdoorTrashCans())
        _trashCansCache.Add(can);
}

}  // namespace cafe
