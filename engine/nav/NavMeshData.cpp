/*
 * Turns world-space triangles into tile-cache layers that a NavWorld can later place. Build()
 * merges the sources into one vertex and triangle list, marks walkable triangles by slope and
 * area, and derives the voxel grid from the agent's size. It then runs Recast tile by tile, from
 * heightfield through filtering and erosion to layers, and stores the resulting layers
 * uncompressed. The voxel sizes, bounds and tile counts are kept beside them, because placing the
 * data needs the same numbers.
 */
#include "engine/nav/NavMeshData.h"

#include <DetourAlloc.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstring>

#include "engine/nav/NavTileCacheSupport.h"

namespace eng {
namespace {

struct TileInput {
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
};

}  // namespace

std::shared_ptr<NavMeshData> NavMeshData::Build(const NavMeshBuildSettings& s,
                                                const std::vector<NavMeshBuildSource>& sources) {
    // The negated comparisons also refuse NaN, which a plain "radius < 0" would let through.
    if (!(s.agentRadius >= 0.f) || !(s.agentHeight > 0.f) || s.tileSize < 8 || s.tileSize > 200) return nullptr;
    auto data = std::make_shared<NavMeshData>();
    data->_settings = s;
    const float cs = s.voxelSize > 0.f ? s.voxelSize : std::max(0.05f, s.agentRadius * 0.5f);
    const float ch = s.voxelHeight > 0.f ? s.voxelHeight : cs * 0.5f;
    data->_cs = cs;
    data->_ch = ch;

    TileInput in;
    const float walkableCos = std::cos(Math::Clamp(s.agentSlope, 0.f, 90.f) * Math::Deg2Rad);
    bool any = false, anyWalkable = false;
    Vector3 bmin{0}, bmax{0};
    for (const auto& src : sources) {
        const int base = int(in.verts.size() / 3);
        for (Vector3 v : src.vertices) {
            // A bad vertex is replaced rather than dropped, so the indices of the vertices after
            // it stay right.
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) v = Vector3{0};
            in.verts.insert(in.verts.end(), {v.x, v.y, v.z});
            bmin = any ? glm::min(bmin, v) : v;
            bmax = any ? glm::max(bmax, v) : v;
            any = true;
        }
        for (size_t i = 0; i + 2 < src.triangles.size(); i += 3) {
            uint32_t a = src.triangles[i], b = src.triangles[i + 1], c = src.triangles[i + 2];
            if (a >= src.vertices.size() || b >= src.vertices.size() || c >= src.vertices.size()) continue;
            Vector3 n = Math::Normalize(
                Math::Cross(src.vertices[b] - src.vertices[a], src.vertices[c] - src.vertices[a]));
            // Either winding counts: our meshes are left-handed, Recast's are not.
            bool walkable = src.area != 1 && std::fabs(n.y) >= walkableCos;
            anyWalkable |= walkable;
            in.tris.insert(in.tris.end(), {base + int(a), base + int(b), base + int(c)});
            // Area 0 becomes 1 because Recast reserves 0 for no area. Unwalkable triangles are
            // still rasterized, so they block and cover the floor near them.
            in.areas.push_back(walkable ? (unsigned char)(src.area + 1) : RC_NULL_AREA);
        }
    }
    if (!anyWalkable) return nullptr;
    // Leaves headroom for an agent on the highest floor; sourceBounds() reports this raised top
    // too.
    bmax.y += s.agentHeight;
    data->_bmin = bmin;
    data->_bmax = bmax;
    // Rounding goes against the agent: with the defaults, height 2 / 0.125 is 16 voxels, climb 0.4
    // / 0.125 = 3.2 becomes 3, and radius 0.5 / 0.25 is 2.
    data->_walkableHeight = int(std::ceil(s.agentHeight / ch));
    data->_walkableClimb = int(std::floor(s.agentClimb / ch));
    data->_walkableRadius = int(std::ceil(s.agentRadius / cs));

    const int gw = int(std::ceil((bmax.x - bmin.x) / cs));
    const int gh = int(std::ceil((bmax.z - bmin.z) / cs));
    const int ts = s.tileSize;
    // Rounded up: 100 cells in tiles of 48 give (100 + 47) / 48 = 3 tiles.
    data->_tilesX = std::max(1, (gw + ts - 1) / ts);
    data->_tilesZ = std::max(1, (gh + ts - 1) / ts);

    rcConfig cfg{};
    cfg.cs = cs;
    cfg.ch = ch;
    cfg.walkableSlopeAngle = s.agentSlope;
    cfg.walkableHeight = data->_walkableHeight;
    cfg.walkableClimb = data->_walkableClimb;
    cfg.walkableRadius = data->_walkableRadius;
    cfg.tileSize = ts;
    // The border lets filters and erosion near a tile's edge see the neighbouring geometry; the
    // layer step cuts it off again. The defaults give 2 + 3 = 5, so a 48-voxel tile is rasterized
    // 58 wide.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = ts + cfg.borderSize * 2;
    cfg.height = ts + cfg.borderSize * 2;
    // The layer header below keeps sizes in bytes, and the limit covers the tile with both
    // borders: at tileSize 200, walkableRadius can be 24 at most.
    if (cfg.width > 255) return nullptr;

    rcContext ctx(false);
    NavNoCompressor comp;
    const float tcs = ts * cs;
    for (int tz = 0; tz < data->_tilesZ; ++tz) {
        for (int tx = 0; tx < data->_tilesX; ++tx) {
            cfg.bmin[0] = bmin.x + tx * tcs - cfg.borderSize * cs;
            cfg.bmin[1] = bmin.y;
            cfg.bmin[2] = bmin.z + tz * tcs - cfg.borderSize * cs;
            cfg.bmax[0] = bmin.x + (tx + 1) * tcs + cfg.borderSize * cs;
            cfg.bmax[1] = bmax.y;
            cfg.bmax[2] = bmin.z + (tz + 1) * tcs + cfg.borderSize * cs;

            rcHeightfield* hf = rcAllocHeightfield();
            rcCompactHeightfield* chf = nullptr;
            rcHeightfieldLayerSet* lset = nullptr;
            bool ok = hf && rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cs, ch) &&
                      rcRasterizeTriangles(&ctx, in.verts.data(), int(in.verts.size() / 3), in.tris.data(),
                                           in.areas.data(), int(in.areas.size()), *hf, cfg.walkableClimb);
            if (ok) {
                // The order matters: the first filter can make spans walkable again, and the next
                // two must still be able to reject them.
                rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
                rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
                rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);
                chf = rcAllocCompactHeightfield();
                ok = chf && rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf) &&
                     rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf);
            }
            if (ok) {
                // Floors above one another cannot share a 2D layer, so a bridge over a road yields
                // two.
                lset = rcAllocHeightfieldLayerSet();
                ok = lset && rcBuildHeightfieldLayers(&ctx, *chf, cfg.borderSize, cfg.walkableHeight, *lset);
            }
            if (ok) {
                data->_maxLayersPerTile = std::max(data->_maxLayersPerTile, lset->nlayers);
                for (int i = 0; i < lset->nlayers; ++i) {
                    const rcHeightfieldLayer& layer = lset->layers[i];
                    dtTileCacheLayerHeader header{};
                    header.magic = DT_TILECACHE_MAGIC;
                    header.version = DT_TILECACHE_VERSION;
                    header.tx = tx;
                    header.ty = tz;
                    header.tlayer = i;
                    std::memcpy(header.bmin, layer.bmin, sizeof(header.bmin));
                    std::memcpy(header.bmax, layer.bmax, sizeof(header.bmax));
                    header.width = (unsigned char)layer.width;
                    header.height = (unsigned char)layer.height;
                    header.minx = (unsigned char)layer.minx;
                    header.maxx = (unsigned char)layer.maxx;
                    header.miny = (unsigned char)layer.miny;
                    header.maxy = (unsigned char)layer.maxy;
                    header.hmin = (unsigned short)layer.hmin;
                    header.hmax = (unsigned short)layer.hmax;
                    unsigned char* out = nullptr;
                    int outSize = 0;
                    if (dtStatusFailed(dtBuildTileCacheLayer(&comp, &header, layer.heights, layer.areas, layer.cons,
                                                             &out, &outSize))) {
                        continue;
                    }
                    data->_layers.push_back(Layer{std::vector<uint8_t>(out, out + outSize)});
                    dtFree(out);
                }
            }
            // Reached on failure too; the free functions accept null, so a failed step loses just
            // its own tile.
            rcFreeHeightfieldLayerSet(lset);
            rcFreeCompactHeightfield(chf);
            rcFreeHeightField(hf);
        }
    }
    // Walkable triangles can still leave no layer, for instance on a strip that erosion eats away
    // entirely.
    if (data->_layers.empty()) return nullptr;
    return data;
}

}  // namespace eng
