#pragma once
// Names of the global-bus events the play HUD listens to.
namespace cafe {

struct VQHudEvents {
    static constexpr const char* kMoneyChanged = "EVENT_MONEY_CHANGED";                 // float
    static constexpr const char* kGemChanged = "EVENT_GEM_CHANGED";                     // float
    static constexpr const char* kEnergyChanged = "EVENT_ENERGY_CHANGED";               // int
    static constexpr const char* kMoneyEarningEffect = "EVENT_MONEY_EARNING_EFFECT";    // float
    static constexpr const char* kEnergyEarningEffect = "EVENT_ENERGY_EARNING_EFFECT";  // int
};

}  // namespace cafe
