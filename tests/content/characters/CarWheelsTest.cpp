// The drive-through car's wheels roll with the car: a turn per circumference travelled.
#include <gtest/gtest.h>

#include <numbers>

#include "content/characters/car/CarBody.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/hub/ObstacleRotationByOffset.h"
#include "support/EngineFixture.h"

namespace cafe::content {
namespace {

// No fixture state is needed beyond a running engine; the car is built inside the test.
class CarWheelsTest : public eng::test::EngineTest {};

TEST_F(CarWheelsTest, WheelsTurnAboutTheirAxleBySpeedAndStandStillAtZero) {
    eng::GameObject* car = CarBody::Build(CarLook{}, nullptr);
    ASSERT_NE(car, nullptr);
    std::vector<ObstacleRotationByOffset*> wheels = car->GetComponentsInChildren<ObstacleRotationByOffset>(true);
    ASSERT_EQ(wheels.size(), 4u);
    // 0.3 m wheels: 1 m a second is 191 degrees a second.
    const float perMetre = 180.f / (std::numbers::pi_v<float> * 0.3f);
    struct Row {
        float speed;
        float seconds;
        float turned;  // degrees since the row before
    };
    // Each pair gives a distance: 1 m/s for 1 s and 2 m/s for 0.5 s both cover 1 m, so both rows
    // expect about 191 degrees. The zero rows at both ends show that a wheel rests before it is
    // driven and stops again afterwards.
    const Row rows[] = {{0, 1, 0}, {1, 1, perMetre}, {2, 0.5f, perMetre}, {0, 2, 0}};
    std::vector<eng::Quaternion> before;
    for (auto* w : wheels)
        before.push_back(w->transform()->localRotation());
    for (const Row& r : rows) {
        for (auto* w : wheels)
            w->SetSpeed(r.speed);
        // A step of 1/64 s is exact in binary, so half a second is exactly 32 steps.
        for (int i = 0; i < int(r.seconds * 64); ++i)
            eng::Engine::Instance().Step(1.0 / 64.0);
        for (size_t i = 0; i < wheels.size(); ++i) {
            const eng::Quaternion now = wheels[i]->transform()->localRotation();
            // Multiplying on the right turns the wheel about its own x axis, whatever rotation it
            // was mounted with.
            const eng::Quaternion expected = before[i] * eng::Math::Euler(r.turned, 0, 0);
            EXPECT_LT(eng::Math::Angle(now, expected), 2.f) << "speed " << r.speed;
            // The measured rotation becomes the next baseline, so an error within the tolerance
            // does not add up over the rows.
            before[i] = now;
        }
    }
}

}  // namespace
}  // namespace cafe::content
