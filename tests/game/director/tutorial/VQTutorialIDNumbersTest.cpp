/*
 * Pins the number behind each tutorial hint name to a hand-written table. A row's name is parsed
 * to an id, the id is compared with the number and then turned back into a name, so both
 * directions of VQEnumNames are covered. The two counts at the end catch what the rows alone
 * cannot, such as a hint that the table does not list.
 */
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "game/data/vocabulary/VQEnumNames.h"
#include "game/data/vocabulary/VQTutorialID.h"

namespace cafe::test {
namespace {

using ID = VQTutorialID::TutorialID;

// Every hint keys its saved show count by these numbers, so each name must keep its number.
TEST(VQTutorialIDNumbersTest, EveryHintNameKeepsItsSavedNumber) {
    const std::pair<std::string_view, int> hints[] = {
        {"Unknown", 0},
        {"InitialIntroductionGameScreen", 1},
        {"InitialIntroductionTaskScreen", 2},
        {"SetPriceDragSlider", 21},
        {"SetPriceConfirmButton", 22},
        {"AcceptOrderButton", 31},
        {"OrderApp_Exit", 41},
        {"TaskOpenCafe", 51},
        {"MenuButton_OrderApp", 61},
        {"LeverCoffeeBean", 101},
        {"LeverSteamMilk", 102},
        {"LeverSyrup", 103},
        {"LeverWater", 104},
        {"LeverCinnamonPowder", 105},
        {"LeverCoffeeBean_UIHand", 111},
        {"LeverSteamMilk_UIHand", 112},
        {"LeverSyrup_UIHand", 113},
        {"LeverWater_UIHand", 114},
        {"LeverCinnamonPowder_UIHand", 115},
        {"LeverJuiceButton", 121},
        {"LeverBlenderButton", 122},
        {"TapDrinkToDeliver", 131},
        {"TapDrinkToDeliver_UIHand", 132},
        {"LeverJuiceButton_UIHand", 141},
        {"LeverBlenderButton_UIHand", 142},
        {"TapRecipeToCompleteOrder", 201},
        {"TapRecipeToCompleteOrder_UIHand", 202},
        {"TapPaymentMethod", 301},
        {"TapPaymentMethod_UIHand", 302},
        {"TapCafeOpenSign", 401},
        {"TapTryTrash", 402},
        {"CloseCafe_CloseButton", 1001},
        {"DailyReport_CloseButton", 1002},
        {"CurrentOrder_SpeedUpButton", 1101},
        {"AimDirectionLineToTarget", 2001},
        {"Checkout_Cash", 3001},
        {"Checkout_Card", 3002},
        {"PickUpContainerBox", 4001},
        {"OpenContainerBox", 4002},
        {"LeaveCashierDesk", 4101},
    };
    std::set<int> numbers;
    for (auto [name, number] : hints) {
        SCOPED_TRACE(std::string(name));
        // The id starts as Unknown, so a failed parse could pass for the first hint; the ASSERT
        // ends the test before the number is compared.
        ID id = ID::Unknown;
        ASSERT_TRUE(VQEnumNames::TryParse(name, id));
        EXPECT_EQ(static_cast<int>(id), number);
        EXPECT_EQ(VQEnumNames::NameOf(id), name);
        numbers.insert(number);
    }
    // The first count shows that no two rows share a number, the second that the enum's table has
    // no entry beyond the list. A new hint needs a row here and both counts raised to 41.
    EXPECT_EQ(numbers.size(), 40u);
    EXPECT_EQ(VQEnumNames::Table<ID>().size(), 40u);
}

}  // namespace
}  // namespace cafe::test
