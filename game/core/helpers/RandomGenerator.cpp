/*
 * Gives access to the engine's shared random sequence through one lazily built object. Building it
 * reseeds that sequence, so the first Instance call discards any seed set before it. Later draws
 * all advance the same sequence.
 */
#include "game/core/helpers/RandomGenerator.h"

#include <memory>

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"

namespace cafe {

namespace {
std::unique_ptr<RandomGenerator>& Slot() {
    static std::unique_ptr<RandomGenerator> s;
    return s;
}
}  // namespace

RandomGenerator::RandomGenerator() {
    int64_t ticks = eng::Clock::Now().ticks;
    eng::Random::InitState(static_cast<uint32_t>(static_cast<int32_t>(ticks & 0xFFFFFFFF)));
}

RandomGenerator& RandomGenerator::Instance() {
    auto& s = Slot();
    if (!s) s.reset(new RandomGenerator());
    return *s;
}

// Only looks, so asking never triggers the reseeding that Instance can cause.
bool RandomGenerator::HasInstance() {
    return Slot() != nullptr;
}

float RandomGenerator::value() const {
    return eng::Random::Value();
}

int RandomGenerator::GetRange(int min, int max) const {
    return eng::Random::Range(min, max);
}

float RandomGenerator::GetRange(float min, float max) const {
    return eng::Random::Range(min, max);
}

bool RandomGenerator::CheckPossibility(float possibility) const {
    return possibility >= eng::Random::Value();
}

}  // namespace cafe
