/*
 * Hands out the chair's two points and switches its collider and navigation obstacles on or off.
 * The component lookup runs once, in Awake or at the first switching call, whichever comes first.
 */
#include "game/world/tables/VQPfTableChairBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"

namespace cafe {

void VQPfTableChairBase::Awake() {
    // With either point unset the lookup is put off, and the setters below make up for it.
    if (_sittingPoint && _cleaningPoint) _VerifyAwake();
}

void VQPfTableChairBase::_VerifyAwake() {
    // Obstacles added under the root after the first pass are not picked up.
    if (_awakeVerified) return;
    _collider = GetComponent<eng::Collider>();
    if (eng::Transform* root = _rootNavMeshObstacle.Get()) {
        for (eng::NavMeshObstacle* obstacle : root->gameObject()->GetComponentsInChildren<eng::NavMeshObstacle>(true))
            _navMeshObstacleCache.Add(obstacle);
    }
    _awakeVerified = true;
}

eng::Transform* VQPfTableChairBase::GetSittingPoint() const {
    return _sittingPoint.Get();
}

eng::Transform* VQPfTableChairBase::GetCleaningPoint() const {
    return _cleaningPoint.Get();
}

void VQPfTableChairBase::SetInteractable(bool interactable) {
    _VerifyAwake();
    if (eng::Collider* collider = _collider.Get()) collider->SetEnabled(interactable);
}

// True enables the obstacles and false disables them, despite the name.
void VQPfTableChairBase::TurnOfAllNavMeshObstacles(bool turnOn) {
    _VerifyAwake();
    for (eng::NavMeshObstacle* obstacle : _navMeshObstacleCache.ToList()) obstacle->SetEnabled(turnOn);
}

}  // namespace cafe
