#pragma once
// Designer access for the drive-through car templates: the car's wheels, front checkers and food
// point, its driver with the driver's animator bridge and token.
#include <vector>

#include "engine/anim/Animator.h"
#include "game/characters/anim/VQAnimCustomerCarDriver.h"
#include "game/characters/car/VQPfNPCCustomerCar.h"
#include "game/characters/car/VQPfNPCCustomerCarDriver.h"
#include "game/core/hub/ObstacleRotationByOffset.h"
#include "game/world/desks/VQPfPaymentMethod.h"

template <>
struct eng::Designer<struct CarContentTag> {
    static void SetCar(cafe::VQPfNPCCustomerCar& c, cafe::VQPfNPCCustomerCarDriver* driver,
                       const std::vector<cafe::ObstacleRotationByOffset*>& wheels,
                       const std::vector<eng::Transform*>& frontCheckers, eng::Transform* parentForFood) {
        c._driver = driver;
        c._wheels.assign(wheels.begin(), wheels.end());
        c._posFrontChecker.assign(frontCheckers.begin(), frontCheckers.end());
        c._parentForFood = parentForFood;
    }
    static void SetDriver(cafe::VQPfNPCCustomerCarDriver& d, eng::Transform* pivot,
                          cafe::VQAnimCustomerCarDriver* anim, bool isFemale,
                          cafe::VQPfPaymentMethod* token) {
        d._pivot = pivot;
        d._anim = anim;
        d._isFemale = isFemale;
        d._paymentMethod = token;
        d._localPosChatDialogRecipe = eng::Vector3{0.3f, 1.4f, 0.f};
    }
    // One endless turn at `rate` degrees a second (linear, so the pace never pulses).
    static void SetRotation(cafe::ObstacleRotationByOffset& r, eng::Vector3 rate, bool pingPong, bool autoStart) {
        cafe::ObstacleRotationByOffset::RotationKeyOffset key;
        key.rotationAnglePerSecond = rate;
        key.duration = 1;
        key.pattern = eng::AnimationCurve::Linear(0, 0, 1, 1);
        r._rotationFrame = {key};
        r._rotationFrameIsPingPongLoop = pingPong;
        r._autoStart = autoStart;
    }
    static void SetDriverAnim(cafe::VQAnimCustomerCarDriver& a, eng::Animator* animator) {
        a._animator = animator;
    }
};
