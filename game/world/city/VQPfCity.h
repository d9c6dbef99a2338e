#pragma once
// The root of a city object: its cafe, the player's start, the delivery area, the outdoor trash
// cans, the customers' and riders' points and the bonus crate's spot.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/world/managers/WeakSet.h"
#include "game/world/trash/VQPfTrashCanBase.h"

namespace eng {
class NavMeshData;
class Transform;
}  // namespace eng

namespace cafe {

class IVQNPCSpawnPoints;
class VQPfCafe;

class VQPfCity : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    DescriptorElement::VQCityType CityType() const { return _cityType; }
    std::shared_ptr<const eng::NavMeshData> navMeshData() const { return _navmeshData; }
    VQPfCafe* Cafe() const;
    IVQNPCSpawnPoints* CustomerSpawnPoints() const;
    float GetStartingRotationAngle() const { return _startRotationAngle; }
    eng::Transform* GetDeliveryManSpawnPoint() const;
    eng::Transform* GetDeliveryManHomePoint() const;
    std::vector<VQPfTrashCanBase*> GetOutdoorTrashCans() const;
    eng::Transform* GetADContainerBoxSpawnPoint() const;
    eng::Vector3 GetStartingPosition() const;
    // A uniformly random point of the delivery area; zero without a delivery point.
    eng::Vector3 GetDeliveryPoint() const;
    eng::Quaternion GetDeliveryBoxRotation() const;
    // Stored in the throw-away slot of every outdoor trash can that exists.
    void RegisterEventTrashed(const VQPfTrashCanBase::ThrowAwayHandler& handler);
    void DestroySelf();

protected:
    void Awake() override;

private:
    DescriptorElement::VQCityType _cityType = DescriptorElement::VQCityType::None;
    std::shared_ptr<const eng::NavMeshData> _navmeshData;
    eng::Ref<VQPfCafe> _cafe;
    eng::Ref<eng::Transform> _startPosition;
    float _startRotationAngle = 180;
    eng::Ref<eng::Transform> _deliveryPoint;
    eng::Vector3 _deliveryPointHalfSize{0};
    std::vector<eng::Ref<VQPfTrashCanBase>> _outdoorTrashCans;
    eng::Ref<IVQNPCSpawnPoints> _customerSpawnPoints;
    eng::Ref<eng::Transform> _deliveryManSpawnPoint;
    eng::Ref<eng::Transform> _deliveryManHomePoint;
    eng::Ref<eng::Transform> _posADContainerBoxSpawnPoint;
    WeakSet<VQPfTrashCanBase> _trashCansCache;
};

}  // namespace cafe
