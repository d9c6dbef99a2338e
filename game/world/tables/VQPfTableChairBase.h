#pragma once
// One chair of a table: its sitting and cleaning points, its collider and its navigation obstacles.
#include "engine/core/Component.h"
#include "game/world/managers/WeakSet.h"

namespace eng {
class Collider;
class NavMeshObstacle;
class Transform;
}  // namespace eng

namespace cafe {

class VQPfTableChairBase : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    eng::Transform* GetSittingPoint() const;
    eng::Transform* GetCleaningPoint() const;
    void SetInteractable(bool interactable);
    void TurnOfAllNavMeshObstacles(bool turnOn);
    void Cleanup() {}

protected:
    void Awake() override;

private:
    void _VerifyAwake();

    eng::Ref<eng::Transform> _sittingPoint;
    eng::Ref<eng::Transform> _cleaningPoint;
    eng::Ref<eng::Transform> _rootNavMeshObstacle;
    WeakSet<eng::NavMeshObstacle> _navMeshObstacleCache;
    eng::Ref<eng::Collider> _collider;
    bool _awakeVerified = false;
};

}  // namespace cafe
