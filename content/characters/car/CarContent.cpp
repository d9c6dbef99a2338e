/*
 * Keeps the looks of the drive-through cars in one table and uses it twice: to register a template
 * builder for each entry, and to build each car once and check its wiring. Both go through
 * CarBody::Build, so the check runs the same code as the templates. A new entry needs its own pool
 * item type, since the template path is derived from it.
 */
#include "content/characters/car/CarContent.h"

#include "content/characters/car/CarBody.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/characters/car/VQPfNPCCustomerCar.h"
#include "game/characters/car/VQPfNPCCustomerCarDriver.h"
#include "game/core/helpers/TagName.h"

namespace cafe::content {

namespace {

using CT = DescriptorElement::VQCustomerType;
using P = VQObjectPoolItemType;

// A red hatchback, a blue saloon, a white estate and a yellow compact, each with its driver.
const CarLook kCars[] = {
    {CT::CustomerCar1,
     P::VQPfNPCCustomerCar1,
     {0.78f, 0.13f, 0.11f, 1},
     {1.75f, 0.72f, 3.8f},
     2.0f,
     false,
     {0.25f, 0.4f, 0.65f, 1},
     {0.93f, 0.78f, 0.65f, 1},
     {0.2f, 0.14f, 0.1f, 1}},
    {CT::CustomerCar2,
     P::VQPfNPCCustomerCar2,
     {0.14f, 0.3f, 0.62f, 1},
     {1.82f, 0.72f, 4.4f},
     2.3f,
     true,
     {0.85f, 0.55f, 0.2f, 1},
     {0.62f, 0.44f, 0.32f, 1},
     {0.08f, 0.06f, 0.05f, 1}},
    {CT::CustomerCar3,
     P::VQPfNPCCustomerCar3,
     {0.92f, 0.92f, 0.9f, 1},
     {1.85f, 0.8f, 4.6f},
     2.9f,
     false,
     {0.3f, 0.55f, 0.35f, 1},
     {0.98f, 0.85f, 0.74f, 1},
     {0.75f, 0.55f, 0.3f, 1}},
    {CT::CustomerCar4,
     P::VQPfNPCCustomerCar4,
     {0.95f, 0.78f, 0.15f, 1},
     {1.7f, 0.7f, 3.6f},
     1.9f,
     true,
     {0.6f, 0.25f, 0.55f, 1},
     {0.88f, 0.7f, 0.56f, 1},
     {0.4f, 0.18f, 0.1f, 1}},
};

}  // namespace

void RegisterCarContent() {
    for (const CarLook& look : kCars) {
        // The builder keeps its own copy of the look, so it does not depend on the loop's
        // reference.
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(look.itemType),
                                 [look](eng::Transform* parent) { return CarBody::Build(look, parent); });
    }
}

std::vector<std::string> CheckCarContent() {
    std::vector<std::string> findings;
    for (const CarLook& look : kCars) {
        eng::GameObject* go = CarBody::Build(look, nullptr);
        auto* car = go->GetComponent<cafe::VQPfNPCCustomerCar>();
        // Two null tokens would compare equal, so the test below requires the driver's token to
        // exist before comparing it with the car's.
        const cafe::VQPfNPCCustomerCarDriver* driver = car ? car->Driver() : nullptr;
        // The car reads its token where the driver shows it: both must name one token.
        if (!car || car->CustomerType() != look.type || !driver || !driver->PaymentMethod() ||
            car->PaymentMethod() != driver->PaymentMethod() || !go->CompareTag(TagName::TagVehicle))
            findings.push_back(std::string("car template ") + ObjectPoolItemTypes::NameOf(look.itemType) +
                               " is incomplete");
        // The car was built without a parent just for this check, so it is removed whether or not
        // it passed.
        eng::Object::Destroy(go);
    }
    return findings;
}

}  // namespace cafe::content
