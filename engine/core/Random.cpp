#include "engine/core/Random.h"

#include <chrono>

namespace eng {
namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;
// One fixed stream; only the seed varies.
constexpr uint64_t kStream = 54;
// Divided, not multiplied by a reciprocal, so the top draw gives exactly 1.
constexpr float kValueDivisor = 16777215.0f;

struct Generator {
    RandomState state;
    bool seeded = false;
};

Generator& Gen() {
    static Generator gen;
    return gen;
}

uint32_t Step(RandomState& s) {
    const uint64_t old = s.state;
    s.state = old * kMultiplier + s.increment;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

}  // namespace

void Random::EnsureSeeded() {
    if (Gen().seeded) return;
    // The engine's own start-up seed; the game reseeds with its own clock rule.
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    InitState(static_cast<uint32_t>(ticks));
}

void Random::InitState(uint32_t seed) {
    Generator& gen = Gen();
    gen.state.state = 0;
    gen.state.increment = (kStream << 1u) | 1u;
    Step(gen.state);
    gen.state.state += seed;
    Step(gen.state);
    gen.seeded = true;
}

RandomState Random::State() {
    EnsureSeeded();
    return Gen().state;
}

void Random::SetState(const RandomState& state) {
    Generator& gen = Gen();
    gen.state = state;
    // An even increment would halve the period; the stream constant is always odd.
    gen.state.increment |= 1u;
    gen.seeded = true;
}

uint32_t Random::NextUInt() {
    EnsureSeeded();
    return Step(Gen().state);
}

float Random::Value() {
    return static_cast<float>(NextUInt() >> 8u) / kValueDivisor;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // Draws below 2^32 mod span would make the low results more likely.
    const uint32_t threshold = (0u - span) % span;
    uint32_t r = 0;
    do {
        r = NextUInt();
    } while (r < threshold);
    return static_cast<int>(static_cast<int64_t>(min) + r % span);
}

float Random::Range(float min, float max) {
    return min + Value() * (max - min);
}

}  // namespace eng
