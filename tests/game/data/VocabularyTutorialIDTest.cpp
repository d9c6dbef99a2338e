/*
 * Guards the numeric values of the tutorial enum from two sides: a hand-written list pins selected
 * members to their numbers, and the name table is checked for its size, its order and its lookups
 * in both directions. A changed enum shows up here before it can disturb stored data.
 */
#include <gtest/gtest.h>

#include "game/data/vocabulary/VQEnumNames.h"
#include "game/data/vocabulary/VQTutorialID.h"

namespace cafe {
namespace {

using T = VQTutorialID::TutorialID;

// The tutorial record stores these numbers; a renumbered member would silently reset a hint.
TEST(VocabularyTutorialID, HintNumbersAndNamesAgreeWithTheSavedValues) {
    const std::pair<T, int> pinned[] = {
        {T::Unknown, 0},
        {T::TaskOpenCafe, 51},
        {T::MenuButton_OrderApp, 61},
        {T::LeverCoffeeBean, 101},
        {T::LeverCinnamonPowder_UIHand, 115},
        {T::LeverJuiceButton, 121},
        {T::TapDrinkToDeliver_UIHand, 132},
        {T::LeverBlenderButton_UIHand, 142},
        {T::TapRecipeToCompleteOrder_UIHand, 202},
        {T::TapCafeOpenSign, 401},
        {T::TapTryTrash, 402},
        {T::CurrentOrder_SpeedUpButton, 1101},
        {T::LeaveCashierDesk, 4101},
    };
    for (auto [id, number] : pinned)
        EXPECT_EQ(static_cast<int>(id), number);

    auto table = VQEnumNames::Table<T>();
    EXPECT_EQ(table.size(), 40u);
    // Strictly rising values also rule out two names sharing one number; the loop starts at 1
    // because each entry is compared with the one before it.
    for (size_t i = 1; i < table.size(); ++i)
        EXPECT_LT(table[i - 1].value, table[i].value);
    EXPECT_EQ(VQEnumNames::NameOf(T::TapTryTrash), "TapTryTrash");
    T parsed = T::Unknown;
    ASSERT_TRUE(VQEnumNames::TryParse("LeverSyrup_UIHand", parsed));
    EXPECT_EQ(parsed, T::LeverSyrup_UIHand);
    EXPECT_EQ(static_cast<int>(parsed), 113);
}

}  // namespace
}  // namespace cafe
