#pragma once
// The process-wide uniform random source (PCG32). Every draw of the game comes from this one
// sequence, so a seeded run repeats exactly. Main thread only.
#include <cstdint>

namespace eng {

struct RandomState {
    uint64_t state = 0;
    uint64_t increment = 0;
    friend bool operator==(const RandomState&, const RandomState&) = default;
};

class Random {
public:
    // In [0, 1], both ends reachable: a 24-bit draw divided by 2^24 - 1.
    static float Value();
    // In [min, max); min when max <= min. Unbiased.
    static int Range(int min, int max);
    // min + Value() * (max - min), so both ends are reachable.
    static float Range(float min, float max);
    // The raw 32-bit draw.
    static uint32_t NextUInt();

    static void InitState(uint32_t seed);
    static RandomState State();
    static void SetState(const RandomState& state);

private:
    static void EnsureSeeded();
};

}  // namespace eng
