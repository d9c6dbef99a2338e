/*
 * Checks the two pure functions behind 3D sound, distance gain and stereo pan, with plain numbers
 * and no engine running.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"

namespace eng {
namespace {

struct GainCase {
    float distance, minDistance, maxDistance, expected;
};

TEST(AudioMath, DistanceGainIsFullInsideMinimumThenInverseAndHeldAtMaximum) {
    // Gain is minimum over distance: 7 / 14 = 0.5. Beyond 500 it stays at 7 / 500 = 0.014. A
    // minimum of 0 silences any distance above it, and a maximum of 2 below the minimum holds the
    // distance at 2, inside full gain.
    const GainCase cases[] = {
        {0.f, 7.f, 500.f, 1.f},   {7.f, 7.f, 500.f, 1.f},      {14.f, 7.f, 500.f, 0.5f},
        {70.f, 7.f, 500.f, 0.1f}, {500.f, 7.f, 500.f, 0.014f}, {5000.f, 7.f, 500.f, 0.014f},
        {-3.f, 7.f, 500.f, 1.f},  {3.f, 0.f, 500.f, 0.f},      {10.f, 7.f, 2.f, 1.f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(AudioSystem::DistanceGain(c.distance, c.minDistance, c.maxDistance), c.expected, 1e-5f)
            << "distance " << c.distance << " min " << c.minDistance << " max " << c.maxDistance;
    }
}

TEST(AudioMath, PanFollowsTheListenersRightAndTheSpatialBlend) {
    const Quaternion id = Math::Identity();
    // Pan is the sideways part of the direction to the source, scaled by the blend: 1 x 0.5 gives
    // 0.5 below.
    EXPECT_NEAR(AudioSystem::Pan({5, 0, 0}, {0, 0, 0}, id, 1.f), 1.f, 1e-5f);
    EXPECT_NEAR(AudioSystem::Pan({-5, 0, 0}, {0, 0, 0}, id, 1.f), -1.f, 1e-5f);
    EXPECT_NEAR(AudioSystem::Pan({0, 0, 5}, {0, 0, 0}, id, 1.f), 0.f, 1e-5f);
    EXPECT_NEAR(AudioSystem::Pan({5, 0, 0}, {0, 0, 0}, id, 0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(AudioSystem::Pan({5, 0, 0}, {0, 0, 0}, id, 0.f), 0.f, 1e-5f);
    // Turned round, the right-hand source is heard on the left.
    EXPECT_NEAR(AudioSystem::Pan({5, 0, 0}, {0, 0, 0}, Math::Euler(0, 180, 0), 1.f), -1.f, 1e-4f);
    // On top of the listener there is no side.
    EXPECT_EQ(AudioSystem::Pan({1, 2, 3}, {1, 2, 3}, id, 1.f), 0.f);
}

}  // namespace
}  // namespace eng
