/*
 * Checks how game types, scores and tasks become display text. The fixture loads a tiny term
 * table, so most lookups find no text and show the fallback to the key itself. The final test
 * leaves that table aside and verifies the real text assets against every key the code names.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Assets.h"
#include "engine/locale/Localization.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "support/EngineFixture.h"

namespace cafe {
namespace {

// Localization data is global, so TearDown resets it to keep these terms out of other tests.
// German is enabled but has no terms, and the third language is disabled.
class LocaleTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Localization::SetData(
            {{"English", "en", true}, {"Deutsch", "de", true}, {"Off", "xx", false}},
            {{"en", {{"FoodMilk", "Milk"}, {"TextNone", "None"}, {"Empty", ""}}}, {"de", {}}});
    }
    void TearDown() override {
        eng::Localization::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(LocaleTest, MissingOrEmptyTermsFallBackToTheKey) {
    auto* h = VQLocaleHandler::Instance();
    EXPECT_EQ(h->GetLocalizedString(""), "");
    EXPECT_EQ(h->GetLocalizedString("NoSuchKey"), "NoSuchKey");
    EXPECT_EQ(h->GetLocalizedString("Empty"), "Empty");
    // The type is first turned into the key FoodMilk, whose English text is Milk.
    EXPECT_EQ(h->NameOf(VQInteractableType::VQType(10102)), "Milk");
    EXPECT_EQ(h->NameOf(VQInteractableType::VQType(41)), "");
    EXPECT_EQ(h->NameOfCashierDesk(VQInteractableType::VQType(0)), "None");
    // Type 41 has no item name above but does have a desk name. The table has no text for it, so
    // the key is shown.
    EXPECT_EQ(h->NameOfCashierDesk(VQInteractableType::VQType(41)), "CashierDeskNameDelivery1");
    // Action names never show their key.
    EXPECT_EQ(h->GetInteractableActionName(VQInteractableType::VQInteractionType(1001)), "");
    EXPECT_EQ(h->GetInteractableActionName(VQInteractableType::VQInteractionType(0)), "");
}

TEST_F(LocaleTest, LanguagesSkipDisabledOnesAndChangeByIndex) {
    auto* h = VQLocaleHandler::Instance();
    ASSERT_EQ(h->AllLanguages().size(), 2u);
    EXPECT_EQ(h->CurrentLocaleIndex(), 0);
    // The disabled language is not listed, which leaves indexes 0 and 1. Index 2 is refused and
    // the current language stays.
    EXPECT_FALSE(h->ChangeLocale(2));
    EXPECT_TRUE(h->ChangeLocale(1));
    EXPECT_EQ(eng::Localization::CurrentLanguageCode(), "de");
    // A term absent in German falls back to its key, not to the English text.
    EXPECT_EQ(h->GetLocalizedString("FoodMilk"), "FoodMilk");
    // Two calls starting at index 1 give 1 and then 0, so the step is not simply the current index
    // plus one.
    h->LoopLocale();
    EXPECT_EQ(h->CurrentLocaleIndex(), 1);
    h->LoopLocale();
    EXPECT_EQ(h->CurrentLocaleIndex(), 0);
}

TEST_F(LocaleTest, ReviewLinesUseTheirStarBand) {
    auto* h = VQLocaleHandler::Instance();
    // Scores below the lowest band use band 1, and 7 uses band 5. Only the start of the key is
    // compared, because the part after the band number may differ.
    for (int score : {-3, 0, 1})
        EXPECT_EQ(h->DailyReportCharacterChatOf(score).rfind("ReviewNPCChat1_", 0), 0u);
    EXPECT_EQ(h->DailyReportCharacterChatOf(7).rfind("ReviewNPCChat5_", 0), 0u);
    // No text exists for the label, so its key TextSECTION appears in front of the number.
    EXPECT_EQ(h->NameOfCafeSection(3), "TextSECTION 3");
    EXPECT_EQ(h->StaffNameOf(DescriptorElement::VQStaffType(302)), "StaffName_StockClerk2");
    EXPECT_EQ(h->DescriptionOfTask(VQTaskType::VQTask::Task_OpenDelivery), "Task_OpenDelivery");
}

TEST(LocaleTerms, EveryKeyTheCodeNamesHasAnEnglishText) {
    eng::Localization::Reset();
    ASSERT_TRUE(eng::Localization::LoadFromAssets());
    std::set<std::string> keys;
    for (auto k : VQLocaleHandler::AllTermConstants())
        keys.insert(std::string(k));
    for (auto& k : VQLocaleHandler::AllEnumKeys())
        keys.insert(k);
    // The set merges keys named both as constants and through enums. Adding or removing a distinct
    // key means updating this count.
    EXPECT_EQ(keys.size(), 334u);
    for (const auto& k : keys) {
        // Asks the table directly, since GetLocalizedString would hide an absent text behind its
        // key.
        auto text = eng::Localization::GetTermText(k, "en");
        EXPECT_TRUE(text && !text->empty()) << k;
    }
    for (const char* k : {"TextUnlockAt", "MessageObtainedCashFormat", "HowToRaiseCafeLevelFormat"}) {
        // The closing brace is left out of the search so that a placeholder with a format after
        // the number is accepted too.
        EXPECT_NE(eng::Localization::GetTermText(k, "en")->find("{0"), std::string::npos) << k;
    }
    eng::Localization::Reset();
}

}  // namespace
}  // namespace cafe
