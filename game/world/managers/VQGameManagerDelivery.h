#pragma once
// Sends delivery riders once the delivery service is opened: while pending delivery orders
// outnumber the riders, one more comes at random intervals, up to a cap.
#include "engine/core/Math.h"
#include "game/world/managers/VQGameManagerBase.h"
#include "game/world/managers/WeakSet.h"

namespace eng {
class Transform;
}

namespace cafe {

class IVQPfNPCDeliveryMan;
class VQPfCity;

class VQGameManagerDelivery : public VQGameManagerBase {
    ENG_DESIGNER_ACCESS;

public:
    void RegisterCity(VQPfCity* city);
    VQPfCity* City() const;
    void PauseSpawn() { _pauseSpawn = true; }
    void ResumeSpawn() { _pauseSpawn = false; }
    bool IsCafeOpened() const;
    // Forgets the rider and destroys it (back to the pool).
    void RemoveDelinveryMan(IVQPfNPCDeliveryMan* deliveryMan);
    size_t DeliveryManCount() const { return _allDeliveryMan.Count(); }

    void _OnAwake() override {}
    void _OnUpdate() override;
    void _OnStartGame() override;
    void _OnStopGame() override;
    void Cleanup() override;

private:
    void _TryToSpawn();
    bool _SpawnDeliveryMan(eng::Transform* spawnPoint, eng::Transform* homePoint);

    eng::Ref<eng::Transform> _rootDeliveryMan;
    eng::Ref<VQPfCity> _city;
    bool _pauseSpawn = false;
    WeakSet<IVQPfNPCDeliveryMan> _allDeliveryMan;
    float _elapsedForCheckDeliveryMan = 0;
    int _nextNavMeshAvoidencePriority = 50;
    float _lastDeliveryManSpawnTime = 0;
    float _nextIntervalForSpawnDelinveryMan = 5;
    float _deliveryManSpawningInitialDelay = 5;
    eng::Vector2 _deliveryManSpawningIntervalRange{3, 5};
};

}  // namespace cafe
