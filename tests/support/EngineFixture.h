#pragma once
// A fresh engine context per test, stepped by hand at 60 frames per second.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace eng::test {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Shutdown(); }
    static void Frame(double dt = 1.0 / 60.0) { Engine::Instance().Step(dt); }
    static void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
};

}  // namespace eng::test
