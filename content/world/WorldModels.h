#pragma once
// The generated models of assets/Models (made by the scripts in tools/models) as parts of the
// world's templates: a template keeps its colliders, slots and points and takes what is seen
// from a model part. Models are named by path without extension ("Models/CoffeeMachine").
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace cafe::content {

class WorldModels {
public:
    // The part where the model put it, under `modelRoot` (the template's frame is the model's).
    static eng::GameObject* Place(std::string_view model, std::string_view part, eng::Transform* modelRoot);
    // The part about its own origin at `pivot` (a lever, a cup, a handle that moves).
    static eng::GameObject* Hang(std::string_view model, std::string_view part, eng::Transform* pivot,
                                 eng::Vector3 localPosition = eng::Vector3{0});
    // Every model and part asked for that was not found, "model:part" (content checks).
    static std::vector<std::string> Missing();
};

}  // namespace cafe::content
