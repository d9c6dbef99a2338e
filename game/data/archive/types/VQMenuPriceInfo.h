#pragma once
// The selling price the player set for one recipe and the energy paid for price changes.
namespace cafe {

struct VQMenuPriceInfo {
    float CurrentPrice = 0;
    float PreviousMaxPrice = 0;
    int PreviousMaxPaidEnergy = 0;
};

}  // namespace cafe
