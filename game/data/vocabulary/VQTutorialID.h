/*
 * Defines the hint numbers as a scoped enum and declares the specialisation through which generic
 * enum-name code reaches their text names.
 */
#pragma once
// The numbers of the hints shown to the player. The tutorial record keys its show counts by them,
// so they are part of that file's content and must never be renumbered.
#include <cstdint>
#include <span>

#include "game/data/vocabulary/VQEnumNames.h"

namespace cafe {

class VQTutorialID {
public:
    // The numbers have gaps, and a _UIHand variant sits at no fixed distance from its partner:
    // LeverCoffeeBean goes from 101 to 111, LeverJuiceButton from 121 to 141, TapDrinkToDeliver
    // from 131 to 132. Name the enumerator instead of computing it by adding an offset.
    enum class TutorialID : int32_t {
        Unknown = 0,
        InitialIntroductionGameScreen = 1,
        InitialIntroductionTaskScreen = 2,
        SetPriceDragSlider = 21,
        SetPriceConfirmButton = 22,
        AcceptOrderButton = 31,
        OrderApp_Exit = 41,
        TaskOpenCafe = 51,
        MenuButton_OrderApp = 61,
        LeverCoffeeBean = 101,
        LeverSteamMilk = 102,
        LeverSyrup = 103,
        LeverWater = 104,
        LeverCinnamonPowder = 105,
        LeverCoffeeBean_UIHand = 111,
        LeverSteamMilk_UIHand = 112,
        LeverSyrup_UIHand = 113,
        LeverWater_UIHand = 114,
        LeverCinnamonPowder_UIHand = 115,
        LeverJuiceButton = 121,
        LeverBlenderButton = 122,
        TapDrinkToDeliver = 131,
        TapDrinkToDeliver_UIHand = 132,
        LeverJuiceButton_UIHand = 141,
        LeverBlenderButton_UIHand = 142,
        TapRecipeToCompleteOrder = 201,
        TapRecipeToCompleteOrder_UIHand = 202,
        TapPaymentMethod = 301,
        TapPaymentMethod_UIHand = 302,
        TapCafeOpenSign = 401,
        TapTryTrash = 402,
        CloseCafe_CloseButton = 1001,
        DailyReport_CloseButton = 1002,
        CurrentOrder_SpeedUpButton = 1101,
        AimDirectionLineToTarget = 2001,
        Checkout_Cash = 3001,
        Checkout_Card = 3002,
        PickUpContainerBox = 4001,
        OpenContainerBox = 4002,
        LeaveCashierDesk = 4101,
    };
};

// Declared beside the enum so that code including this header sees the specialisation before it
// first uses the table for TutorialID; a later declaration could come after the general template
// was already instantiated.
template <>
struct VQEnumNameTable<VQTutorialID::TutorialID> {
    static std::span<const VQEnumNameEntry> Names();
};

}  // namespace cafe
