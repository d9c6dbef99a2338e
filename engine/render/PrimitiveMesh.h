#pragma once
// The built-in shapes, shared by every renderer that uses them: cube (1 m), sphere (0.5 m
// radius), cylinder and capsule (2 m tall, 0.5 m radius), plane (10 x 10 m, facing up) and quad
// (1 x 1 m, facing -Z, towards a camera looking down +Z).
#include <string>

#include "engine/core/Math.h"

namespace eng {

class GameObject;
class Material;
class Mesh;
class Transform;

enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

class PrimitiveMesh {
public:
    // The shared mesh of a shape; built on first use, never destroyed.
    static Mesh* Get(PrimitiveType type);
    // A fresh mesh of the shape, owned by the caller's handles like any run-time mesh.
    static Mesh* Build(PrimitiveType type);
    // An object with a mesh filter and a mesh renderer drawing the shape with `material` (the
    // shared default lit material when null).
    static GameObject* CreatePrimitive(PrimitiveType type, std::string name = {}, Transform* parent = nullptr,
                                       Material* material = nullptr);
    // The shared default lit white material.
    static Material* DefaultMaterial();
};

}  // namespace eng
