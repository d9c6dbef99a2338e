/*
 * Passes the static navigation calls on to the context's NavWorld; while the fake is enabled,
 * sampling and path finding go to FakeNavigation instead. Placed data is known by id alone, so a
 * handle has to be looked up again at each use. Calls that only ask or remove accept that there is
 * no world and then fail or do nothing.
 */
#include "engine/nav/NavMesh.h"

#include "engine/nav/FakeNavigation.h"
#include "engine/nav/NavWorld.h"

namespace eng {

float NavMeshPath::length() const {
    float d = 0;
    // Starts at the second corner, so a path with no corner or one has length 0.
    for (size_t i = 1; i < _corners.size(); ++i)
        d += Math::Distance(_corners[i - 1], _corners[i]);
    return d;
}

bool NavMeshDataInstance::valid() const {
    NavWorld* w = NavWorld::Existing();
    return w && w->Find(id) != nullptr;
}

void NavMeshDataInstance::Remove() {
    NavMesh::RemoveNavMeshData(*this);
}

NavMeshDataInstance NavMesh::AddNavMeshData(const std::shared_ptr<const NavMeshData>& data, Vector3 position) {
    return NavMeshDataInstance{NavWorld::Get().Add(data, position)};
}

void NavMesh::RemoveNavMeshData(NavMeshDataInstance instance) {
    if (NavWorld* w = NavWorld::Existing()) w->Remove(instance.id);
}

void NavMesh::RemoveAllNavMeshData() {
    if (NavWorld* w = NavWorld::Existing()) w->RemoveAll();
}

bool NavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) {
    // Resets the result first, so a failure leaves no values from an earlier query.
    hit = NavMeshHit{};
    hit.position = source;
    if (FakeNavigation::enabled()) return FakeNavigation::Sample(source, hit, maxDistance);
    NavWorld* w = NavWorld::Existing();
    Vector3 p;
    int area = 0;
    if (!w || !w->Sample(source, maxDistance, areaMask, nullptr, nullptr, &p, &area)) return false;
    hit.position = p;
    hit.distance = Math::Distance(source, p);
    // Area 2 gives mask 4, the same form the area mask takes.
    hit.mask = 1 << area;
    hit.hit = true;
    return true;
}

bool NavMesh::CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) {
    // Cleared before either branch, so a failed query does not show the corners of an older path.
    path.ClearCorners();
    if (FakeNavigation::enabled()) return FakeNavigation::CalculatePath(source, target, path);
    NavWorld* w = NavWorld::Existing();
    // Only a complete path counts; a partial one keeps its corners and status for callers that look.
    return w && w->CalculatePath(source, target, areaMask, path) &&
           path.status() == NavMeshPathStatus::PathComplete;
}

void NavMesh::SetAreaCost(int area, float cost) {
    // The negated test refuses NaN as well as costs below 1.
    if (area < 0 || area >= 32 || !(cost >= 1.f)) return;
    NavWorld::Get().SetAreaCost(area, cost);
}

float NavMesh::GetAreaCost(int area) {
    // 0 marks a bad index; SetAreaCost accepts no such cost.
    if (area < 0 || area >= 32) return 0.f;
    return NavWorld::Get().AreaCost(area);
}

void NavMesh::UpdateObstacles() {
    if (NavWorld* w = NavWorld::Existing()) w->FlushObstacles();
}

}  // namespace eng
