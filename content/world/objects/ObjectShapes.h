#pragma once
// Building blocks of the world-object templates: a model is a list of primitive parts, each with
// its pose, size and a material of the world palette.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PrimitiveMesh.h"

namespace eng {
class GameObject;
class Mesh;
class Transform;
}  // namespace eng

namespace cafe {
class VQPfInstallArea;
}

namespace cafe::content {

struct ShapePart {
    eng::PrimitiveType shape = eng::PrimitiveType::Cube;
    eng::Vector3 position{0};
    // Size in metres: a cube's edges, a sphere's diameters, a cylinder's diameter, height, diameter.
    eng::Vector3 size{1};
    std::string_view material;
    eng::Vector3 euler{0};
};

// Creates one child per part under `parent`; returns them in order.
std::vector<eng::GameObject*> AddShapeParts(eng::Transform* parent, const std::vector<ShapePart>& parts);
eng::GameObject* AddShapePart(eng::Transform* parent, const ShapePart& part, std::string_view name = {});

// The height of the tallest part's top above the origin, and the widest extent across x and z:
// the checks compare them with the slot spacing a stock item must fit.
// A cylinder of diameter 1 and height 1 standing on its origin: a liquid scaled by its fill rises
// from the cup's floor.
eng::Mesh* BaseCylinderMesh();

// The placement outline of a footprint: four edge points at its corners and a thin frame that
// shows while the object is being placed. A wall piece's footprint lies in x and y, a floor
// piece's in x and z.
VQPfInstallArea* AddInstallArea(eng::Transform* parent, eng::Vector2 footprint, bool onWall);

float ShapeTop(const std::vector<ShapePart>& parts);
float ShapeFootprint(const std::vector<ShapePart>& parts);

}  // namespace cafe::content
