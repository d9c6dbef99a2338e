#pragma once
// The drive-through cars' shared body: a painted box body with a glass cabin, bumpers and
// lights, four wheels that roll with the car's speed, two front checkers at the bumper, a seat
// for the goods taken, colliders tagged "TagVehicle", and a driver at the wheel holding out the
// payment token through the window.
#include "engine/core/Math.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace cafe::content {

struct CarLook {
    DescriptorElement::VQCustomerType type = DescriptorElement::VQCustomerType::CustomerCar1;
    VQObjectPoolItemType itemType = VQObjectPoolItemType::VQPfNPCCustomerCar1;
    eng::Color paint{0.75f, 0.12f, 0.1f, 1};
    // Body length, width and height of the lower box; the cabin sits on it.
    eng::Vector3 size{1.8f, 0.75f, 4.1f};
    float cabinLength = 2.2f;
    bool driverIsFemale = false;
    eng::Color driverShirt{0.3f, 0.45f, 0.7f, 1};
    eng::Color driverSkin{0.93f, 0.78f, 0.65f, 1};
    eng::Color driverHair{0.2f, 0.14f, 0.1f, 1};
};

class CarBody {
public:
    static eng::GameObject* Build(const CarLook& look, eng::Transform* parent);
};

}  // namespace cafe::content
