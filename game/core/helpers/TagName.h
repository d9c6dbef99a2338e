#pragma once
// Object tag and layer names the physics, input and placement code compare against, with a
// cached obstacle layer and mask.
namespace cafe {

class TagName {
public:
    static constexpr const char* TagPlayer = "Player";
    static constexpr const char* TagAcceptInputOnGUI = "TagAcceptInputOnGUI";
    static constexpr const char* TagCameraAngleChanger = "TagCameraAngleChanger";
    static constexpr const char* TagObstacle = "TagObstacle";
    static constexpr const char* TagRoad = "TagRoad";
    static constexpr const char* TagFinishLine = "TagFinishLine";
    static constexpr const char* TagEnemy = "TagEnemy";
    static constexpr const char* TagDrawableFloor = "TagDrawableFloor";
    static constexpr const char* TagBorder = "TagBorder";
    static constexpr const char* TagGround = "TagGround";
    static constexpr const char* TagVehicle = "TagVehicle";
    static constexpr const char* TagWall = "TagWall";
    static constexpr const char* LayerTouchByDrag = "LayerTouchByDrag";
    static constexpr const char* LayerInteractable = "LayerInteractable";
    static constexpr const char* LayerObstacle = "LayerObstacle";
    static constexpr const char* LayerFurnitureInstallable = "LayerFurnitureInstallable";

    static int GetLayerMaskForObstacle();
    static bool IsLayerObstacle(int layer);
    // Forgets the cached values (tests that rename layers).
    static void ResetCache();

private:
    // 0 means "not yet asked", so a project whose obstacle layer is 0 asks every time.
    static inline int _layerObstacle = 0;
    static inline int _layerMasObstacle = 0;
};

}  // namespace cafe
