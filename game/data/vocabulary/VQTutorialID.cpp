/*
 * Holds the table that pairs each TutorialID number with its text name and hands it out through
 * the VQEnumNameTable specialisation. The table is constant data with no shared state, so calls
 * may come in any order.
 */
#include "game/data/vocabulary/VQTutorialID.h"

namespace cafe {

namespace {

// Numbers are written out by hand, not taken from the enum, so a new hint needs a row here as well
// as an enumerator. Rows rise by number, in the enumerators' order.
constexpr VQEnumNameEntry kTutorialIDNames[] = {
    {0, "Unknown"},
    {1, "InitialIntroductionGameScreen"},
    {2, "InitialIntroductionTaskScreen"},
    {21, "SetPriceDragSlider"},
    {22, "SetPriceConfirmButton"},
    {31, "AcceptOrderButton"},
    {41, "OrderApp_Exit"},
    {51, "TaskOpenCafe"},
    {61, "MenuButton_OrderApp"},
    {101, "LeverCoffeeBean"},
    {102, "LeverSteamMilk"},
    {103, "LeverSyrup"},
    {104, "LeverWater"},
    {105, "LeverCinnamonPowder"},
    {111, "LeverCoffeeBean_UIHand"},
    {112, "LeverSteamMilk_UIHand"},
    {113, "LeverSyrup_UIHand"},
    {114, "LeverWater_UIHand"},
    {115, "LeverCinnamonPowder_UIHand"},
    {121, "LeverJuiceButton"},
    {122, "LeverBlenderButton"},
    {131, "TapDrinkToDeliver"},
    {132, "TapDrinkToDeliver_UIHand"},
    {141, "LeverJuiceButton_UIHand"},
    {142, "LeverBlenderButton_UIHand"},
    {201, "TapRecipeToCompleteOrder"},
    {202, "TapRecipeToCompleteOrder_UIHand"},
    {301, "TapPaymentMethod"},
    {302, "TapPaymentMethod_UIHand"},
    {401, "TapCafeOpenSign"},
    {402, "TapTryTrash"},
    {1001, "CloseCafe_CloseButton"},
    {1002, "DailyReport_CloseButton"},
    {1101, "CurrentOrder_SpeedUpButton"},
    {2001, "AimDirectionLineToTarget"},
    {3001, "Checkout_Cash"},
    {3002, "Checkout_Card"},
    {4001, "PickUpContainerBox"},
    {4002, "OpenContainerBox"},
    {4101, "LeaveCashierDesk"},
};

}  // namespace

// The span is a view of the static array, not a copy, so it stays valid for the whole run.
std::span<const VQEnumNameEntry> VQEnumNameTable<VQTutorialID::TutorialID>::Names() {
    return kTutorialIDNames;
}

}  // namespace cafe
