#pragma once
// Bakes the scene's walkable sources with its agent settings and places the result.
#include <memory>

#include "engine/core/Component.h"
#include "engine/nav/NavMesh.h"

namespace eng {

class NavMeshSurface : public Component {
public:
    NavMeshSurface() = default;
    NavMeshSurface(const NavMeshSurface& o) : Component(o), _settings(o._settings), _data(o._data) {}

    NavMeshBuildSettings& settings() { return _settings; }
    // Collects sources, bakes and (re)places the data; false when nothing walkable was found.
    bool BuildNavMesh();
    const std::shared_ptr<NavMeshData>& navMeshData() const { return _data; }
    void SetNavMeshData(std::shared_ptr<NavMeshData> data);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ENG_DESIGNER_ACCESS;
    void _Place();
    NavMeshBuildSettings _settings;
    std::shared_ptr<NavMeshData> _data;
    NavMeshDataInstance _instance;
};

}  // namespace eng
