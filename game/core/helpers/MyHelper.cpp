/*
 * Answers questions that need the main camera, the UI event system or a canvas, and adds some mesh
 * and transform helpers. Camera conversions go through GetCamera, which keeps a cached reference,
 * and fall back to a fixed value when there is no camera. The UI hit tests all end in the masked
 * RaycastAllGui, which refills one static result list, so a second hit test invalidates what the
 * first returned. ChangeMeshPivot builds on CalculateMeshBounds and rewrites mesh data in place.
 */
#include "game/core/helpers/MyHelper.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace cafe {

eng::Ref<eng::Camera> MyHelper::_camera;
std::vector<eng::RaycastResult> MyHelper::tempRaycastResults = [] {
    std::vector<eng::RaycastResult> v;
    v.reserve(10);
    return v;
}();
// Remembers which event system the pointer data was last set up for, so RaycastAllGui can tell
// when to start again with fresh data.
eng::Ref<eng::EventSystem> MyHelper::tempEventSystem;
std::unique_ptr<eng::PointerEventData> MyHelper::tempPointerEventData;

namespace {

// The range test comes first because shifting by a negative amount or by 32 and more is undefined.
// With kUILayerMask, which is 32, only layer 5 passes, since 1 << 5 is 32.
bool InMask(int layer, int mask) {
    return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0;
}

eng::Vector2 ScreenSize() {
    return {float(eng::Screen::width()), float(eng::Screen::height())};
}
}  // namespace

// --- Camera

eng::Camera* MyHelper::GetCamera() {
    // The cached camera wins for as long as the reference resolves, even if another camera has
    // become the main one. Otherwise the engine is asked again, and the answer can still be null,
    // so callers have to test it.
    if (eng::Camera* c = _camera.Get()) return c;
    _camera = eng::Camera::main();
    return _camera.Get();
}

// Makes the next GetCamera ask the engine again; call it when the main camera changes while the
// old one still exists.
void MyHelper::ResetCamera() {
    _camera = nullptr;
}

eng::Vector3 MyHelper::WorldToScreenPoint(eng::Vector3 worldPoint) {
    eng::Camera* cam = GetCamera();
    return cam ? cam->WorldToScreenPoint(worldPoint) : eng::Vector3{0};
}

eng::Vector3 MyHelper::GetWorldPositionFromCamera(eng::Vector2 posInScreen, float distanceFromCamera) {
    eng::Camera* cam = GetCamera();
    if (!cam) return eng::Vector3{0};
    // The third component is the depth in front of the camera at which the pixel is turned back
    // into a world point.
    return cam->ScreenToWorldPoint({posInScreen.x, posInScreen.y, distanceFromCamera});
}

eng::Vector3 MyHelper::GetSmallSuccessEffectPosition(eng::Vector3 pos) {
    eng::Camera* cam = GetCamera();
    if (!cam) return pos;
    // Builds the view ray through the pixel that shows pos. Stepping back along it brings the
    // point nearer to the camera while it still appears at the same place on screen.
    eng::Ray ray = cam->ScreenPointToRay(cam->WorldToScreenPoint(pos));
    return pos - ray.direction * 0.65f;
}

eng::Vector3 MyHelper::GetDirectionFromPositionByCamera(eng::Vector3 posInWorld, MyDirection direction) {
    eng::Camera* cam = GetCamera();
    if (!cam) return eng::Vector3{0};
    // For the four sideways cases the projected point is shifted by 100 pixels and unprojected at
    // its unchanged depth. A point at (400, 300, 8) becomes (300, 300, 8) for Left, and the
    // normalised difference in world space is the direction.
    eng::Vector3 s = cam->WorldToScreenPoint(posInWorld);
    switch (direction) {
        case MyDirection::Forward:
            // Forward and Backward follow the view ray through the point itself, not the camera's
            // central axis, so they vary across the screen.
            return cam->ScreenPointToRay(s).direction;
        case MyDirection::Backward:
            return -cam->ScreenPointToRay(s).direction;
        case MyDirection::Left:
            s.x -= 100.f;
            break;
        case MyDirection::Right:
            s.x += 100.f;
            break;
        case MyDirection::Top:
            s.y += 100.f;
            break;
        case MyDirection::Bottom:
            s.y -= 100.f;
            break;
    }
    eng::Vector3 d = cam->ScreenToWorldPoint(s) - posInWorld;
    float len = eng::Math::Magnitude(d);
    // A shift that leaves almost no world distance would divide by nearly zero, so it yields the
    // zero vector.
    return len > 0.00001f ? d / len : eng::Vector3{0};
}

// --- UI hit tests

const std::vector<eng::RaycastResult>& MyHelper::RaycastAllGui(eng::Vector2 screenPosition) {
    return RaycastAllGui(screenPosition, kUILayerMask);
}

const std::vector<eng::RaycastResult>& MyHelper::RaycastAllGui(eng::Vector2 screenPosition, int layerMask) {
    auto& results = tempRaycastResults;
    // Cleared before the event system is checked, so a missing event system gives an empty list
    // and not the hits of the previous call.
    results.clear();
    eng::EventSystem* es = eng::EventSystem::current();
    if (!es) return results;
    // The pointer data is reused between calls and reset only when the current event system
    // changes or on first use. Just the position is refreshed each time.
    if (tempEventSystem.Get() != es || !tempPointerEventData) {
        tempEventSystem = es;
        if (tempPointerEventData)
            *tempPointerEventData = eng::PointerEventData{};
        else
            tempPointerEventData = std::make_unique<eng::PointerEventData>();
    }
    tempPointerEventData->position = screenPosition;
    es->RaycastAll(*tempPointerEventData, results);
    // Walking from the back means an erase moves only entries already examined. The remaining hits
    // keep their order, which PointOverGuiRaycastObject and RaycastGui rely on when they take the
    // front one.
    for (size_t i = results.size(); i-- > 0;) {
        const eng::GameObject* go = results[i].gameObject.Get();
        if (!go || !InMask(go->layer(), layerMask)) results.erase(results.begin() + ptrdiff_t(i));
    }
    return results;
}

bool MyHelper::PointOverGui(eng::Vector2 screenPosition) {
    return !RaycastAllGui(screenPosition).empty();
}

bool MyHelper::PointOverGui(eng::Vector2 screenPosition, const eng::GameObject* targetGui) {
    // Without this test a null target would have to be compared with hits; a dead target simply
    // counts as not hit.
    if (!eng::IsAlive(targetGui)) return false;
    for (const auto& hit : RaycastAllGui(screenPosition))
        if (hit.gameObject.Get() == targetGui) return true;
    return false;
}

// Only the keys count: an object mapped to false is still a target.
bool MyHelper::PointOverGui(eng::Vector2 mousePosition,
                            const std::unordered_map<const eng::GameObject*, bool>* targetGui) {
    if (!targetGui || targetGui->empty()) return false;
    for (const auto& hit : RaycastAllGui(mousePosition))
        if (targetGui->count(hit.gameObject.Get())) return true;
    return false;
}

// True as soon as one hit lacks the tag, so a tagged object lying over or under an untagged one
// does not hide it. An empty tag excludes nothing.
bool MyHelper::PointOverGuiExclude(eng::Vector2 screenPosition, std::string_view ignoreTag) {
    if (ignoreTag.empty()) return PointOverGui(screenPosition);
    for (const auto& hit : RaycastAllGui(screenPosition))
        if (const eng::GameObject* go = hit.gameObject.Get(); go && !go->CompareTag(ignoreTag)) return true;
    return false;
}

// With no living object to exclude, this becomes the plain test for any UI hit.
bool MyHelper::PointOverGuiExclude(eng::Vector2 screenPosition, const eng::GameObject* exclude) {
    if (!eng::IsAlive(exclude)) return PointOverGui(screenPosition);
    for (const auto& hit : RaycastAllGui(screenPosition))
        if (hit.gameObject.Get() != exclude) return true;
    return false;
}

bool MyHelper::PointOverGuiExclude(eng::Vector2 screenPosition,
                                   const std::vector<const eng::GameObject*>* exclude) {
    if (!exclude || exclude->empty()) return PointOverGui(screenPosition);
    for (const auto& hit : RaycastAllGui(screenPosition)) {
        const eng::GameObject* go = hit.gameObject.Get();
        if (std::find(exclude->begin(), exclude->end(), go) == exclude->end()) return true;
    }
    return false;
}

eng::GameObject* MyHelper::PointOverGuiRaycastObject(eng::Vector2 screenPosition) {
    const auto& hits = RaycastAllGui(screenPosition);
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

// Copies the front hit out of the shared list, so the caller's result survives later hit tests. On
// a miss the output is reset, leaving no stale hit behind.
bool MyHelper::RaycastGui(eng::Vector2 screenPosition, eng::RaycastResult& raycastResult) {
    const auto& hits = RaycastAllGui(screenPosition);
    if (hits.empty()) {
        raycastResult = eng::RaycastResult{};
        return false;
    }
    raycastResult = hits.front();
    return true;
}

// --- Canvas and coordinate conversions

eng::Canvas* MyHelper::FindCanvasOf(const eng::RectTransform* rectTransform) {
    if (!eng::IsAlive(rectTransform)) return nullptr;
    return eng::Canvas::FindCanvasOf(rectTransform);
}

eng::Vector2 MyHelper::GetCanvasSize(const eng::Canvas* canvas) {
    if (!eng::IsAlive(canvas) || !canvas->rectTransform()) return eng::Vector2{0};
    return canvas->canvasSize();
}

// Scales pixels to canvas units by the ratio of canvas size to screen size. On a 1920x1080 screen
// with a 960x540 canvas, (480, 270) becomes (240, 135); z passes through unchanged.
eng::Vector3 MyHelper::ScreenToCVUIPoint(eng::Vector3 screenPoint, const eng::GameObject* guiObject) {
    if (!eng::IsAlive(guiObject)) return eng::Vector3{0};
    eng::Canvas* canvas = eng::Canvas::FindCanvasOf(guiObject->transform());
    if (!canvas) return eng::Vector3{0};
    eng::Vector2 size = GetCanvasSize(canvas);
    eng::Vector2 screen = ScreenSize();
    if (screen.x <= 0 || screen.y <= 0) return eng::Vector3{0};
    return {screenPoint.x * size.x / screen.x, screenPoint.y * size.y / screen.y, screenPoint.z};
}

eng::Vector3 MyHelper::CVUIToScreenPoint(eng::Vector3 p, const eng::RectTransform* rectTransform) {
    // Factors of 1 leave the point as it is when no canvas with a rect transform is found.
    float fx = 1.f, fy = 1.f;
    eng::Canvas* canvas = FindCanvasOf(rectTransform);
    if (canvas && canvas->rectTransform()) {
        eng::Vector2 size = canvas->canvasSize();
        eng::Vector2 scale = canvas->canvasScale();
        eng::Vector2 screen = ScreenSize();
        // The canvas extent after scaling. An 800x600 canvas at scale 2 covers 1600x1200, so on a
        // 1600x900 screen fx is 1 and fy is 0.75, and a y of 400 becomes 300.
        const float dx = size.x * scale.x, dy = size.y * scale.y;
        // A zero-sized canvas would divide by zero; keep the point as it is.
        if (dx != 0.f) fx = screen.x / dx;
        if (dy != 0.f) fy = screen.y / dy;
    }
    return {p.x * fx, p.y * fy, p.z};
}

eng::Vector3 MyHelper::CVUIToWorldPoint(const eng::RectTransform* uiElement,
                                        eng::Vector3 basePositionInWorld) {
    eng::Camera* cam = GetCamera();
    if (!eng::IsAlive(uiElement) || !cam) return eng::Vector3{0};
    eng::Vector3 corners[4];
    uiElement->GetWorldCorners(corners);
    // The midpoint of two opposite corners gives the middle of the element wherever its pivot
    // lies.
    eng::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    eng::Vector3 s = CVUIToScreenPoint(centre, uiElement);
    // Only the depth of the base position is used: the result lies behind the element on screen,
    // as far from the camera as that base position.
    float z = cam->WorldToScreenPoint(basePositionInWorld).z;
    return cam->ScreenToWorldPoint({s.x, s.y, z});
}

eng::Vector3 MyHelper::WorldToCVUIPoint(eng::Vector3 worldPoint, const eng::GameObject*) {
    return WorldToScreenPoint(worldPoint);
}

eng::Vector3 MyHelper::WorldToCanvasPoint(eng::Vector3 worldPoint,
                                          const eng::RectTransform* rectUnderCanvas) {
    eng::Camera* cam = GetCamera();
    if (!cam || !eng::IsAlive(rectUnderCanvas)) return eng::Vector3{0};
    // Viewport coordinates are fractions of the view, so (0.5, 0.25) on an 800x600 rect gives
    // (400, 150), counted from the viewport's zero corner and not from the rect's pivot.
    eng::Vector3 v = cam->WorldToViewportPoint(worldPoint);
    eng::Vector2 size = rectUnderCanvas->size();
    return {v.x * size.x, v.y * size.y, 0.f};
}

// Allows 100 pixels beyond the right and top edges but nothing below zero. The limits differ: at
// 1920x1080 an x of 2020 is accepted, a y of 1180 is not.
bool MyHelper::IsValidMouseInput(eng::Vector3 p) {
    return p.x <= float(eng::Screen::width()) + 100.f && p.y < float(eng::Screen::height()) + 100.f &&
           p.x >= 0 && p.y >= 0;
}

// --- Other helpers

float MyHelper::DampenFactor(float dampening, float elapsed) {
    // A negative dampening means no smoothing: the factor 1 covers the whole remaining distance at
    // once.
    if (dampening < 0) return 1.f;
    // The share still left decays exponentially, so two half steps multiply to the same remainder
    // as one full step. Dampening 2 over 0.5 seconds gives 1 - 1/e, about 0.63.
    float e = std::pow(2.7182817f, -dampening * elapsed);
    // The cap keeps a negative elapsed time from producing a negative factor; it gives 0 instead.
    return 1.f - std::min(1.f, e);
}

// Projects onto the infinite line, as t is not limited to 0..1. From (0,0,0) to (10,0,0), the
// point (15,3,0) gives t = 1.5 and the result (15,0,0), beyond the end.
eng::Vector3 MyHelper::GetClosestOnLineFromPoint(eng::Vector3 start, eng::Vector3 end, eng::Vector3 point) {
    eng::Vector3 d = end - start;
    float len2 = eng::Math::Dot(d, d);
    // Coinciding ends define no direction and would divide by zero.
    if (len2 == 0.f) return start;
    float t = eng::Math::Dot(point - start, d) / len2;
    return start + d * t;
}

std::string MyHelper::NameWithRoot(const eng::GameObject* obj) {
    if (!eng::IsAlive(obj)) return "[Invalid Object]";
    std::vector<const eng::Transform*> chain;
    // Parents are gathered from the object upwards and then read in reverse, so the path starts at
    // the root, as in Root/Panel/Button.
    for (const eng::Transform* t = obj->transform(); t; t = t->parent())
        chain.push_back(t);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        const std::string& n = (*it)->gameObject()->name();
        path += n.empty() ? "[No Name]" : n;
    }
    return path.empty() ? "[NO PATH]" : path;
}

// Divides component by component, so a scale of 2 against a parent scale of 4 gives 0.5. No
// component of parentScale may be zero if the result is to stay finite.
eng::Vector3 MyHelper::TranslateScaleAgainst(eng::Vector3 myScale, eng::Vector3 parentScale) {
    return myScale / parentScale;
}

void MyHelper::CalculateMeshBounds(const eng::Mesh* mesh, eng::Vector3& meshMin, eng::Vector3& meshMax,
                                   eng::Vector3& meshSize) {
    meshMin = meshMax = meshSize = eng::Vector3{0};
    if (!eng::IsAlive(mesh) || mesh->vertices().empty()) return;
    // Starting from a real vertex and not from zero keeps the origin out of the box when the mesh
    // lies entirely to one side of it.
    meshMin = meshMax = mesh->vertices().front();
    for (const eng::Vector3& v : mesh->vertices()) {
        meshMin = glm::min(meshMin, v);
        meshMax = glm::max(meshMax, v);
    }
    meshSize = meshMax - meshMin;
}

// Edits the shared mesh itself, so other objects using that mesh see the moved vertices too.
// Returns false, with nothing changed, when there is no filter, mesh or vertex.
bool MyHelper::ChangeMeshPivot(eng::GameObject* meshObject, eng::Vector3 pivot) {
    if (!eng::IsAlive(meshObject)) return false;
    auto* filter = meshObject->GetComponent<eng::MeshFilter>();
    eng::Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh || mesh->vertices().empty()) return false;
    eng::Vector3 mn, mx, size;
    CalculateMeshBounds(mesh, mn, mx, size);
    const eng::Vector3 c = (mn + mx) * 0.5f;
    const float h = size.x * 0.5f;
    const eng::Vector3 offset{pivot.x * h - c.x, pivot.y * h - c.y, -c.z};
    std::vector<eng::Vector3> verts = mesh->vertices();
    for (auto& v : verts)
        v += offset;
    mesh->SetVertices(std::move(verts));
    eng::Transform* t = meshObject->transform();
    t->SetPosition(t->position() - offset * t->localScale());
    // Bounds and normals derive from the vertex positions, so these calls must follow SetVertices.
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    mesh->RecalculateTangents();
    return true;
}

}  // namespace cafe
