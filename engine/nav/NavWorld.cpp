/*
 * Runs navigation at play time: each placed instance couples a Detour tile cache, mesh, query and
 * crowd, and agents and obstacles register to be moved on them or cut into them. Update() re-cuts
 * moved obstacles, rebuilds the touched tiles, places agents that have no crowd entry, steps the
 * crowds and writes positions and rotations back to the transforms. An agent is tied to a crowd by
 * its instance id, crowd index and filter slot, which are cleared together. Filter slots are
 * shared and counted per instance, so whoever takes one must give it back.
 */
#include "engine/nav/NavWorld.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/FakeNavigation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"

namespace eng {
namespace {

// g_context watches a token held by the engine hooks that Get() adds. Once those hooks are gone
// the world counts as dead, even while g_world still points to it.
std::unique_ptr<NavWorld> g_world;
std::weak_ptr<int> g_context;
// Instance ids never repeat, so a handle from an earlier context stays invalid.
uint32_t g_nextInstanceId = 1;

constexpr int kMaxAgents = 256;
constexpr int kMaxPath = 512;
// Half extents of the box searched around path ends and move targets; the middle value, 4, is also
// the usual radius for placing agents.
constexpr float kQueryExtents[3] = {2.f, 4.f, 2.f};
// Below this an agent counts as at its destination and is placed exactly on it.
constexpr float kArriveEpsilon = 0.05f;

int CeilPow2Bits(int v) {
    int bits = 0;
    while ((1 << bits) < v)
        ++bits;
    return bits;
}

Vector3 V(const float* p) {
    return Vector3{p[0], p[1], p[2]};
}

float YawRadians(const Transform* t) {
    Vector3 f = t->forward();
    return std::atan2(f.x, f.z);
}

void LogNoFilter(const NavMeshAgent* a, const char* what) {
    Log::Error("navigation: more than " + std::to_string(DT_CROWD_MAX_QUERY_FILTER_TYPE) +
                   " different area masks and costs among the agents on one mesh; " + what,
               a);
}

float StraightLength(const float* pts, int n) {
    float d = 0;
    for (int i = 1; i < n; ++i)
        d += dtVdist(&pts[(i - 1) * 3], &pts[i * 3]);
    return d;
}

}  // namespace

// The crowd and query refer to the mesh, so it goes last. Detour's free functions accept null,
// which lets Add() drop a half-built instance by returning.
NavWorld::Instance::~Instance() {
    dtFreeCrowd(crowd);
    dtFreeNavMeshQuery(query);
    dtFreeTileCache(cache);
    dtFreeNavMesh(mesh);
}

NavWorld& NavWorld::Get() {
    if (!g_world || g_context.expired()) {
        g_world.reset();
        g_world = std::make_unique<NavWorld>();
        auto token = std::make_shared<int>(0);
        g_context = token;
        Engine::Instance().AddHook(Phase::LateSystems, 0, [token] {
            if (g_world) g_world->Update(Time::deltaTime());
        });
        // A scene's navigation data must not outlive it: each reload would add another mesh,
        // and every stale crowd would still be updated each frame.
        Engine::Instance().AddHook(Phase::SceneUnloading, 0, [token] {
            if (g_world) g_world->RemoveSceneOwned();
        });
    }
    return *g_world;
}

// Unlike Get(), creates nothing, which suits teardown: an object destroyed after the world has
// gone just finds null.
NavWorld* NavWorld::Existing() {
    return (g_world && !g_context.expired()) ? g_world.get() : nullptr;
}

NavWorld::NavWorld() {
    _areaCosts.fill(1.f);
}

// Agents and obstacles may outlive the world, so their links are cleared; a stale crowd index must
// not be used on a later instance.
NavWorld::~NavWorld() {
    for (NavMeshAgent* a : _agents) {
        a->_crowdIndex = -1;
        a->_filterSlot = -1;
        a->_instance = 0;
    }
    for (NavMeshObstacle* o : _obstacles)
        o->_placed.clear();
}

// One cached filter serves this call, so the returned reference changes content at the next call
// with another mask. Area n is stored as n + 1 with flag bit n (see NavMeshProcess): area 3 has
// Recast area 4 and flag 8, which matches mask bit 3.
const dtQueryFilter& NavWorld::Filter(int areaMask) {
    if (!_filterValid || _filterMask != areaMask) {
        _filter.setIncludeFlags((unsigned short)(areaMask & 0xFFFF));
        _filter.setExcludeFlags(0);
        for (int a = 0; a < 32 && a + 1 < DT_MAX_AREAS; ++a)
            _filter.setAreaCost(a + 1, _areaCosts[size_t(a)]);
        _filterMask = areaMask;
        _filterValid = true;
    }
    return _filter;
}

// A placed agent plans with its crowd slot, which includes its own area costs; an unplaced one
// falls back to its mask and the mesh-wide costs.
const dtQueryFilter& NavWorld::Filter(const NavMeshAgent* a) {
    if (Instance* inst = Find(a->_instance); inst && a->_crowdIndex >= 0 && a->_filterSlot >= 0)
        return *inst->crowd->getFilter(a->_filterSlot);
    return Filter(a->areaMask());
}

void NavWorld::SetAreaCost(int area, float cost) {
    _areaCosts[size_t(area)] = cost;
    _filterValid = false;
    // Slots keep the agents' own costs, so a mesh-wide change rewrites them in place.
    for (auto& inst : _instances) {
        for (int i = 0; i < DT_CROWD_MAX_QUERY_FILTER_TYPE; ++i) {
            if (inst->filters[size_t(i)].users > 0) ConfigureFilter(*inst, i);
        }
    }
    for (NavMeshAgent* a : _agents) {
        if (a->_crowdIndex >= 0 && a->_hasPath && !a->_arrived && !a->_isStopped) RequestTarget(a);
    }
}

void NavWorld::ConfigureFilter(Instance& inst, int slot) {
    const auto& s = inst.filters[size_t(slot)];
    dtQueryFilter* f = inst.crowd->getEditableFilter(slot);
    f->setIncludeFlags((unsigned short)(s.mask & 0xFFFF));
    f->setExcludeFlags(0);
    for (int a = 0; a < 32 && a + 1 < DT_MAX_AREAS; ++a) {
        const float own = s.costs[size_t(a)];
        f->setAreaCost(a + 1, own > 0.f ? own : _areaCosts[size_t(a)]);
    }
}

// Finds a slot in the crowd's small fixed set for the agent's mask and costs: one that already
// matches, else its current slot if nobody shares it, else a free one. Pass -1 as current for an
// agent that holds none. A result of -1 changes nothing, so the old slot and its count stay valid.
int NavWorld::AcquireFilter(Instance& inst, const NavMeshAgent* a, int current) {
    auto same = [a](const Instance::FilterSlot& s) {
        return s.mask == a->_areaMask && s.costs == a->_areaCosts;
    };
    // Moves one user from current to slot: going from slot 2 with 3 users to slot 5 with 1, both
    // end at 2. Staying put leaves the counts alone.
    auto take = [&](int slot) {
        if (current >= 0 && current != slot) --inst.filters[size_t(current)].users;
        if (current != slot) ++inst.filters[size_t(slot)].users;
        return slot;
    };
    for (int i = 0; i < DT_CROWD_MAX_QUERY_FILTER_TYPE; ++i) {
        if (inst.filters[size_t(i)].users > 0 && same(inst.filters[size_t(i)])) return take(i);
    }
    int slot = -1;
    if (current >= 0 && inst.filters[size_t(current)].users == 1) {
        slot = current;  // sole user: change it in place
    } else {
        for (int i = 0; i < DT_CROWD_MAX_QUERY_FILTER_TYPE && slot < 0; ++i) {
            if (inst.filters[size_t(i)].users == 0) slot = i;
        }
    }
    if (slot < 0) return -1;
    inst.filters[size_t(slot)].mask = a->_areaMask;
    inst.filters[size_t(slot)].costs = a->_areaCosts;
    ConfigureFilter(inst, slot);
    return take(slot);
}

bool NavWorld::Refilter(NavMeshAgent* a) {
    Instance* inst = Find(a->_instance);
    if (!inst || a->_crowdIndex < 0) return true;
    const int slot = AcquireFilter(*inst, a, a->_filterSlot);
    if (slot < 0) {
        LogNoFilter(a, "area mask or cost change refused");
        return false;
    }
    const bool changed = slot != a->_filterSlot;
    a->_filterSlot = slot;
    // A slot rewritten in place needs no push, as the crowd agent already refers to it by number.
    if (changed) PushParams(a);
    // The corridor was planned with the old filter.
    if (a->_hasPath && !a->_arrived && !a->_isStopped) RequestTarget(a);
    return true;
}

// Returns 0 on failure, and the unique_ptr then frees what was built. The order follows the
// dependencies: cache and mesh first, then layers, mesh tiles, query and crowd, and last the holes
// of obstacles already registered.
uint32_t NavWorld::Add(const std::shared_ptr<const NavMeshData>& data, Vector3 offset) {
    if (!data || data->_layers.empty()) return 0;
    auto inst = std::make_unique<Instance>();
    inst->data = data;
    inst->offset = offset;
    const NavMeshData& d = *data;
    const Vector3 orig = d._bmin + offset;

    dtTileCacheParams tcp{};
    std::memcpy(tcp.orig, &orig.x, sizeof(tcp.orig));
    tcp.cs = d._cs;
    tcp.ch = d._ch;
    tcp.width = d._settings.tileSize;
    tcp.height = d._settings.tileSize;
    // These are world units, unlike the voxel counts that the bake keeps in _walkableHeight and
    // its siblings.
    tcp.walkableHeight = d._settings.agentHeight;
    tcp.walkableRadius = d._settings.agentRadius;
    tcp.walkableClimb = d._settings.agentClimb;
    tcp.maxSimplificationError = 1.3f;
    const int maxTiles = d._tilesX * d._tilesZ * std::max(1, d._maxLayersPerTile);
    tcp.maxTiles = maxTiles;
    tcp.maxObstacles = 2048;

    dtNavMeshParams nmp{};
    std::memcpy(nmp.orig, &orig.x, sizeof(nmp.orig));
    nmp.tileWidth = d._settings.tileSize * d._cs;
    nmp.tileHeight = d._settings.tileSize * d._cs;
    // Tile and polygon indices share 22 bits of a 32-bit reference, leaving 10 for Detour's salt.
    // 24 tiles need 5 bits, so maxTiles is 32 and maxPolys is 1 << 17; the cap at 14 still leaves
    // 256 polygons per tile.
    const int tileBits = std::min(CeilPow2Bits(maxTiles), 14);
    nmp.maxTiles = 1 << tileBits;
    nmp.maxPolys = 1 << (22 - tileBits);

    inst->cache = dtAllocTileCache();
    inst->mesh = dtAllocNavMesh();
    inst->query = dtAllocNavMeshQuery();
    inst->crowd = dtAllocCrowd();
    if (!inst->cache || !inst->mesh || !inst->query || !inst->crowd) return 0;
    if (dtStatusFailed(inst->cache->init(&tcp, &_alloc, &_compressor, &_process))) return 0;
    if (dtStatusFailed(inst->mesh->init(&nmp))) return 0;
    for (const auto& layer : d._layers) {
        // The cache takes ownership and frees with Detour's allocator, so the layer is copied into
        // dtAlloc memory. The copy also keeps the shared data unchanged when the header is moved
        // below.
        auto* copy = static_cast<unsigned char*>(dtAlloc(int(layer.data.size()), DT_ALLOC_PERM));
        if (!copy) continue;
        std::memcpy(copy, layer.data.data(), layer.data.size());
        auto* header = reinterpret_cast<dtTileCacheLayerHeader*>(copy);
        for (int i = 0; i < 3; ++i) {
            // The baked bounds must move by the same offset as orig, or the polygons would stay at
            // the unshifted place.
            header->bmin[i] += (&offset.x)[i];
            header->bmax[i] += (&offset.x)[i];
        }
        if (dtStatusFailed(
                inst->cache->addTile(copy, int(layer.data.size()), DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            dtFree(copy);
        }
    }
    for (int tz = 0; tz < d._tilesZ; ++tz) {
        for (int tx = 0; tx < d._tilesX; ++tx)
            inst->cache->buildNavMeshTilesAt(tx, tz, inst->mesh);
    }
    if (dtStatusFailed(inst->query->init(inst->mesh, 4096))) return 0;
    if (!inst->crowd->init(kMaxAgents, std::max(2.f, d._settings.agentRadius * 4.f), inst->mesh)) return 0;
    // Avoidance quality presets 0..3 as the library's own samples set them.
    dtObstacleAvoidanceParams p = *inst->crowd->getObstacleAvoidanceParams(0);
    // Preset 0 is the one changed here, and the one ParamsOf() selects for the agents.
    p.velBias = 0.5f;
    p.adaptiveDivs = 5;
    p.adaptiveRings = 2;
    p.adaptiveDepth = 1;
    inst->crowd->setObstacleAvoidanceParams(0, &p);

    inst->id = g_nextInstanceId++;
    const Scene* scene = SceneManager::GetActiveScene();
    inst->sceneOwned = scene && !scene->isPersistent();
    uint32_t id = inst->id;
    Instance& ref = *inst;
    _instances.push_back(std::move(inst));
    for (NavMeshObstacle* o : _obstacles)
        Carve(o, ref);
    FlushObstacles();
    return id;
}

NavWorld::Instance* NavWorld::Find(uint32_t id) {
    if (id == 0) return nullptr;
    for (auto& i : _instances) {
        if (i->id == id) return i.get();
    }
    return nullptr;
}

// Agents are unlinked without removeAgent(), as the crowd is about to go with the instance. They
// stay registered, so Update() tries to place them on what remains.
bool NavWorld::Remove(uint32_t id) {
    auto it = std::find_if(_instances.begin(), _instances.end(), [id](const auto& i) { return i->id == id; });
    if (it == _instances.end()) return false;
    for (NavMeshAgent* a : _agents) {
        if (a->_instance == id) {
            a->_crowdIndex = -1;
            a->_filterSlot = -1;
            a->_instance = 0;
            a->_hasPath = false;
        }
    }
    for (NavMeshObstacle* o : _obstacles) {
        std::erase_if(o->_placed, [id](const auto& p) { return p.instance == id; });
    }
    _instances.erase(it);
    return true;
}

void NavWorld::RemoveAll() {
    while (!_instances.empty())
        Remove(_instances.front()->id);
}

void NavWorld::RemoveSceneOwned() {
    // Ids are collected first because Remove() erases from _instances and would upset the loop.
    std::vector<uint32_t> owned;
    for (const auto& i : _instances)
        if (i->sceneOwned) owned.push_back(i->id);
    for (uint32_t id : owned)
        Remove(id);
}

// Finds the closest point among the instances within r. The search is a box, so its corners reach
// past r, and the true distance is checked after: with r = 1, a point 0.9 off in both x and z is
// 1.27 away and rejected. Outputs are written on a hit and untouched otherwise.
bool NavWorld::Sample(Vector3 p, float r, int areaMask, Instance** outInst, dtPolyRef* outRef, Vector3* out,
                      int* area) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z) || !(r >= 0.f)) return false;
    const dtQueryFilter& filter = Filter(areaMask);
    const float ext[3] = {r, r, r};
    float best = r;
    bool found = false;
    for (auto& inst : _instances) {
        dtPolyRef ref = 0;
        float nearest[3];
        if (dtStatusFailed(inst->query->findNearestPoly(&p.x, ext, &filter, &ref, nearest)) || !ref) continue;
        float d = Math::Distance(p, V(nearest));
        if (d > best) continue;
        best = d;
        found = true;
        if (outInst) *outInst = inst.get();
        if (outRef) *outRef = ref;
        if (out) *out = V(nearest);
        if (area) {
            unsigned char a = 0;
            inst->mesh->getPolyArea(ref, &a);
            *area = a > 0 ? a - 1 : 0;
        }
    }
    return found;
}

// Snaps both ends to the mesh, searches a polygon corridor and pulls it straight into corners.
// Returns true for a partial path as well, so callers must read status(); on false the path is
// empty and PathInvalid.
bool NavWorld::CalculatePath(Instance& inst, Vector3 from, Vector3 to, const dtQueryFilter& filter,
                             NavMeshPath& path) {
    path.ClearCorners();
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    inst.query->findNearestPoly(&from.x, kQueryExtents, &filter, &startRef, start);
    inst.query->findNearestPoly(&to.x, kQueryExtents, &filter, &endRef, end);
    if (!startRef || !endRef) return false;
    dtPolyRef polys[kMaxPath];
    int npolys = 0;
    ++_pathSearches;
    dtStatus st = inst.query->findPath(startRef, endRef, start, end, &filter, polys, &npolys, kMaxPath);
    if (dtStatusFailed(st) || npolys == 0) return false;
    float target[3];
    dtVcopy(target, end);
    // A goal that cannot be reached, or a corridor longer than kMaxPath, ends on another polygon;
    // the path then aims for the point of that polygon closest to the goal.
    const bool partial = polys[npolys - 1] != endRef;
    if (partial) inst.query->closestPointOnPoly(polys[npolys - 1], end, target, nullptr);
    float straight[kMaxPath * 3];
    int ncorners = 0;
    st = inst.query->findStraightPath(start, target, polys, npolys, straight, nullptr, nullptr, &ncorners,
                                      kMaxPath);
    if (dtStatusFailed(st) || ncorners == 0) return false;
    for (int i = 0; i < ncorners; ++i)
        path._corners.push_back(V(&straight[i * 3]));
    path._status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

bool NavWorld::CalculatePath(Vector3 from, Vector3 to, int areaMask, NavMeshPath& path) {
    path.ClearCorners();
    if (_instances.size() == 1) return CalculatePath(*_instances.front(), from, to, Filter(areaMask), path);
    // The start picks the mesh, and the goal is looked up on the same one, so a path does not
    // cross from one instance to another.
    Instance* inst = nullptr;
    if (!Sample(from, kQueryExtents[1], areaMask, &inst, nullptr, nullptr, nullptr)) return false;
    return CalculatePath(*inst, from, to, Filter(areaMask), path);
}

void NavWorld::Register(NavMeshAgent* a) {
    if (std::find(_agents.begin(), _agents.end(), a) == _agents.end()) _agents.push_back(a);
    if (fake.enabled) {
        a->_fakePosition = a->transform()->position();
        return;
    }
    Place(a, a->transform()->position(), kQueryExtents[1]);
}

void NavWorld::Unregister(NavMeshAgent* a) {
    Unplace(a);
    std::erase(_agents, a);
}

// How an agent steers among the others. Detour's separation pushes away from every neighbour
// within the query range (12 radii), so an agent walking up to a queue point would be held off it
// by the people already queueing; and its velocity sampling stops an agent short of a point near a
// wall. So close to its destination an agent only steers around the others, and on the last few
// radii it walks straight in (overlaps are still resolved).
static unsigned char SteeringFlags(const NavMeshAgent* a, Vector3 position) {
    unsigned char flags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // -1 stands for no path and keeps both behaviours. With radius 0.5, separation stops within 6
    // units of the destination and avoidance within 2, measured on the ground plane.
    float left = -1.f;
    if (a->hasPath()) {
        const Vector3 to = a->destination() - position;
        left = std::sqrt(to.x * to.x + to.z * to.z);
    }
    if (left < 0.f || left > a->radius() * 4.f) flags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    if (left < 0.f || left > a->radius() * 12.f) flags |= DT_CROWD_SEPARATION;
    return flags;
}

// Separation weight grows with avoidancePriority: 0 gives 0.5, 99 gives 3.5. A stopped agent keeps
// its place in the crowd at maximum speed 0.
static dtCrowdAgentParams ParamsOf(const NavMeshAgent* a, int filterSlot, Vector3 position) {
    dtCrowdAgentParams p{};
    p.radius = a->radius();
    p.height = a->height();
    p.maxAcceleration = a->acceleration();
    p.maxSpeed = a->isStopped() ? 0.f : a->speed();
    p.collisionQueryRange = a->radius() * 12.f;
    p.pathOptimizationRange = a->radius() * 30.f;
    p.updateFlags = SteeringFlags(a, position);
    p.obstacleAvoidanceType = 0;
    // Detour has no priorities: the less important an agent, the harder it keeps away.
    p.separationWeight = 0.5f + 3.f * float(a->avoidancePriority()) / 99.f;
    p.queryFilterType = (unsigned char)std::max(0, filterSlot);
    return p;
}

bool NavWorld::Place(NavMeshAgent* a, Vector3 near, float radius) {
    // Leaving the old crowd first keeps an agent out of two crowds and returns its filter slot,
    // which is why -1 is passed below.
    Unplace(a);
    Instance* inst = nullptr;
    Vector3 pos;
    if (!Sample(near, radius, a->areaMask(), &inst, nullptr, &pos, nullptr)) return false;
    const int slot = AcquireFilter(*inst, a, -1);
    if (slot < 0) {
        // Placing is retried every frame; say so once.
        if (!a->_filterRefused) LogNoFilter(a, "agent not placed");
        a->_filterRefused = true;
        return false;
    }
    a->_filterRefused = false;
    a->_filterSlot = slot;
    dtCrowdAgentParams p = ParamsOf(a, a->_filterSlot, pos);
    int idx = inst->crowd->addAgent(&pos.x, &p);
    if (idx < 0) {
        // The crowd took no agent, so the slot taken above goes back, or its count would stay too
        // high and the slot could not be reused.
        --inst->filters[size_t(slot)].users;
        a->_filterSlot = -1;
        return false;
    }
    a->_instance = inst->id;
    a->_crowdIndex = idx;
    if (a->updatePosition()) a->transform()->SetPosition(pos);
    return true;
}

void NavWorld::Unplace(NavMeshAgent* a) {
    if (Instance* inst = Find(a->_instance); inst && a->_crowdIndex >= 0) {
        inst->crowd->removeAgent(a->_crowdIndex);
        if (a->_filterSlot >= 0) --inst->filters[size_t(a->_filterSlot)].users;
    }
    a->_crowdIndex = -1;
    a->_filterSlot = -1;
    a->_instance = 0;
}

void NavWorld::PushParams(NavMeshAgent* a) {
    Instance* inst = Find(a->_instance);
    if (!inst || a->_crowdIndex < 0) return;
    const dtCrowdAgent* ag = inst->crowd->getAgent(a->_crowdIndex);
    dtCrowdAgentParams p = ParamsOf(a, a->_filterSlot, ag ? V(ag->npos) : a->transform()->position());
    inst->crowd->updateAgentParameters(a->_crowdIndex, &p);
}

const dtCrowdAgent* NavWorld::CrowdAgent(const NavMeshAgent* a) {
    Instance* inst = Find(a->_instance);
    if (!inst || a->_crowdIndex < 0) return nullptr;
    return inst->crowd->getAgent(a->_crowdIndex);
}

// Snaps the destination to the mesh with the agent's own filter and hands it to the crowd, which
// plans during its later updates. False means not placed, nothing near the destination, or a
// refused request.
bool NavWorld::RequestTarget(NavMeshAgent* a) {
    Instance* inst = Find(a->_instance);
    if (!inst || a->_crowdIndex < 0) return false;
    dtPolyRef ref = 0;
    float nearest[3];
    inst->query->findNearestPoly(&a->_destination.x, kQueryExtents, &Filter(a), &ref, nearest);
    if (!ref) return false;
    return inst->crowd->requestMoveTarget(a->_crowdIndex, ref, nearest);
}

// Distance left along the path. Once the look-ahead corners alone exceed limit, their length is
// returned as it is, since a caller that compares with limit needs no more; a huge limit asks for
// the full distance.
float NavWorld::RemainingEstimate(const NavMeshAgent* a, float limit) {
    const dtCrowdAgent* ag = CrowdAgent(a);
    if (!ag) return 0.f;
    const Vector3 pos = V(ag->npos);
    if (a->_arrived) {
        const float d = Math::Distance(pos, a->_destination);
        return d < 1e-4f ? 0.f : d;
    }
    if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->ncorners > 0) {
        // The crowd's own look-ahead corners: exact when they reach the end.
        const float d = dtVdist(ag->npos, ag->cornerVerts) + StraightLength(ag->cornerVerts, ag->ncorners);
        if ((ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END) || d > limit) return d;
        float tail = TailAfterCorners(a, ag);
        // The kept path may stem from an older corridor, so it is rebuilt once and searched again.
        if (tail < 0.f && RebuildStraightPath(a, ag)) tail = TailAfterCorners(a, ag);
        if (tail >= 0.f) return d + tail;
    }
    // Planning still under way (or the corners lost): along the kept path from the next corner.
    const auto& sp = a->_straight;
    if (sp.corners.size() < 2) return Math::Distance(pos, a->_destination);
    const size_t k = std::min(sp.next, sp.corners.size() - 1);
    return Math::Distance(pos, sp.corners[k]) + sp.tail[k];
}

float NavWorld::TailAfterCorners(const NavMeshAgent* a, const dtCrowdAgent* ag) {
    auto& sp = a->_straight;
    const Vector3 last = V(&ag->cornerVerts[(ag->ncorners - 1) * 3]);
    // Corners are mesh vertices, so the kept path holds the very same points.
    for (size_t i = std::max<size_t>(sp.next, 1); i < sp.corners.size(); ++i) {
        if (Math::SqrMagnitude(sp.corners[i] - last) < 1e-6f) {
            // The crowd's first corner is the next one ahead.
            const size_t back = size_t(ag->ncorners - 1);
            // Steps back to the crowd's first corner: a match at i = 5 with 3 look-ahead corners
            // gives next = 3. The lower bound 1 skips the start point.
            sp.next = i > back ? i - back : 1;
            return sp.tail[i];
        }
    }
    return -1.f;
}

bool NavWorld::RebuildStraightPath(const NavMeshAgent* a, const dtCrowdAgent* ag) {
    Instance* inst = Find(a->_instance);
    const dtPathCorridor& c = ag->corridor;
    const int n = c.getPathCount();
    // A corridor still being planned does not reach the target yet.
    if (!inst || n == 0 || c.getLastPoly() != ag->targetRef) return false;
    // Fingerprint of the corridor by its end polygons and length. An equal key is taken to mean
    // that this corridor was already pulled straight, so doing it again would gain nothing.
    const uint64_t key = (uint64_t(c.getFirstPoly()) * 0x9E3779B97F4A7C15ull) ^
                         (uint64_t(c.getLastPoly()) << 1) ^ (uint64_t(n) << 48);
    auto& sp = a->_straight;
    if (key == sp.corridorKey) return false;
    float straight[kMaxPath * 3];
    int ncorners = 0;
    if (dtStatusFailed(inst->query->findStraightPath(c.getPos(), c.getTarget(), c.getPath(), n, straight,
                                                     nullptr, nullptr, &ncorners, kMaxPath)) ||
        ncorners == 0) {
        return false;
    }
    std::vector<Vector3> corners;
    corners.reserve(size_t(ncorners));
    for (int i = 0; i < ncorners; ++i)
        corners.push_back(V(&straight[i * 3]));
    sp.Assign(corners);
    sp.corridorKey = key;
    return true;
}

void NavWorld::Register(NavMeshObstacle* o) {
    if (std::find(_obstacles.begin(), _obstacles.end(), o) == _obstacles.end()) _obstacles.push_back(o);
    Carve(o);
}

void NavWorld::Unregister(NavMeshObstacle* o) {
    Uncarve(o);
    std::erase(_obstacles, o);
}

void NavWorld::Carve(NavMeshObstacle* o) {
    // Removing the old hole first keeps an obstacle from being placed twice; with carving off this
    // removal is all that happens.
    Uncarve(o);
    for (auto& inst : _instances)
        Carve(o, *inst);
}

void NavWorld::Carve(NavMeshObstacle* o, Instance& inst) {
    if (!o->_carving) return;
    const Transform* t = o->transform();
    Vector3 c = t->TransformPoint(o->_center);
    // abs() copes with mirrored scales. A unit cube for an agent of radius 0.5 ends up with half.x
    // = 0.5 + 0.5 = 1.
    Vector3 half = glm::abs(o->_size * t->lossyScale()) * 0.5f;
    const auto& s = inst.data->settings();
    // Layers are eroded by the agent radius at bake time but obstacles are not: widen them.
    half.x += s.agentRadius;
    half.z += s.agentRadius;
    half.y += s.agentClimb;
    float yaw = YawRadians(t);
    dtObstacleRef ref = 0;
    dtStatus st = inst.cache->addBoxObstacle(&c.x, &half.x, yaw, &ref);
    // The cache's request queue is fixed in size. When it is full, one update lets it work on the
    // backlog before a single retry.
    if (dtStatusDetail(st, DT_BUFFER_TOO_SMALL)) {
        bool upToDate = false;
        inst.cache->update(0, inst.mesh, &upToDate);
        st = inst.cache->addBoxObstacle(&c.x, &half.x, yaw, &ref);
    }
    if (dtStatusSucceed(st)) o->_placed.push_back({inst.id, ref});
    o->_placedPosition = t->position();
    o->_placedYaw = yaw;
}

void NavWorld::Uncarve(NavMeshObstacle* o) {
    for (const auto& p : o->_placed) {
        if (Instance* inst = Find(p.instance)) {
            dtStatus st = inst->cache->removeObstacle(p.ref);
            if (dtStatusDetail(st, DT_BUFFER_TOO_SMALL)) {
                bool upToDate = false;
                inst->cache->update(0, inst->mesh, &upToDate);
                inst->cache->removeObstacle(p.ref);
            }
        }
    }
    o->_placed.clear();
}

void NavWorld::FlushObstacles() {
    for (auto& inst : _instances) {
        bool upToDate = false;
        // One update() rebuilds at most one tile, hence the loop; the bound of 1024 cuts off a
        // long backlog, which goes on at the next call.
        for (int i = 0; i < 1024 && !upToDate; ++i) {
            if (dtStatusFailed(inst->cache->update(0, inst->mesh, &upToDate))) break;
        }
    }
}

void NavWorld::Update(float dt) {
    for (NavMeshObstacle* o : _obstacles) {
        if (!o->_carving) continue;
        const Transform* t = o->transform();
        // The yaw difference is taken in degrees around the circle, so 359 and 1 are 2 apart; more
        // than 1 re-cuts the hole.
        float yawDelta =
            std::fabs(Math::DeltaAngle(o->_placedYaw * Math::Rad2Deg, YawRadians(t) * Math::Rad2Deg));
        if (Math::Distance(t->position(), o->_placedPosition) > o->_moveThreshold || yawDelta > 1.f) Carve(o);
    }
    // Done before agents are placed and moved, so they see the current holes.
    FlushObstacles();
    if (fake.enabled) {
        FakeNavigation::Step(_agents, dt);
        return;
    }
    for (NavMeshAgent* a : _agents) {
        if (a->_crowdIndex < 0) Place(a, a->transform()->position(), kQueryExtents[1]);
    }
    // Carving and placing have been done by now, so a dt of 0 holds back just the movement.
    if (dt <= 0.f) return;
    for (NavMeshAgent* a : _agents) {
        const dtCrowdAgent* ag = CrowdAgent(a);
        if (!ag) continue;
        // The flags depend on the distance to the destination, so they are checked before the
        // step, but pushed just when they change.
        if (ag->params.updateFlags != SteeringFlags(a, V(ag->npos))) PushParams(a);
    }
    for (auto& inst : _instances)
        inst->crowd->update(dt, nullptr);

    std::vector<NavMeshAgent*> agents = _agents;  // arrival may re-place agents
    for (NavMeshAgent* a : agents) {
        const dtCrowdAgent* ag = CrowdAgent(a);
        if (!ag) continue;
        Transform* t = a->transform();
        // Copied out, because Place() below removes the crowd agent that ag points to.
        Vector3 pos = V(ag->npos);
        Vector3 vel = V(ag->vel);
        if (a->_hasPath && !a->_arrived) {
            a->_remainingFrame = -1;
            float left = RemainingEstimate(a, std::max(a->_stoppingDistance, kArriveEpsilon));
            if (left <= std::max(a->_stoppingDistance, kArriveEpsilon)) {
                a->_arrived = true;
                Instance* inst = Find(a->_instance);
                // Target and velocities are cleared together, or the crowd would carry the agent
                // on past its stopping point.
                inst->crowd->resetMoveTarget(a->_crowdIndex);
                auto* edit = inst->crowd->getEditableAgent(a->_crowdIndex);
                dtVset(edit->vel, 0, 0, 0);
                dtVset(edit->dvel, 0, 0, 0);
                dtVset(edit->nvel, 0, 0, 0);
                vel = Vector3{0};
                if (a->_stoppingDistance < kArriveEpsilon) {
                    // Close enough: stand on the destination so the remaining distance reads 0.
                    Place(a, a->_destination, kArriveEpsilon * 2.f);
                    if (const dtCrowdAgent* moved = CrowdAgent(a)) pos = V(moved->npos);
                }
            }
        }
        if (a->_updatePosition) t->SetPosition(pos);
        // The limit 1e-4 below is a squared speed, so under 0.01 the agent keeps its heading
        // instead of turning with tiny movements.
        Vector3 flat{vel.x, 0, vel.z};
        if (a->_updateRotation && Math::SqrMagnitude(flat) > 1e-4f) {
            Quaternion want = Math::LookRotation(flat);
            t->SetRotation(Math::RotateTowards(t->rotation(), want, a->_angularSpeed * dt));
        }
    }
}

}  // namespace eng
