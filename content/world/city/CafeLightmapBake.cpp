#include "content/world/city/CafeLightmapBake.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/world/city/CityLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace cafe::content::city {

namespace {

constexpr float kPi = 3.14159265f;
// The room's light on open floor, and the daylight through the glass.
constexpr float kRoom[3] = {0.50f, 0.49f, 0.50f};
constexpr float kDay[3] = {0.62f, 0.64f, 0.66f};
constexpr float kWindowBottom = 0.7f, kWindowTop = 2.6f;
// The share of the lamps' direct light the floor keeps in the open: enough to read as lit, low
// enough that the floor's colour stays off the top of the tone curve, where shade would vanish.
constexpr float kLampOnFloor = 0.6f;
// Daylight through the shop windows against the room's light: the floor by the glass reads
// brighter, fading into the room.
constexpr float kDaylightThroughGlass = 4.f;

// Hits on glass do not stop light.
bool Blocked(eng::Vector3 from, eng::Vector3 dir, float length) {
    for (const eng::RaycastHit& hit : eng::Physics::RaycastAll(from, dir, length, eng::LayerMask::kDefaultRaycastLayers,
                                                               eng::QueryTriggerInteraction::Ignore)) {
        const eng::GameObject* go = hit.gameObject();
        if (go && go->name() == "WindowGlass") continue;
        return true;
    }
    return false;
}

// A fixed spread of directions over the upper half sphere, denser towards the top (cosine
// weighted), so that every bake gives the same bytes.
std::vector<eng::Vector3> Hemisphere(int rings, int perRing) {
    std::vector<eng::Vector3> out;
    for (int r = 0; r < rings; ++r) {
        const float s = (float(r) + 0.5f) / float(rings);
        const float sinT = std::sqrt(s), cosT = std::sqrt(1.f - s);
        for (int k = 0; k < perRing; ++k) {
            const float phi = 2.f * kPi * (float(k) + 0.5f * float(r % 2)) / float(perRing);
            out.push_back({sinT * std::cos(phi), cosT, sinT * std::sin(phi)});
        }
    }
    return out;
}

// The room's lamps: point lights inside the plan. The renderer lights the floor with them as
// it draws; the map's alpha says how much of their light reaches each texel past what stands
// in the way.
struct Lamp {
    eng::Vector3 at;
    float range, intensity;
};

std::vector<Lamp> RoomLamps(float west, float east, float front, float back) {
    std::vector<Lamp> out;
    for (eng::Light* l : eng::Light::All()) {
        if (l->type() != eng::LightType::Point || l->intensity() <= 0.f || l->range() <= 0.f) continue;
        const eng::Vector3 p = l->transform()->position();
        if (p.x < west || p.x > east || p.z < front || p.z > back || p.y < 0.f || p.y > kWallHeight) continue;
        out.push_back({p, l->range(), l->intensity()});
    }
    return out;
}

// Points over a lamp's shade, so that its shadows have soft edges.
constexpr std::array<eng::Vector3, 7> kShadeSpread = {{{0, 0, 0},
                                                       {0.2f, 0, 0},
                                                       {-0.2f, 0, 0},
                                                       {0, 0, 0.2f},
                                                       {0, 0, -0.2f},
                                                       {0.14f, 0, 0.14f},
                                                       {-0.14f, 0, -0.14f}}};

uint8_t Byte(float v) {
    return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

}  // namespace

std::string FloorLightmapPath(int section, bool direction) {
    return "Lightmaps/Section" + std::to_string(section) + (direction ? "FloorDirection" : "FloorColor");
}

FloorLightmap BakeFloorLightmap(int section) {
    FloorLightmap map;
    if (section < 0 || section >= int(kSectionWestX.size())) return map;
    const float west = kSectionWestX[size_t(section)], east = kInteriorEastX;
    const float front = kInteriorFrontZ, back = kInteriorBackZ;
    map.width = int(std::lround((east - west) * float(kLightmapTexelsPerMetre)));
    map.height = int(std::lround((back - front) * float(kLightmapTexelsPerMetre)));
    map.color.assign(size_t(map.width * map.height) * 4, 255);
    map.direction.assign(size_t(map.width * map.height) * 4, 255);
    eng::Physics::SyncTransforms();

    const std::vector<eng::Vector3> sky = Hemisphere(6, 12);
    const std::vector<Lamp> lamps = RoomLamps(west, east, front, back);
    // The shop windows of this plan, as points over their panes.
    std::vector<eng::Vector3> panes;
    std::vector<std::pair<float, float>> windows = {{-5.4f, -1.6f}, {1.6f, 5.4f}};
    for (float x = west + 0.4f; x + 2.2f <= kSectionWestX[0] - 0.39f; x += 3.f) windows.emplace_back(x, x + 2.2f);
    for (const auto& [w, e] : windows)
        for (float x = w + 0.25f; x < e; x += 0.5f)
            for (float y = kWindowBottom + 0.25f; y < kWindowTop; y += 0.5f) panes.push_back({x, y, front - 0.12f});

    for (int row = 0; row < map.height; ++row) {
        for (int col = 0; col < map.width; ++col) {
            // The floor's top face runs u from east to west and v from front to back; the image's
            // top row is the back edge.
            const float u = (float(col) + 0.5f) / float(map.width);
            const float v = 1.f - (float(row) + 0.5f) / float(map.height);
            const eng::Vector3 p{east - u * (east - west), 0.03f, front + v * (back - front)};
            float open = 0.f;
            eng::Vector3 mean{0};
            for (const eng::Vector3& d : sky) {
                if (Blocked(p, d, 2.5f)) continue;
                open += 1.f;
                mean += d;
            }
            open /= float(sky.size());
            float day = 0.f;
            for (const eng::Vector3& q : panes) {
                const eng::Vector3 to = q - p;
                const float dist = glm::length(to);
                const eng::Vector3 d = to / dist;
                // Lambert at the floor and at the pane (which faces +z into the room).
                const float w = d.y * std::max(0.f, -d.z) / (dist * dist);
                if (w <= 0.f || Blocked(p, d, dist - 0.05f)) continue;
                day += w;
                mean += d * w * 4.f;
            }
            // The share of the floor's view the glass fills (each point stands for a 0.5 m square
            // of pane), times the daylight's brightness through it.
            day = std::min(1.f, day * 0.25f / kPi * kDaylightThroughGlass);
            // The lamps' light as the renderer would give it, and the share of it that gets here.
            float lampAll = 0.f, lampSeen = 0.f;
            for (const Lamp& lamp : lamps) {
                const eng::Vector3 to = lamp.at - p;
                const float dist = glm::length(to);
                const float w = lamp.intensity * eng::Light::RangeFalloff(dist, lamp.range) * std::max(0.f, to.y / dist);
                if (w <= 0.f) continue;
                lampAll += w;
                int seen = 0;
                for (const eng::Vector3& o : kShadeSpread) {
                    const eng::Vector3 q = lamp.at + o - p;
                    const float d = glm::length(q);
                    if (!Blocked(p, q / d, d - 0.05f)) ++seen;
                }
                lampSeen += w * float(seen) / float(kShadeSpread.size());
            }
            const float lampShare = lampAll > 1e-4f ? lampSeen / lampAll : 1.f;
            const size_t at = size_t(row * map.width + col) * 4;
            for (int c = 0; c < 3; ++c)
                map.color[at + size_t(c)] = Byte(kRoom[c] * (0.15f + 0.85f * open) + kDay[c] * day);
            map.color[at + 3] = Byte(lampShare * kLampOnFloor);
            const eng::Vector3 n = glm::length(mean) > 1e-4f ? glm::normalize(mean) : eng::Vector3{0, 1, 0};
            map.direction[at] = Byte(0.5f + 0.5f * n.x);
            map.direction[at + 1] = Byte(0.5f + 0.5f * n.y);
            map.direction[at + 2] = Byte(0.5f + 0.5f * n.z);
        }
    }
    return map;
}

}  // namespace cafe::content::city
