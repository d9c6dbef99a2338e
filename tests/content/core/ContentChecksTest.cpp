/*
 * Runs the content checkers twice over: on the shipped content, where they must find nothing, and
 * on content broken on purpose, where they must name the exact fault. The broken cases replace
 * registered templates, localization data or skin entries and then look for the expected wording
 * in the returned list of findings. Two tests go further and boot from the splash scene, with the
 * game state reset and the archive and preferences pointed at a temporary folder beforehand, to
 * inspect the controller and the skin manager that the running game uses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/core/CoreContent.h"
#include "content/core/CoreContentChecks.h"
#include "content/core/SkinContent.h"
#include "content/core/VQPfPoolPlaceholder.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/locale/Localization.h"
#include "engine/render/Texture2D.h"
#include "game/core/flow/ControllerGame.h"
#include "game/core/flow/GameState.h"
#include "game/core/flow/VQSceneManager.h"
#include "game/core/flow/VirtualLevels.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

// Writes the pool type straight into an item, which lets a test give a template the wrong stamp.
// The tag is declared in place and needs no definition; it only keeps this specialization apart
// from those made with other tags.
template <>
struct eng::Designer<struct ContentChecksTag> {
    static void Stamp(cafe::VQObjectPoolItemBase& item, cafe::VQObjectPoolItemType type) {
        item._objectItemType = type;
    }
};

namespace cafe::content {
namespace {

class ContentChecksTest : public eng::test::EngineTest {
protected:
    // Localization data is shared by the whole process, so the table one test sets would otherwise
    // still be there for the next.
    void TearDown() override {
        eng::Localization::Reset();
        EngineTest::TearDown();
    }
    // Matches a part of any one finding, so a test can pin the telling words without fixing the
    // full text or its place in the list.
    static bool Mentions(const std::vector<std::string>& findings, const std::string& part) {
        for (const auto& f : findings)
            if (f.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(ContentChecksTest, ShippedCoreContentHasNoFindings) {
    RegisterCoreContent();
    // Comparing with an empty list instead of asking for emptiness makes a failure print the
    // findings themselves.
    EXPECT_EQ(CheckCoreTemplates(), std::vector<std::string>{});
    // Looking builds nothing that stays.
    EXPECT_TRUE(eng::FindObjectsOfType<VQObjectPoolItemBase>(true).empty());
}

TEST_F(ContentChecksTest, MisstampedAndMissingTemplatesAreNamed) {
    using T = VQObjectPoolItemType;
    RegisterCoreContent();
    // Over the shipped templates: a cup template stamped as its to-go sibling would be handed out
    // for the wrong request.
    eng::Templates::Register(
        ObjectPoolItemTypes::PathOf(T::VQPfCustomerCupCoffee), [](eng::Transform* parent) {
            // The object keeps the right name and only the stamp is wrong, so the checker has to
            // read the component to notice.
            auto* go = eng::GameObject::Create(ObjectPoolItemTypes::NameOf(T::VQPfCustomerCupCoffee), parent);
            eng::Designer<ContentChecksTag>::Stamp(*go->AddComponent<VQPfPoolPlaceholder>(),
                                                   T::VQPfCustomerCupCoffeeToGo);
            return go;
        });
    // A bare object under the cash item's path: it can be instantiated but has nothing the pool
    // could recognise.
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(T::VQPfCashItem), [](eng::Transform* parent) {
        return eng::GameObject::Create("VQPfCashItem", parent);
    });
    const auto findings = CheckCoreTemplates();
    // Exactly two, so the untouched templates must stay without findings. The cash item comes
    // first although it was registered last here: the order is the checker's, not that of
    // registration.
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_NE(findings[0].find("VQPfCashItem has no pooled-object component"), std::string::npos)
        << findings[0];
    EXPECT_NE(findings[1].find("stamped 13002 instead of 13001"), std::string::npos) << findings[1];
    // Opened only after the check has run, so the two lines counted below come from the report
    // alone, one warning for each finding.
    eng::Log::Capture capture(eng::LogLevel::Warning);
    EXPECT_EQ(ReportContentFindings(findings), 2);
    EXPECT_EQ(capture.lines().size(), 2u);
}

TEST_F(ContentChecksTest, ShippedPlaySceneControllerIsComplete) {
    test::TempDir dir;
    // State, archive root and preferences path must be in place before the splash scene loads,
    // because the services that start with it read them.
    GameState::ResetAll();
    ArchivePaths::SetRoot(dir.Path().string());
    eng::PlayerPrefs::SetFilePath(dir.Path() / eng::PlayerPrefs::kFileName);
    RegisterCoreContent();
    VQSceneManager::LoadSplash();
    eng::SceneManager::ProcessPendingLoad();
    // The play scene is reached by itself after some frames. The limit of 600 turns a boot that
    // never gets there into a failed assertion instead of an endless loop.
    for (int i = 0; i < 600 && !eng::FindObjectOfType<ControllerGame>(); ++i)
        Frame();
    auto* game = eng::FindObjectOfType<ControllerGame>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(CheckPlayController(*game), std::vector<std::string>{});
}

TEST_F(ContentChecksTest, ShippedTermsLevelOrderAndSkinsHaveNoFindings) {
    eng::Localization::Reset();
    EXPECT_EQ(CheckLocalePatterns(), std::vector<std::string>{});
    RegisterCoreContent();
    EXPECT_EQ(CheckLevelOrder(VirtualLevels{}), std::vector<std::string>{});
    const auto types = SkinTypesOfDesignerTable();
    // Guards the next check: with an empty list of types, no skin could be reported as lacking an
    // entry.
    EXPECT_EQ(types.size(), 17u);
    EXPECT_EQ(CheckSkinTable(BuildSkinTable(), types), std::vector<std::string>{});
}

TEST_F(ContentChecksTest, PlaceholderFindingsNameMissingExtraAndStrayBraces) {
    struct Case {
        const char* text;
        // Callers pass values for {0} up to fills - 1, and a text must use {0} up to required - 1.
        // With 1 and 1, "{0} of {2}" has its {0}, but index 2 is beyond the one value passed.
        int fills, required;
        std::vector<std::string> findings;
    };
    // Order and format or alignment suffixes are free, as in "{1,-3:D2}". Doubled and nested
    // braces count as stray, and an unclosed "{0" gives two findings, since it is no placeholder
    // and leaves a brace behind. A value may go unused when it is not required, as in "Serve
    // customers" with 1 and 0.
    const std::vector<Case> cases = {
        {"You got {0}!", 1, 1, {}},
        {"{0:D2}:00 to {1,-3:D2}:00", 2, 2, {}},
        {"{1} and {0}", 2, 2, {}},
        {"You got it!", 1, 1, {"lacks {0}"}},
        {"You got {0}", 2, 2, {"lacks {1}"}},
        {"Section", 0, 0, {}},
        {"Section {0}", 0, 0, {"has {0}, which no caller fills"}},
        {"{0} of {2}", 1, 1, {"has {2}, which no caller fills"}},
        {"Got {0 coins", 1, 1, {"lacks {0}", "has braces outside a placeholder"}},
        {"Got {0}}", 1, 1, {"has braces outside a placeholder"}},
        {"{{0}}", 1, 1, {"has braces outside a placeholder"}},
        {"{name}", 0, 0, {"has braces outside a placeholder"}},
        {"{0:{1}}", 2, 0, {"has braces outside a placeholder"}},
        {"Serve customers", 1, 0, {}},
        {"", 1, 1, {"lacks {0}"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceholderFindings(c.text, c.fills, c.required), c.findings) << c.text;
}

TEST_F(ContentChecksTest, TranslationsWithBrokenPlaceholdersAreNamedPerLanguage) {
    // German loses {0} in one term, swaps {1} for {2} in another and has a lone brace in a third.
    // The English terms given are sound, but many others are absent from both tables.
    eng::Localization::SetData({{"English", "en", true}, {"Deutsch", "de", true}},
                               {{"en",
                                 {{"MessageObtainedCashFormat", "You got {0}!"},
                                  {"TextSECTION", "Section"},
                                  {"Task_CheckoutCustomer_OW_Any", "Serve {0}"}}},
                                {"de",
                                 {{"MessageObtainedCashFormat", "Erhalten!"},
                                  {"MessageObtainedMoneyAndEnergyFormat", "{0} und {2}"},
                                  {"TextSECTION", "Abschnitt {"}}}});
    const auto findings = CheckLocalePatterns();
    EXPECT_TRUE(Mentions(findings, "locale de: term MessageObtainedCashFormat lacks {0}"));
    EXPECT_TRUE(Mentions(findings, "locale de: term MessageObtainedMoneyAndEnergyFormat lacks {1}"));
    EXPECT_TRUE(Mentions(findings, "MessageObtainedMoneyAndEnergyFormat has {2}, which no caller fills"));
    EXPECT_TRUE(Mentions(findings, "locale de: term TextSECTION has braces outside a placeholder"));
    EXPECT_TRUE(Mentions(findings, "locale en: pattern term HowToRaiseCafeLevelFormat is missing"));
    // The same term is broken in German only, so a finding must not spill over to the language
    // whose text is right.
    EXPECT_FALSE(Mentions(findings, "locale en: term MessageObtainedCashFormat"));
    // This term uses {0} in English and is absent in German, and neither may be reported.
    EXPECT_FALSE(Mentions(findings, "Task_CheckoutCustomer_OW_Any"));
}

TEST_F(ContentChecksTest, LevelOrderThatExcludesEveryLevelIsNamed) {
    RegisterCoreContent();
    VirtualLevels levels;
    levels._EXCLUDING_LEVEL_COUNT_WHEN_LEVEL_REUSING = 1;  // the cafe ships one level
    const auto findings = CheckLevelOrder(levels);
    // Excluding 1 of 1 leaves no level to reuse, and that must be the only complaint.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_NE(findings[0].find("excludes 1 of 1 level files"), std::string::npos) << findings[0];
    levels._EXCLUDING_LEVEL_COUNT_WHEN_LEVEL_REUSING = -1;
    EXPECT_TRUE(Mentions(CheckLevelOrder(levels), "is negative"));
}

TEST_F(ContentChecksTest, SkinTablesWithSharedOrMissingTexturesAreNamed) {
    using Type = DescriptorElement::VQSkinType;
    using Kind = DescriptorElement::VQSkinKind;
    // Makes a table entry with a single material, the shared one of the given kind, so that only
    // the texture name and the pairing of type and kind vary between cases.
    auto entry = [](Type type, Kind kind, std::string base) {
        VQSkinManager::_VQSkinMaterialData d;
        d.MaterialForSkin = SkinMaterialOf(kind);
        d.BaseTextureAssetName = std::move(base);
        return VQSkinManager::_VQStoreSkinInfo{type, {d}};
    };
    // Three faults at once: a floor skin borrowing the wall's texture, a texture that does not
    // exist, and Staff2 listed as expected without an entry.
    const auto findings = CheckSkinTable(
        {entry(Type::Cafe1, Kind::Cafe, "Cafe1_Base"), entry(Type::CafeFloor1, Kind::CafeFloor, "Cafe1_Base"),
         entry(Type::Staff1, Kind::Staff, "NoSuchTexture")},
        {Type::Cafe1, Type::CafeFloor1, Type::Staff1, Type::Staff2});
    EXPECT_TRUE(Mentions(findings, "texture Cafe1_Base serves two skin kinds (again for CafeFloor1)"));
    EXPECT_TRUE(Mentions(findings, "skin Staff1 names the missing texture Skin/Textures/NoSuchTexture"));
    EXPECT_TRUE(Mentions(findings, "skin Staff2 has no material entry"));
    // No fourth finding: the shared texture is reported once, at its second user, and not for
    // Cafe1 as well.
    EXPECT_EQ(findings.size(), 3u);
}

TEST_F(ContentChecksTest, TheHubsSkinManagerSwapsTheShippedTextures) {
    using Type = DescriptorElement::VQSkinType;
    using Kind = DescriptorElement::VQSkinKind;
    test::TempDir dir;
    GameState::ResetAll();
    ArchivePaths::SetRoot(dir.Path().string());
    eng::PlayerPrefs::SetFilePath(dir.Path() / eng::PlayerPrefs::kFileName);
    RegisterCoreContent();
    VQSceneManager::LoadSplash();
    eng::SceneManager::ProcessPendingLoad();
    Frame();
    VQSkinManager* skins = VQSkinManager::Instance();
    ASSERT_NE(skins, nullptr);
    // Both materials are fetched before any swap, so the checks below prove that a skin change
    // repaints the shared material in place.
    eng::Material* wall = SkinMaterialOf(Kind::Cafe);
    eng::Material* uniform = SkinMaterialOf(Kind::Staff);

    skins->ChangeStoreSkinTo(Type::Cafe2);
    skins->ChangeStoreSkinTo(Type::Staff4);
    // The reference turns false when its texture is destroyed, which a raw pointer could not show
    // once the skin has moved on.
    eng::Ref<eng::Texture2D> cafe2(wall->GetTexture("_BaseMap"));
    ASSERT_TRUE(cafe2);
    EXPECT_EQ(cafe2.Get(), eng::Texture2D::Load("Skin/Textures/Cafe2_Base"));
    EXPECT_EQ(wall->GetTexture("_BumpMap"), eng::Texture2D::Load("Skin/Textures/Cafe2_Normal"));
    EXPECT_EQ(uniform->GetTexture("_BaseMap"), eng::Texture2D::Load("Skin/Textures/Staff4_Base"));
    // The staff skin brings no normal map, so the slot must be empty rather than hold something
    // from another skin.
    EXPECT_EQ(uniform->GetTexture("_BumpMap"), nullptr);

    // The skins look different: the stripe colour of the second cafe skin is not the fifth's.
    skins->ChangeStoreSkinTo(Type::Cafe5);
    eng::Texture2D* cafe5 = wall->GetTexture("_BaseMap");
    ASSERT_NE(cafe5, nullptr);
    EXPECT_FALSE(cafe2);  // released once the next cafe skin is on
    EXPECT_EQ(cafe5->width(), 16);
    // Cafe2's texture was released by the swap, so it is loaded afresh for the comparison.
    EXPECT_NE(cafe5->GetPixel(0, 0).r, eng::Texture2D::Load("Skin/Textures/Cafe2_Base")->GetPixel(0, 0).r);
    // Changing the cafe skin must leave the staff skin chosen earlier alone.
    EXPECT_EQ(uniform->GetTexture("_BaseMap"), eng::Texture2D::Load("Skin/Textures/Staff4_Base"));
}

}  // namespace
}  // namespace cafe::content
