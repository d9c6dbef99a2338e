#pragma once
// Navigation state of the current engine context: placed data instances (each a Detour mesh
// with its tile cache, query and crowd), agents, obstacles and the late-systems update.
// Engine-internal; game code uses NavMesh, NavMeshAgent and NavMeshObstacle.
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/NavTileCacheSupport.h"

namespace eng {

class NavMeshAgent;
class NavMeshObstacle;

class NavWorld {
public:
    static NavWorld& Get();
    static NavWorld* Existing();

    struct Instance {
        uint32_t id = 0;
        std::shared_ptr<NavMeshData> data;
        Vector3 offset{0};
        dtNavMesh* mesh = nullptr;
        dtTileCache* cache = nullptr;
        dtNavMeshQuery* query = nullptr;
        dtCrowd* crowd = nullptr;
        ~Instance();
    };

    NavWorld();
    ~NavWorld();

    uint32_t Add(const std::shared_ptr<NavMeshData>& data, Vector3 offset);
    bool Remove(uint32_t id);
    void RemoveAll();
    Instance* Find(uint32_t id);

    // Nearest polygon within a sphere of radius r over every instance.
    bool Sample(Vector3 p, float r, int areaMask, Instance** inst, dtPolyRef* ref, Vector3* out, int* area);
    bool CalculatePath(Instance& inst, Vector3 from, Vector3 to, int areaMask, NavMeshPath& path);
    bool CalculatePath(Vector3 from, Vector3 to, int areaMask, NavMeshPath& path);
    dtQueryFilter Filter(int areaMask) const;
    std::array<float, 32> areaCosts;

    void Register(NavMeshAgent* a);
    void Unregister(NavMeshAgent* a);
    bool Place(NavMeshAgent* a, Vector3 near, float radius);
    void Unplace(NavMeshAgent* a);
    void PushParams(NavMeshAgent* a);
    // Distance along the path from the agent to its destination.
    float PathLength(const NavMeshAgent* a);
    // Cheap while moving: exact once the end is in sight, never below the truth otherwise
    // when it exceeds `limit`.
    float RemainingEstimate(const NavMeshAgent* a, float limit);
    const dtCrowdAgent* CrowdAgent(const NavMeshAgent* a);
    bool RequestTarget(NavMeshAgent* a);

    void Register(NavMeshObstacle* o);
    void Unregister(NavMeshObstacle* o);
    void Carve(NavMeshObstacle* o);
    void Uncarve(NavMeshObstacle* o);
    void FlushObstacles();

    void Update(float dt);

    // Script of the fake navigation (FakeNavigation), reset with the engine context.
    struct FakeState {
        bool enabled = false;
        int failDestinations = 0;
        int failPaths = 0;
        std::vector<std::pair<Vector3, float>> offMesh;
        std::vector<Vector3> requests;
    };
    FakeState fake;
    const std::vector<NavMeshAgent*>& agents() const { return _agents; }

private:
    void Carve(NavMeshObstacle* o, Instance& inst);

    NavNoCompressor _compressor;
    NavLinearAlloc _alloc;
    NavMeshProcess _process;
    std::vector<std::unique_ptr<Instance>> _instances;
    uint32_t _nextId = 1;
    std::vector<NavMeshAgent*> _agents;        // enabled agents (removed on disable)
    std::vector<NavMeshObstacle*> _obstacles;  // enabled obstacles (removed on disable)
};

}  // namespace eng
