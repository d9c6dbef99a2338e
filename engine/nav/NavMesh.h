#pragma once
// Navigation queries and the placed navigation data of the current engine context.
// Areas: 0 "Walkable", 1 "Not Walkable", 2 "Jump", up to 31; masks have one bit per area.
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshPath.h"

namespace eng {

struct NavMeshHit {
    Vector3 position{0};
    float distance = 0;
    int mask = 0;  // area bit of the polygon found
    bool hit = false;
};

// A placed copy of navigation data; 0 names nothing.
struct NavMeshDataInstance {
    uint32_t id = 0;
    bool valid() const;
    void Remove();
};

class NavMesh {
public:
    static constexpr int AllAreas = -1;
    static constexpr int kWalkable = 0;
    static constexpr int kNotWalkable = 1;

    // Places the data with its origin moved by `position` (rotation is not supported).
    static NavMeshDataInstance AddNavMeshData(const std::shared_ptr<const NavMeshData>& data,
                                              Vector3 position = Vector3{0});
    static void RemoveNavMeshData(NavMeshDataInstance instance);
    static void RemoveAllNavMeshData();

    // Nearest point within `maxDistance` (a sphere) of `source`. On failure `hit.position`
    // is the source and false is returned.
    static bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask = AllAreas);
    // Corners from the point on the mesh nearest `source` to the one nearest `target`.
    // True only for a complete path; a partial one (target not reachable) still fills the corners
    // up to the reachable point nearest the target, with status PathPartial.
    static bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path);

    static void SetAreaCost(int area, float cost);
    static float GetAreaCost(int area);

    // Applies pending obstacle changes to the mesh now (otherwise done each frame).
    static void UpdateObstacles();
};

}  // namespace eng
