#pragma once
// Does for the player preview what the game director does for the play scene: bakes the floor's
// navigation mesh, creates the player through the object pool at the start point, makes its
// camera the live one and switches its input on.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace cafe {
class ControllerCameraManager;
class ObjectPoolManager;
class VQPfCharacterPlayer;
}  // namespace cafe

namespace cafe::content {

class PlayerPreviewDirector : public eng::Component {
public:
    // The walled floor: a square of this half size, walls of this height and thickness inside it.
    static constexpr float kFloorHalfSize = 10.f;
    static constexpr float kWallHeight = 3.f;
    static constexpr float kWallThickness = 0.4f;
    static inline const eng::Vector3 kStartPoint{0.f, 0.f, -8.f};
    static constexpr float kStartAngle = 0.f;

    void SetCameraManager(ControllerCameraManager* manager);
    // Set before it wakes: the player starts there instead, on the navigation the scene placed.
    void SetStart(eng::Vector3 point, float angle) {
        _startPoint = point;
        _startAngle = angle;
        _bakeFloor = false;
    }
    // Handed to the player the way the director hands it the play scene's hand point.
    void SetParentHand(eng::Transform* hand) { _parentHand = hand; }
    VQPfCharacterPlayer* Player() const;
    ControllerCameraManager* CameraManager() const;
    bool NavMeshBaked() const { return _navMeshBaked; }

protected:
    void Awake() override;
    void Start() override;

private:
    ObjectPoolManager* _Pool();

    eng::Ref<ControllerCameraManager> _cameraManager;
    eng::Ref<eng::Transform> _parentHand;
    eng::Ref<VQPfCharacterPlayer> _player;
    eng::Ref<ObjectPoolManager> _pool;
    bool _navMeshBaked = false;
    eng::Vector3 _startPoint = kStartPoint;
    float _startAngle = kStartAngle;
    bool _bakeFloor = true;
};

}  // namespace cafe::content
