/*
 * Keeps an obstacle's hole in step with its state: enabling registers it with the NavWorld, and
 * changes to size, centre or carving re-cut or drop the hole only while it is active and enabled.
 */
#include "engine/nav/NavMeshObstacle.h"

#include <cmath>

#include "engine/nav/NavWorld.h"

namespace eng {

NavMeshObstacle::~NavMeshObstacle() {
    // Existing() rather than Get(), so destroying an obstacle does not create a world.
    if (NavWorld* w = NavWorld::Existing()) w->Unregister(this);
}

void NavMeshObstacle::OnEnable() { NavWorld::Get().Register(this); }

void NavMeshObstacle::OnDisable() {
    if (NavWorld* w = NavWorld::Existing()) w->Unregister(this);
}

void NavMeshObstacle::SetSize(Vector3 s) {
    if (!std::isfinite(s.x) || !std::isfinite(s.y) || !std::isfinite(s.z)) return;
    _size = glm::abs(s);
    if (isActiveAndEnabled()) NavWorld::Get().Carve(this);
}

void NavMeshObstacle::SetCenter(Vector3 c) {
    if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z)) return;
    _center = c;
    if (isActiveAndEnabled()) NavWorld::Get().Carve(this);
}

void NavMeshObstacle::SetCarving(bool v) {
    if (_carving == v) return;
    _carving = v;
    if (!isActiveAndEnabled()) return;
    if (v) {
        NavWorld::Get().Carve(this);
    } else {
        NavWorld::Get().Uncarve(this);
    }
}

}  // namespace eng
