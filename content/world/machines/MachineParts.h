#pragma once
// Shared pieces of the drink machine templates: shapes in the world palette (and the few colours
// only machines use), the interactable body every machine and lever stands on, liquid streams,
// the player's close view, the menu tag and the stand points.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/PrimitiveMesh.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/world/shelves/VQPfPriceTagForMenu.h"

namespace eng {
class Collider;
class FreeLookCamera;
class GameObject;
class Material;
class Transform;
}  // namespace eng

namespace cafe {
class VQPfEffectLiquidDrip;
class VQPfInteractableObjectBase;
class VQPfPriceTag;
class VQPfStaffOccupyFacilityBase;
}  // namespace cafe

namespace cafe::content::machines {

// A shape without a collider, drawn in a world palette colour or a machine colour (below).
eng::GameObject* Shape(eng::PrimitiveType type, std::string name, eng::Transform* parent,
                       eng::Vector3 localPosition, eng::Vector3 localScale, std::string_view colour,
                       eng::Vector3 localEuler = eng::Vector3{0});

// The palette's material, or one of the machine colours "Orange", "Strawberry", "Mango", "Apple",
// "Ice", "Glass", "Coffee", "Syrup" and "Cinnamon".
eng::Material* Colour(std::string_view name);
// One material per key for every build of a template, made by `make` on first use (and again in
// a new engine context). Templates are built afresh at each load: a material made in a builder
// would otherwise outlive its object, one more at every cafe rebuild.
eng::Material* SharedMaterial(const std::string& key, const std::function<eng::Material*()>& make);

// An empty child at a local pose.
eng::Transform* Point(std::string name, eng::Transform* parent, eng::Vector3 localPosition,
                      eng::Vector3 localEuler = eng::Vector3{0});

// A box collider on "LayerInteractable", a kinematic body and an outline on `go`; answers the collider.
eng::Collider* MakeTappableBody(eng::GameObject* go, eng::Vector3 size, eng::Vector3 center);

// The interactable fields of a machine part: type, collider, outline; never falls and is tappable
// from the start only when `interactableAtAwake`.
void SetInteractable(VQPfInteractableObjectBase& o, VQInteractableType::VQType type, eng::Collider* collider,
                     bool interactableAtAwake);

// A thin liquid stream pointing down from `localPosition`, hidden until it flows. With
// `pourTilt` (the parent's local Euler angles while it pours) the stream points down in that pose.
VQPfEffectLiquidDrip* Stream(std::string name, eng::Transform* parent, eng::Vector3 localPosition,
                             float length, eng::Color colour, float width = 0.012f,
                             const eng::Vector3* pourTilt = nullptr);

// The facility parts: stand points on the floor in front, a close free-look view of the machine.
void AddFacilityParts(VQPfStaffOccupyFacilityBase& facility, float frontZ, float viewHeight);

// The menu card on the machine's front: a framed card with the picture of what the machine makes
// (a sprite path), large enough to aim at from where the player stands at the machine.
inline constexpr eng::Vector2 kMenuCardSize{0.2f, 0.15f};
inline constexpr float kMenuCardTilt = 25.f;
// How far over the menu card's centre a task's marker points.
inline constexpr float kMenuMarkerHeight = 0.3f;
VQPfPriceTagForMenu* AddMenuTag(VQPfInteractableObjectBase& machine, eng::Vector3 localPosition,
                                const std::string& picture);

// The footprint carve of the navigation mesh, switched off while the machine is moved.
void AddObstacle(VQPfInteractableObjectBase& machine, eng::Vector3 size);

// Each machine carries the input layer's tap detector; a scripted one can stand in through the
// factory slot (empty: the real detector).
void SetTapDetectorFactory(std::function<void(eng::GameObject*)> factory);
void AddTapDetector(eng::GameObject* machine);

}  // namespace cafe::content::machines
