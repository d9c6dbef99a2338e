#pragma once
// The city's customer spawn-and-exit pairs.
#include "engine/core/Object.h"

namespace eng {
class Transform;
}

namespace cafe {

class IVQNPCSpawnPoints {
public:
    struct VQNPCSpawnPointInfo {
        eng::Ref<eng::Transform> SpawnPoint;
        eng::Ref<eng::Transform> ExitPoint;
    };

    virtual ~IVQNPCSpawnPoints() = default;

    // One kept pair (both points present) chosen uniformly with the shared generator; null when
    // none was kept.
    virtual const VQNPCSpawnPointInfo* GetRandomSpawnPoint() const = 0;
};

}  // namespace cafe
