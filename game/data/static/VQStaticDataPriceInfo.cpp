/*
 * Converts waiting time or money into a whole count of energy by truncating the quotient and
 * adding one when a remainder is left, and converts energy back into money by plain
 * multiplication.
 */
#include "game/data/static/VQStaticDataPriceInfo.h"

#include <cmath>
#include <limits>

#include "game/core/helpers/AfxGlobal.h"

namespace cafe {

namespace {

// Huge ratios are clamped rather than overflowing the energy count.
int ClampToInt(double value) {
    // The negated comparison also sends NaN here, since casting NaN to int is undefined.
    if (!(value < static_cast<double>(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    if (value < 0.0) return 0;
    return static_cast<int>(value);
}

}  // namespace

int VQStaticDataPriceInfo::EnergyPriceForSpeedUp(double totalSeconds) const {
    // A zero, negative or NaN amount or rate yields 0 and never reaches the division.
    if (!(totalSeconds > 0.0) || !(_speedUpSecondPerEnergy > 0.0)) return 0;
    const int n = ClampToInt(totalSeconds / _speedUpSecondPerEnergy);
    if (n == std::numeric_limits<int>::max()) return n;
    // At 10 s per energy, 25 s give n = 2 with 5 s left, so 3; exactly 20 s stay at 2.
    return totalSeconds - _speedUpSecondPerEnergy * n > 0.0 ? n + 1 : n;
}

int VQStaticDataPriceInfo::EnergyForMoney(float money) const {
    if (!(money > 0.f) || !(_profitPerOneEnergy > 0.f)) return 0;
    const int n = ClampToInt(static_cast<double>(money / _profitPerOneEnergy));
    if (n == std::numeric_limits<int>::max()) return n;
    return AfxGlobal::RoundMoney(money - _profitPerOneEnergy * static_cast<float>(n)) > 0.f ? n + 1 : n;
}

float VQStaticDataPriceInfo::MoneyForEnergy(int energy) const {
    if (energy <= 0) return 0.f;
    return _profitPerOneEnergy * static_cast<float>(energy);
}

}  // namespace cafe
