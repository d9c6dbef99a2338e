/*
 * Pins down the lookups of DescriptorElement: which group a value falls in, what the member lists
 * hold, and which amounts, rewards and names belong to a value. Grouping goes by numeric range
 * while the lists hold named members, so the two can differ on the same number, and raw integers
 * are cast to show it. Marker and unknown values are answered with None, zero, an empty string or
 * a null list.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {
namespace {

using D = DescriptorElement;

TEST(VocabularyDescriptorElement, SkinRangesCountUnnamedStaffSkinButListsOnlyMembers) {
    // 3006 lies inside the staff range but has no enumerator, so it gets a kind here and yet must
    // be absent from the lists below.
    EXPECT_EQ(D::SkinKindOf(static_cast<D::VQSkinType>(3006)), D::VQSkinKind::Staff);
    EXPECT_EQ(D::SkinKindOf(D::VQSkinType::Cafe_End), D::VQSkinKind::None);
    EXPECT_EQ(D::SkinKindOf(D::VQSkinType::CafeFloor6), D::VQSkinKind::CafeFloor);
    const auto& all = D::GetAllSkinTypes();
    EXPECT_EQ(all.size(), 17u);
    EXPECT_EQ(std::count(all.begin(), all.end(), static_cast<D::VQSkinType>(3006)), 0);
    // The list for a kind comes back as a pointer, null when the kind has none. The ASSERT stops
    // the test before the next line dereferences it.
    ASSERT_NE(D::GetAllSkinTypes(D::VQSkinKind::Staff), nullptr);
    EXPECT_EQ(D::GetAllSkinTypes(D::VQSkinKind::Staff)->size(), 5u);
    EXPECT_EQ(D::GetAllSkinTypes(D::VQSkinKind::Cafe)->front(), D::VQSkinType::Cafe1);
    EXPECT_EQ(D::GetAllSkinTypes(D::VQSkinKind::None), nullptr);
    EXPECT_EQ(D::GetAllSkinTypes(static_cast<D::VQSkinKind>(102)), nullptr);
    EXPECT_EQ(D::GetAllSkinKinds(), (std::vector<D::VQSkinKind>{D::VQSkinKind::Cafe, D::VQSkinKind::CafeFloor,
                                                                D::VQSkinKind::Staff}));
}

TEST(VocabularyDescriptorElement, DefaultSkinFallsBackToTheFirstCafeSkin) {
    // None has no skin list at all, yet its default is still a real skin.
    EXPECT_EQ(D::DefaultSkinOf(D::VQSkinKind::None), D::VQSkinType::Cafe1);
    EXPECT_EQ(D::DefaultSkinOf(D::VQSkinKind::Cafe), D::VQSkinType::Cafe1);
    EXPECT_EQ(D::DefaultSkinOf(D::VQSkinKind::CafeFloor), D::VQSkinType::CafeFloor1);
    EXPECT_EQ(D::DefaultSkinOf(D::VQSkinKind::Staff), D::VQSkinType::Staff1);
}

TEST(VocabularyDescriptorElement, MapsHaveNoNextMapAndEnvironmentIndexWraps) {
    EXPECT_EQ(D::NextMapOf(D::VQMapType::Map1), D::VQMapType::None);
    EXPECT_EQ(D::NextMapOf(static_cast<D::VQMapType>(77)), D::VQMapType::None);
    EXPECT_TRUE(D::IsLastMap(D::VQMapType::Map1));
    // None has no next map either, but that alone does not make it the last map.
    EXPECT_FALSE(D::IsLastMap(D::VQMapType::None));
    EXPECT_EQ(D::GetNextEnvironment(12), D::VQMapType::Map1);
    EXPECT_EQ(D::GetAllEnvironmentTypes().size(), 11u);
    // Valid indexes run from 0 to 10. Anything outside gives the first environment, 101: index 11
    // would also get there by wrapping, but -1 would then give the last one. Inside the range,
    // index 3 gives 104.
    EXPECT_EQ(static_cast<int>(D::GetEnvironmentTypeOf(-1)), 101);
    EXPECT_EQ(static_cast<int>(D::GetEnvironmentTypeOf(11)), 101);
    EXPECT_EQ(static_cast<int>(D::GetEnvironmentTypeOf(3)), 104);
}

TEST(VocabularyDescriptorElement, CashPiecesAmountsAndLabels) {
    struct Case {
        D::VQCashType cash;
        float amount;
        int cents;
        const char* label;
    };
    // The two bytes before the number are the UTF-8 cent sign. The space after them also ends the
    // hex escape, which would otherwise swallow the digits as part of the byte.
    const Case cases[] = {
        {D::VQCashType::Cent_1, 0.01f, 1, "\xC2\xA2 1"},
        {D::VQCashType::Cent_10, 0.1f, 10, "\xC2\xA2 10"},
        {D::VQCashType::Cent_25, 0.25f, 25, "\xC2\xA2 25"},
        {D::VQCashType::Bill_1, 1.f, 100, "$ 1"},
        {D::VQCashType::Bill_50, 50.f, 5000, "$ 50"},
        {D::VQCashType::None, 0.f, 0, ""},
        {D::VQCashType::Cent_Begin, 0.f, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(D::CashAmountOf(c.cash), c.amount) << c.label;
        EXPECT_EQ(D::CashAmountOfInCent(c.cash), c.cents) << c.label;
        EXPECT_EQ(D::CashStringOf(c.cash), c.label);
    }
    const auto& all = D::GetAllCashTypes();
    ASSERT_EQ(all.size(), 10u);
    // The list starts with the largest piece and ends with the smallest, against the ascending
    // order of the other vocabulary lists.
    EXPECT_EQ(all.front(), D::VQCashType::Bill_50);
    EXPECT_EQ(all.back(), D::VQCashType::Cent_1);
    EXPECT_TRUE(D::IsCashTypeCent(D::VQCashType::Cent_50));
    EXPECT_FALSE(D::IsCashTypeBill(D::VQCashType::Cent_50));
}

TEST(VocabularyDescriptorElement, ShopItemsGiveTheBankRewardsOnly) {
    // Starting at -1 shows that both outputs are written even when the answer is zero. The later
    // calls reuse the variables, so the 20 left by the money pack has to be cleared by the energy
    // pack.
    float money = -1.f;
    int energy = -1;
    D::GetValueOfShopItem(D::VQShopItem::MoneyPackRV, money, energy);
    EXPECT_FLOAT_EQ(money, 20.f);
    EXPECT_EQ(energy, 0);
    D::GetValueOfShopItem(D::VQShopItem::EnergyPackRV, money, energy);
    EXPECT_FLOAT_EQ(money, 0.f);
    EXPECT_EQ(energy, 10);
    D::GetValueOfShopItem(D::VQShopItem::BonusDaily, money, energy);
    EXPECT_FLOAT_EQ(money, 0.f);
    EXPECT_EQ(energy, 0);
    EXPECT_EQ(D::GetRewardOfDailyBonus(D::VQShopItem::BonusDaily), 1);
    int gem = 5, gold = 5;
    EXPECT_EQ(D::GetShopPriceForCoinPack(D::VQShopItem::MoneyPackRV, gem, gold), 0);
    // Both started at 5, so a sum of zero needs each of them to have been overwritten.
    EXPECT_EQ(gem + gold, 0);
}

TEST(VocabularyDescriptorElement, StaffAndCustomerGroups) {
    EXPECT_EQ(D::GetAllStaffTypes().size(), 11u);
    // Index 5 is the first stock clerk, so inserting a staff member ahead of it breaks this line.
    EXPECT_EQ(D::GetAllStaffTypes()[5], D::VQStaffType::StockClerk1);
    EXPECT_EQ(D::StaffKindOf(D::VQStaffType::Busser3), D::VQStaffKind::Busser);
    EXPECT_EQ(D::StaffKindOf(D::VQStaffType::Barista_End), D::VQStaffKind::None);
    EXPECT_TRUE(D::Staff_IsFirstStaff(D::VQStaffType::StockClerk1));
    EXPECT_FALSE(D::Staff_IsFirstStaff(D::VQStaffType::Barista2));
    EXPECT_TRUE(D::IsCustomerTypeCar(D::VQCustomerType::CustomerCar4));
    EXPECT_FALSE(D::IsCustomerTypeCustomer(D::VQCustomerType::CustomerCar1));
    EXPECT_TRUE(D::IsOrderAppServiceExpansionPack(D::VQOrderAppServiceType::CafeGrowthPack));
    EXPECT_FALSE(D::IsOrderAppServiceExpansionPack(D::VQOrderAppServiceType::CleanupEmptyBox));
    // With a fixed seed the 20 draws do not vary from run to run. The loop asks only that no car
    // turns up, not for a particular customer.
    eng::Random::InitState(7);
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(D::IsCustomerTypeCustomer(D::GetRandomCustomerType()));
}

TEST(VocabularyDescriptorElement, TemplateLookups) {
    EXPECT_FLOAT_EQ(D::TargetOfDailyQuest(D::VQDailyQuestType::CompleteAllQuest), 7.f);
    EXPECT_FLOAT_EQ(D::TargetOfDailyQuest(D::VQDailyQuestType::Kill500Monsters), 500.f);
    EXPECT_EQ(D::ThemeNameOf(D::VQThemeType::Winter2), "SNOW BASE");
    EXPECT_EQ(D::GetAllThemeTypes().size(), 7u);
    EXPECT_EQ(D::NameOfSpecialItem(D::VQSpecialItemType::End), "");
    EXPECT_TRUE(D::IsLevelDifficult(D::VQLevelDifficulty::VeryHard));
    EXPECT_FALSE(D::IsLevelDifficult(D::VQLevelDifficulty::Normal));
    // No seed is set in this test, so the equality relies on the draw having a single outcome.
    EXPECT_EQ(D::GetRandomAvata(), D::VQAvataType::Avata1);
}

}  // namespace
}  // namespace cafe
