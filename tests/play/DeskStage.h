#pragma once
// A front desk stage from records: a fresh game booted, then the records a cafe has when the
// teaching tasks before its first checkout are done (beans on a plate, the espresso priced, the
// sign turned to open) written and the cafe rebuilt from them.
#include <cstdint>

#include "support/TempDir.h"

namespace cafe::test {

// The stage's own prices and counts: a bill with cents, so the keypad types a point and the
// drawer counts coins.
constexpr float kEspressoPrice = 3.65f;
constexpr int kBeansOnThePlate = 12;
constexpr float kCakePrice = 4.80f;

// What the stage starts from beyond the teaching tasks' beans and price.
struct StageRecords {
    // The cafe has reached the level at which the desk's tip box stands.
    bool tipBox = false;
    // Chocolate cakes on a plate of their own, for customers who take goods to the desk.
    int cakes = 0;
};

// The index of the first checkout task in the shipped chain, and the first task after the run of
// checkout tasks that follows it.
bool CheckoutTasks(int& first, int& after);

// Boots a fresh game, writes the open cafe at its first checkout task and rebuilds it, then taps
// the welcome cards away; `first` and `after` bound the run of checkout tasks. Fails the test on
// the way (use ASSERT_NO_FATAL_FAILURE).
void OpenTheCafe(const TempDir& dir, uint32_t seed, const StageRecords& stage, int& first, int& after);

}  // namespace cafe::test
