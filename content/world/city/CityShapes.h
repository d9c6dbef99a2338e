#pragma once
// The pieces the city and cafe are built from: solid boxes that stop the player and carve the
// navigation mesh, flat slabs that are only seen, points, and warm lights.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Material;
class Transform;
}  // namespace eng

namespace cafe::content::city {

enum class SolidKind {
    Obstacle,  // counters, shelves: a collider and a not-walkable navigation source
    Wall,      // the same, tagged "TagWall" on "LayerObstacle"
};

// A box given by its world-aligned min and max corners in the parent's space.
eng::GameObject* Solid(std::string name, eng::Transform* parent, eng::Vector3 min, eng::Vector3 max,
                       std::string_view palette, SolidKind kind = SolidKind::Obstacle);
// The same, drawn with a shared material instead of a palette entry.
eng::GameObject* Solid(std::string name, eng::Transform* parent, eng::Vector3 min, eng::Vector3 max,
                       eng::Material* material, SolidKind kind);
// A box that is only seen: no collider, no navigation source.
eng::GameObject* Slab(std::string name, eng::Transform* parent, eng::Vector3 min, eng::Vector3 max,
                      std::string_view palette);
eng::GameObject* Slab(std::string name, eng::Transform* parent, eng::Vector3 min, eng::Vector3 max,
                      eng::Material* material);
// An empty transform at a local position, turned `yaw` degrees about Y.
eng::Transform* Point(std::string name, eng::Transform* parent, eng::Vector3 position, float yaw = 0);
// A flat trigger volume on a layer (install areas, no-install volumes).
eng::GameObject* Trigger(std::string name, eng::Transform* parent, eng::Vector3 min, eng::Vector3 max,
                         std::string_view layer);
// A warm point light with a small glowing lamp shade.
eng::GameObject* CeilingLamp(eng::Transform* parent, eng::Vector3 position);

}  // namespace cafe::content::city
