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
        std::shared_ptr<const NavMeshData> data;
        Vector3 offset{0};
        dtNavMesh* mesh = nullptr;
        dtTileCache* cache = nullptr;
        dtNavMeshQuery* query = nullptr;
        dtCrowd* crowd = nullptr;
        // The crowd's query filters, shared by agents with equal masks and costs.
        struct FilterSlot {
            int mask = 0;
            std::array<float, 32> costs{};  // the agents' own costs; 0 takes the mesh-wide one
            int users = 0;
        };
        std::array<FilterSlot, DT_CROWD_MAX_QUERY_FILTER_TYPE> filters{};
        // Placed while a scene was loaded: it goes when that scene is replaced.
        bool sceneOwned = false;
        ~Instance();
    };

    NavWorld();
    ~NavWorld();

    uint32_t Add(const std::shared_ptr<const NavMeshData>& data, Vector3 offset);
    bool Remove(uint32_t id);
    void RemoveAll();
    // Drops the instances placed by the scenes being replaced, with their crowds and tile caches.
    void RemoveSceneOwned();
    // For data kept by an object that outlives scene loads.
    void SetSceneOwned(uint32_t id, bool owned) {
        if (Instance* i = Find(id)) i->sceneOwned = owned;
    }
    Instance* Find(uint32_t id);
    size_t instanceCount() const { return _instances.size(); }

    // Nearest polygon within a sphere of radius r over every instance.
    bool Sample(Vector3 p, float r, int areaMask, Instance** inst, dtPolyRef* ref, Vector3* out, int* area);
    bool CalculatePath(Instance& inst, Vector3 from, Vector3 to, const dtQueryFilter& filter,
                       NavMeshPath& path);
    bool CalculatePath(Vector3 from, Vector3 to, int areaMask, NavMeshPath& path);
    // Built once per mask and cost change, not per query.
    const dtQueryFilter& Filter(int areaMask);
    // The crowd filter of a placed agent, else the plain one of its mask.
    const dtQueryFilter& Filter(const NavMeshAgent* a);
    float AreaCost(int area) const { return _areaCosts[size_t(area)]; }
    void SetAreaCost(int area, float cost);

    void Register(NavMeshAgent* a);
    void Unregister(NavMeshAgent* a);
    bool Place(NavMeshAgent* a, Vector3 near, float radius);
    void Unplace(NavMeshAgent* a);
    void PushParams(NavMeshAgent* a);
    // Moves a placed agent to the crowd filter of its current mask and costs; false (the agent
    // keeps its old filter) when every filter slot holds other settings.
    bool Refilter(NavMeshAgent* a);
    // Distance along the path from the agent to its destination, read from the agent's kept
    // straight path and the crowd's look-ahead corners; no path query unless the corridor
    // changed. Exact once the end is in sight; when it exceeds `limit` it may stop at a lower
    // bound of the truth.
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
    // Path searches run so far (each a findPath); agents walking and polling run none.
    uint64_t pathSearches() const { return _pathSearches; }

private:
    void Carve(NavMeshObstacle* o, Instance& inst);
    // Length left beyond the crowd's last look-ahead corner, or -1 when the kept path lost it.
    float TailAfterCorners(const NavMeshAgent* a, const dtCrowdAgent* ag);
    bool RebuildStraightPath(const NavMeshAgent* a, const dtCrowdAgent* ag);
    int AcquireFilter(Instance& inst, const NavMeshAgent* a, int current);
    void ConfigureFilter(Instance& inst, int slot);

    std::array<float, 32> _areaCosts;
    dtQueryFilter _filter;
    int _filterMask = 0;
    bool _filterValid = false;
    uint64_t _pathSearches = 0;

    NavNoCompressor _compressor;
    NavLinearAlloc _alloc;
    NavMeshProcess _process;
    std::vector<std::unique_ptr<Instance>> _instances;
    uint32_t _nextId = 1;
    std::vector<NavMeshAgent*> _agents;        // enabled agents (removed on disable)
    std::vector<NavMeshObstacle*> _obstacles;  // enabled obstacles (removed on disable)
};

}  // namespace eng
