#pragma once
// Baked navigation data: tile-cache layers built from walkable geometry with one agent's
// settings. Immutable once built; any number of instances may be placed from it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.f;
    float agentClimb = 0.4f;   // step height
    float agentSlope = 45.f;   // degrees
    float voxelSize = 0.f;     // 0: half the agent radius
    float voxelHeight = 0.f;   // 0: half the voxel size
    int tileSize = 48;         // voxels per tile side
};

// World-space triangles; areas follow NavMesh's numbering (0 walkable, 1 not walkable, ...).
struct NavMeshBuildSource {
    std::vector<Vector3> vertices;
    std::vector<uint32_t> triangles;
    int area = 0;
};

class NavMeshData {
public:
    // Null when no source gives a walkable surface.
    static std::shared_ptr<NavMeshData> Build(const NavMeshBuildSettings& settings,
                                              const std::vector<NavMeshBuildSource>& sources);

    const NavMeshBuildSettings& settings() const { return _settings; }
    Bounds sourceBounds() const { return Bounds::FromMinMax(_bmin, _bmax); }
    int tileCount() const { return int(_layers.size()); }

private:
    friend class NavWorld;
    struct Layer {
        std::vector<uint8_t> data;  // uncompressed tile-cache layer, header first
    };
    NavMeshBuildSettings _settings;
    Vector3 _bmin{0}, _bmax{0};
    float _cs = 0, _ch = 0;
    int _tilesX = 0, _tilesZ = 0;
    int _maxLayersPerTile = 1;
    int _walkableHeight = 0, _walkableClimb = 0, _walkableRadius = 0;
    std::vector<Layer> _layers;
};

}  // namespace eng
