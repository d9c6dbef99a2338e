/*
 * Keeps a floor route drawn between two transforms while either may move. SetLine stores both ends
 * and computes the first route; Update recomputes it when an end has moved far enough and scrolls
 * the line's texture. Both go through _ComputeRoute, which replaces the drawn points only after
 * every lookup has succeeded. CleanupObjectPool drops the ends, which stops the recomputing.
 */
#include "game/director/tutorial/VQPfGuideLineToTarget.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/director/tutorial/VQPoolReturn.h"

namespace cafe {

void VQPfGuideLineToTarget::Awake() {
    if (eng::LineRenderer* line = _lineForeground.Get()) _matLine = line->sharedMaterial();
}

bool VQPfGuideLineToTarget::SetLine(eng::Transform* baseObject, eng::Transform* target, float radius) {
    if (!eng::IsAlive(baseObject) || !_lineForeground) return false;
    _baseObject = baseObject;
    _targetObject = target;
    if (eng::Material* mat = _matLine.Get()) mat->SetTextureOffset(kTextureName, eng::Vector2{0});
    if (!_ComputeRoute(radius)) return false;
    // Kept only after a successful route, since Update reuses it for later recomputations.
    _radius = radius;
    return true;
}

bool VQPfGuideLineToTarget::_ComputeRoute(float radius) {
    eng::Transform* base = _baseObject.Get();
    eng::Transform* target = _targetObject.Get();
    eng::LineRenderer* line = _lineForeground.Get();
    if (!base || !target || !line) return false;
    const eng::Vector3 start = base->position();
    const eng::Vector3 targetPosition = target->position();
    // The route ends on the floor under the target, at the player's height.
    const eng::Vector3 end{targetPosition.x, start.y, targetPosition.z};
    eng::Vector3 reachable;
    // The target itself may stand off the walkable area, so the path runs to a reachable point
    // near it.
    if (!AfxGlobal::NavMesh_GetAgentDestination(end, radius, reachable)) return false;
    eng::NavMeshPath path;
    // A partial path stops short of the target, so only a complete one is drawn.
    if (!eng::NavMesh::CalculatePath(start, reachable, eng::NavMesh::AllAreas, path)) return false;
    if (path.corners().empty()) return false;
    std::vector<eng::Vector3> points = path.corners();
    for (eng::Vector3& p : points) p.y = _lineHeight;
    // Copied before the move below hands the local vector to the renderer.
    _points = points;
    line->SetPositions(std::move(points));
    // Updated only on success: after a failure the distance is still measured from the last drawn
    // route, so Update tries again on the next frame.
    _lastBasePosition = start;
    _lastTargetObject = targetPosition;
    return true;
}

void VQPfGuideLineToTarget::Update() {
    eng::Transform* base = _baseObject.Get();
    eng::Transform* target = _targetObject.Get();
    if (base && target) {
        const bool baseMoved = glm::distance(base->position(), _lastBasePosition) >= kFollowDistance;
        const bool targetMoved = glm::distance(target->position(), _lastTargetObject) >= kFollowDistance;
        // A failed recomputation leaves the last route drawn.
        if (baseMoved || targetMoved) _ComputeRoute(_radius);
    }
    if (eng::Material* mat = _matLine.Get()) {
        // From an offset of -0.9, a frame of 0.25 s adds -0.125 and gives -1.025, which fmod turns
        // into -0.025.
        eng::Vector2 offset = mat->GetTextureOffset(kTextureName);
        // Whole texture widths look the same, so the offset is kept within one.
        offset.x = std::fmod(offset.x + kFlowSpeed * eng::Time::deltaTime(), 1.f);
        mat->SetTextureOffset(kTextureName, offset);
    }
}

// The remembered positions and the radius are reset too, so the next use does not start from this
// route.
void VQPfGuideLineToTarget::CleanupObjectPool() {
    if (eng::LineRenderer* line = _lineForeground.Get()) line->SetPositionCount(0);
    _points.clear();
    _baseObject = nullptr;
    _targetObject = nullptr;
    _lastBasePosition = eng::Vector3{0};
    _lastTargetObject = eng::Vector3{0};
    _radius = kDefaultRadius;
}

void VQPfGuideLineToTarget::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    VQPoolReturn::ReturnOrDestroy(this);
}

}  // namespace cafe
