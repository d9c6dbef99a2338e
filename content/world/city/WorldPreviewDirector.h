#pragma once
// Runs the "world_preview" scene: the camera circles the block, then walks in through the door
// along a path, while capsules come from every customer spawn point and queue at the desks.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Camera;
class NavMeshAgent;
class SplinePath;
class Transform;
}  // namespace eng

namespace cafe {
class VQPfSignBoardOpen;
}

namespace cafe::content::city {

class WorldPreviewDirector : public eng::Component {
public:
    // Seconds of the orbit, then of the walk-through; the two then repeat.
    static constexpr float kOrbitSeconds = 14.f;
    static constexpr float kWalkSeconds = 12.f;
    static constexpr float kSpawnEvery = 1.5f;
    static constexpr int kMaxWalkers = 18;

    void Setup(eng::Camera* camera, eng::SplinePath* walk, std::vector<eng::Vector3> spawns,
               std::vector<eng::Vector3> targets);
    int WalkerCount() const { return int(_walkers.size()); }
    // Holds the camera still at `eye` looking at `target` instead of the tour.
    void Hold(eng::Vector3 eye, eng::Vector3 target);
    // Turns `sign` to open on the first frame (the sign closes itself when it wakes).
    void OpenOnFirstFrame(cafe::VQPfSignBoardOpen* sign);

protected:
    void Update() override;

private:
    void _MoveCamera(float t);
    void _SpawnWalker();
    void _SpawnWalkerAt(eng::Vector3 from, eng::Vector3 to);

    eng::Ref<eng::Camera> _camera;
    eng::Ref<eng::SplinePath> _walk;
    std::vector<eng::Vector3> _spawns;
    std::vector<eng::Vector3> _targets;
    std::vector<eng::Ref<eng::NavMeshAgent>> _walkers;
    float _time = 0;
    float _nextSpawn = 0;
    bool _holding = false;
    eng::Vector3 _holdEye{0}, _holdTarget{0};
    eng::Ref<cafe::VQPfSignBoardOpen> _sign;
};

}  // namespace cafe::content::city
