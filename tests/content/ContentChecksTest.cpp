/*
 * Checks that the content checkers stay silent on the shipped content and speak up when templates
 * are wrong. The first two tests register templates and run the checker over them. The last one
 * starts the game from the splash scene and inspects the controller that appears.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/CoreContent.h"
#include "content/CoreContentChecks.h"
#include "content/prefabs/VQPfPoolPlaceholder.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/device/PlayerPrefs.h"
#include "game/core/ControllerGame.h"
#include "game/core/GameState.h"
#include "game/core/ObjectPoolItemType.h"
#include "game/core/VQSceneManager.h"
#include "game/data/archive/ArchivePaths.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

// Specializes the designer access hook with a tag of this test, which lets Stamp write the item
// type that ordinary code cannot reach.
template <>
struct eng::Designer<struct ContentChecksTag> {
    static void Stamp(cafe::VQObjectPoolItemBase& item, cafe::VQObjectPoolItemType type) {
        item._objectItemType = type;
    }
};

namespace cafe::content {
namespace {

class ContentChecksTest : public eng::test::EngineTest {};

TEST_F(ContentChecksTest, ShippedCoreContentHasNoFindings) {
    // Registration has to come first, as the checker works on the registered templates.
    RegisterCoreContent();
    EXPECT_EQ(CheckCoreTemplates(), std::vector<std::string>{});
    // Looking builds nothing that stays.
    EXPECT_TRUE(eng::FindObjectsOfType<VQObjectPoolItemBase>(true).empty());
}

TEST_F(ContentChecksTest, MisstampedAndMissingTemplatesAreNamed) {
    using T = VQObjectPoolItemType;
    // A cup template stamped as its to-go sibling: it would be handed out for the wrong request.
    eng::Templates::Register(
        ObjectPoolItemTypes::PathOf(T::VQPfCustomerCupCoffee), [](eng::Transform* parent) {
            // The object's name is the right one, so only the stamp can give the mistake away.
            auto* go = eng::GameObject::Create(ObjectPoolItemTypes::NameOf(T::VQPfCustomerCupCoffee), parent);
            eng::Designer<ContentChecksTag>::Stamp(*go->AddComponent<VQPfPoolPlaceholder>(),
                                                   T::VQPfCustomerCupCoffeeToGo);
            return go;
        });
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(T::VQPfCashItem), [](eng::Transform* parent) {
        // No component is added, which is what the first finding complains about.
        return eng::GameObject::Create("VQPfCashItem", parent);
    });
    // Runs after the two faulty registrations, and the findings show that it leaves them in place.
    RegisterCoreContent();
    const auto findings = CheckCoreTemplates();
    // Must hold before the two entries are indexed. The cash item comes first in the findings
    // although it was registered second.
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_NE(findings[0].find("VQPfCashItem has no pooled-object component"), std::string::npos)
        << findings[0];
    // 13001 is the type the path was registered for, and 13002 is the to-go type stamped on it.
    EXPECT_NE(findings[1].find("stamped 13002 instead of 13001"), std::string::npos) << findings[1];
    eng::Log::Capture capture(eng::LogLevel::Warning);
    EXPECT_EQ(ReportContentFindings(findings), 2);
    EXPECT_EQ(capture.lines().size(), 2u);
}

TEST_F(ContentChecksTest, ShippedPlaySceneControllerIsComplete) {
    test::TempDir dir;
    GameState::ResetAll();
    // Saves and preferences are pointed at the temporary folder before any scene loads, so the
    // game starts without earlier data.
    ArchivePaths::SetRoot(dir.Path().string());
    eng::PlayerPrefs::SetFilePath(dir.Path() / eng::PlayerPrefs::kFileName);
    RegisterCoreContent();
    VQSceneManager::LoadSplash();
    eng::SceneManager::ProcessPendingLoad();
    // Gives the game up to 600 frames to bring up its controller and stops as soon as one exists.
    // If none appears, the check below ends the test before the null pointer is used.
    for (int i = 0; i < 600 && !eng::FindObjectOfType<ControllerGame>(); ++i)
        Frame();
    auto* game = eng::FindObjectOfType<ControllerGame>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(CheckPlayController(*game), std::vector<std::string>{});
}

}  // namespace
}  // namespace cafe::content
