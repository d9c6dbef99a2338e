#pragma once
// A box that carves a hole in the navigation mesh while enabled. Moving or turning it (about
// Y) re-carves; carving takes effect at the next navigation update or NavMesh::UpdateObstacles.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class NavMeshObstacle : public Component {
public:
    NavMeshObstacle() = default;
    NavMeshObstacle(const NavMeshObstacle& o)
        : Component(o), _size(o._size), _center(o._center), _carving(o._carving), _moveThreshold(o._moveThreshold) {}
    ~NavMeshObstacle() override;

    Vector3 size() const { return _size; }
    void SetSize(Vector3 s);
    Vector3 center() const { return _center; }
    void SetCenter(Vector3 c);
    bool carving() const { return _carving; }
    void SetCarving(bool v);
    // How far it must move before the hole is re-cut.
    float carvingMoveThreshold() const { return _moveThreshold; }
    void SetCarvingMoveThreshold(float d) { _moveThreshold = std::max(0.f, d); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ENG_DESIGNER_ACCESS;
    friend class NavWorld;

    Vector3 _size{1};
    Vector3 _center{0};
    bool _carving = true;
    float _moveThreshold = 0.1f;
    // Tile-cache obstacle per placed instance (engine-internal).
    struct Placed {
        uint32_t instance;
        uint32_t ref;
    };
    std::vector<Placed> _placed;
    Vector3 _placedPosition{0};
    float _placedYaw = 0;
    bool _registered = false;
};

}  // namespace eng
