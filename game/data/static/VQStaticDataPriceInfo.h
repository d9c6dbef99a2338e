#pragma once
// Energy prices: of skipping delivery time, and of money.
#include "game/data/static/VQStaticDataBase.h"

namespace cafe {

class VQStaticDataPriceInfo : public VQStaticDataBase {
public:
    // Seconds of waiting that one energy skips, and money worth one energy.
    void SetPrices(double speedUpSecondPerEnergy, float profitPerOneEnergy) {
        _speedUpSecondPerEnergy = speedUpSecondPerEnergy;
        _profitPerOneEnergy = profitPerOneEnergy;
    }
    double SpeedUpSecondPerEnergy() const { return _speedUpSecondPerEnergy; }
    float ProfitPerOneEnergy() const { return _profitPerOneEnergy; }

    // A ceiling: 10.5 s at 10 s per energy cost 2.
    int EnergyPriceForSpeedUp(double totalSeconds) const;
    int EnergyForMoney(float money) const;
    float MoneyForEnergy(int energy) const;

private:
    double _speedUpSecondPerEnergy = 10.0;
    float _profitPerOneEnergy = 1.f;
};

}  // namespace cafe
