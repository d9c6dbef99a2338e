/*
 * Gives each animation request a fixed number whose range tells who it is for and whether it moves
 * only the arms, so the three helpers can sort requests without listing them.
 */
#pragma once
// Numbered animation requests for customers (1011-1222) and staff (2011-2121); each character's
// animator bridge turns them into its controller's parameters.
#include <cstdint>

namespace cafe {

// The numbers carry meaning for the range tests below and are registered with their names for the
// behaviour graphs, so a new entry has to fall in the right range.
enum class VQNPCAnimType : int32_t {
    None = 0,
    Customer_IdleNormal = 1011,
    Customer_Walk = 1021,
    Customer_IdleSitDown = 1031,
    Customer_StandUp = 1040,
    Customer_PassOverCheckout = 1051,
    Customer_PassOverCheckout_End = 1052,
    Customer_PickUpHigh = 1061,
    Customer_PickUpMiddle = 1062,
    Customer_PickUpLow = 1063,
    Customer_Payment_Fail = 1071,
    Customer_Payment_Success = 1072,
    Customer_Payment_Success_With_Joy = 1073,
    Customer_Drive_Idle = 1101,
    Customer_Drive_WaitInLine = 1111,
    Customer_Drive_PassOver = 1121,
    Customer_Upper_None = 1201,
    Customer_Upper_Holding = 1211,
    Customer_Upper_Eating = 1221,
    Customer_Upper_Drinking = 1222,
    Staff_IdleNormal = 2011,
    Staff_Walk = 2012,
    Staff_Checkout = 2021,
    Staff_MakeCoffee = 2031,
    Staff_CleaningTable = 2041,
    Staff_IdleReadyToHire = 2051,
    Staff_Upper_None = 2101,
    Staff_Upper_Holding_Box = 2111,
    Staff_Upper_Holding_Tray = 2121,
};

inline bool IsNPCAnimTypeCustomer(VQNPCAnimType t) {
    return int32_t(t) >= 1000 && int32_t(t) < 2000;
}
inline bool IsNPCAnimTypeStaff(VQNPCAnimType t) {
    return int32_t(t) >= 2000 && int32_t(t) < 3000;
}
// For example, 1211 and 2121 are arm requests, while 1121 and 2051 lie outside both ranges.
inline bool IsNPCAnimTypeUpperBody(VQNPCAnimType t) {
    return (int32_t(t) >= 1200 && int32_t(t) < 1300) || (int32_t(t) >= 2100 && int32_t(t) < 2200);
}

}  // namespace cafe
