// The licence card's two-line split of its ingredient list.
#include <gtest/gtest.h>

#include "game/orderapp/manage/VQPfUIOrderAppPageManageRecipeItem.h"

namespace cafe::test {
namespace {

using Card = VQPfUIOrderAppPageManageRecipeItem;

TEST(IngredientLines, PiecesFillTheFirstLineToTheLimitThenEverythingFollowsOnTheSecond) {
    struct Case {
        const char* text;
        const char *first, *second;
    };
    const Case cases[] = {
        {"", "", ""},
        // 5 + 7 units make exactly 12 and stay together; the 4 after them go on.
        {"Bean,Sirups Milk", "Bean,Sirups", "Milk"},
        // A first name longer than the limit still starts the first line.
        {"Strawberryjam,Ice", "Strawberryjam,", "Ice"},
        {"Bean,Ice", "Bean,Ice", ""},
        // Once one piece has moved on, a short one after it does not come back.
        {"Coffee bean,Chocolate,Ice", "Coffee bean,", "Chocolate,Ice"},
        // Units are letters as read, not bytes.
        {"Café,Crème,Lait", "Café,Crème,", "Lait"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto [first, second] = Card::_SplitStrings(c.text, Card::kIngredientLineLimit);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

TEST(IngredientLines, TheNextSplitIsTheNextCommaOrBlankElseTheLastIndex) {
    EXPECT_EQ(Card::_FindNextSplitIndex("Bean,Milk", 0), 4u);
    EXPECT_EQ(Card::_FindNextSplitIndex("Bean,Milk", 5), 8u);
    EXPECT_EQ(Card::_FindNextSplitIndex("Coffee bean", 0), 6u);
    EXPECT_EQ(Card::_FindNextSplitIndex("Coffee bean", 7), 10u);
}

}  // namespace
}  // namespace cafe::test
