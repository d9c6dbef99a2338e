#pragma once
// Helpers around the main camera and the UI: a cached main camera, UI hit tests through one
// shared result list, conversions between screen pixels, canvas units and world positions, a
// frame-rate independent smoothing factor, and small mesh and transform helpers.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"

namespace eng {
class Camera;
class Canvas;
class EventSystem;
class GameObject;
class Mesh;
class RectTransform;
}  // namespace eng

namespace cafe {

class MyHelper {
public:
    enum class MyDirection : int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3, Forward = 4, Backward = 5 };
    static constexpr int kUILayerMask = 32;

    // --- Camera
    static eng::Camera* GetCamera();
    static void ResetCamera();
    static eng::Vector3 WorldToScreenPoint(eng::Vector3 worldPoint);
    static eng::Vector3 GetWorldPositionFromCamera(eng::Vector2 posInScreen, float distanceFromCamera);
    static eng::Vector3 GetSmallSuccessEffectPosition(eng::Vector3 posEffectObjectInWorld);
    static eng::Vector3 GetDirectionFromPositionByCamera(eng::Vector3 posInWorld, MyDirection direction);

    // --- UI hit tests. The returned list is shared and overwritten by the next call: read it
    // at once, never keep it.
    static const std::vector<eng::RaycastResult>& RaycastAllGui(eng::Vector2 screenPosition);
    static const std::vector<eng::RaycastResult>& RaycastAllGui(eng::Vector2 screenPosition, int layerMask);
    static bool PointOverGui(eng::Vector2 screenPosition);
    static bool PointOverGui(eng::Vector2 screenPosition, const eng::GameObject* targetGui);
    static bool PointOverGui(eng::Vector2 mousePosition,
                             const std::unordered_map<const eng::GameObject*, bool>* targetGui);
    static bool PointOverGuiExclude(eng::Vector2 screenPosition, std::string_view ignoreTag);
    static bool PointOverGuiExclude(eng::Vector2 screenPosition, const eng::GameObject* exclude);
    static bool PointOverGuiExclude(eng::Vector2 screenPosition,
                                    const std::vector<const eng::GameObject*>* exclude);
    static eng::GameObject* PointOverGuiRaycastObject(eng::Vector2 screenPosition);
    static bool RaycastGui(eng::Vector2 screenPosition, eng::RaycastResult& raycastResult);

    // --- Canvas and coordinate conversions
    static eng::Canvas* FindCanvasOf(const eng::RectTransform* rectTransform);
    static eng::Vector2 GetCanvasSize(const eng::Canvas* canvas);
    static eng::Vector3 ScreenToCVUIPoint(eng::Vector3 screenPoint, const eng::GameObject* guiObject);
    static eng::Vector3 CVUIToScreenPoint(eng::Vector3 cvuiPointInWorld,
                                          const eng::RectTransform* rectTransform);
    static eng::Vector3 CVUIToWorldPoint(const eng::RectTransform* uiElement,
                                         eng::Vector3 basePositionInWorld);
    static eng::Vector3 WorldToCVUIPoint(eng::Vector3 worldPoint, const eng::GameObject* guiObject);
    static eng::Vector3 WorldToCanvasPoint(eng::Vector3 worldPoint,
                                           const eng::RectTransform* rectUnderCanvas);
    static bool IsValidMouseInput(eng::Vector3 mousePosition);

    // --- Other helpers
    static float DampenFactor(float dampening, float elapsed);
    static eng::Vector3 GetClosestOnLineFromPoint(eng::Vector3 start, eng::Vector3 end, eng::Vector3 point);
    static std::string NameWithRoot(const eng::GameObject* obj);
    static eng::Vector3 TranslateScaleAgainst(eng::Vector3 myScale, eng::Vector3 parentScale);
    static void CalculateMeshBounds(const eng::Mesh* mesh, eng::Vector3& meshMin, eng::Vector3& meshMax,
                                    eng::Vector3& meshSize);
    static bool ChangeMeshPivot(eng::GameObject* meshObject, eng::Vector3 pivot);

private:
    static eng::Ref<eng::Camera> _camera;
    // Shared by every UI hit test: callers read the answer at once and never keep it.
    static std::vector<eng::RaycastResult> tempRaycastResults;
    static eng::Ref<eng::EventSystem> tempEventSystem;
    static std::unique_ptr<eng::PointerEventData> tempPointerEventData;
};

}  // namespace cafe
