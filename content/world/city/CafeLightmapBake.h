#pragma once
// The baker of the cafe's floor light maps, one a section plan: the light that reaches each
// patch of floor from the room (shut off under counters, shelves and furniture) and through
// the shop windows, with the direction it mostly comes from, and how much of the ceiling lamps'
// light gets past what stands round it. tools/lightmaps writes the maps
// into assets/Lightmaps; the cafe's light-map presets show them.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class Transform;
}

namespace cafe::content::city {

struct FloorLightmap {
    int width = 0, height = 0;
    // RGBA8, top row first (the floor's back edge): the ambient light in RGB, and in A the share
    // of the room's lamps' light that reaches the texel (their baked shadows).
    std::vector<uint8_t> color;
    std::vector<uint8_t> direction;  // RGBA8: the mean incoming direction, 0.5 + 0.5 x
};

// Texels a metre of floor.
inline constexpr int kLightmapTexelsPerMetre = 8;

// Where section `section`'s maps live, without extension.
std::string FloorLightmapPath(int section, bool direction);
// Bakes the floor of the section that is shown in the city under `cityRoot` (its physics in step).
FloorLightmap BakeFloorLightmap(int section);

}  // namespace cafe::content::city
