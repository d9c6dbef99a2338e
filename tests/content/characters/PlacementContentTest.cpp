/*
 * Runs the placement content checks over the shipped data and then over data that is wrong on
 * purpose. The checks return their findings as text, so good content means an empty list, and the
 * last test counts findings by their wording. That makes the message texts part of what is tested:
 * rewording one in the checks means changing the search here.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/characters/PlacementContentChecks.h"
#include "content/world/WorldContent.h"
#include "content/world/objects/WorldObjectTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/core/hub/MaterialManager.h"
#include "game/data/static/VQStaticDataLoader.h"
#include "game/data/static/VQStaticDataRaycastPriority.h"
#include "support/EngineFixture.h"

namespace cafe {
namespace {

using T = VQInteractableType::VQType;

class PlacementContentTest : public eng::test::EngineTest {};

TEST_F(PlacementContentTest, ShippedPlaceableTemplatesCanAllBePlaced) {
    content::RegisterWorldContent();
    // Compared with an empty list, not just tested for emptiness, so a failure prints the findings
    // themselves.
    EXPECT_EQ(content::CheckPlaceableTemplates(), std::vector<std::string>{});
}

TEST_F(PlacementContentTest, ShippedTintsAndRankingPass) {
    auto* go = eng::GameObject::Create("Materials");
    auto* materials = go->AddComponent<MaterialManager>();
    content::AssignPlacementTints(*materials);
    VQStaticDataReport report;
    // The environment variable points the test at another assets folder; without it the path built
    // into the test is used.
    const char* env = std::getenv("CAFE_ASSETS_DIR");
    const std::string dir = env ? env : CAFE_SOURCE_ASSETS;
    VQStaticDataAssets assets = VQStaticDataLoader::LoadAll(dir, report);
    // The ranking has to be initialised from its loaded order before the check can ask which type
    // comes first.
    assets.RaycastPriority->InitializeData();
    EXPECT_EQ(content::CheckPlacementContent(materials, assets.RaycastPriority.get()),
              std::vector<std::string>{});
    // The hit flash's overlay: a transparent tint, clear until a flash colours its copy.
    eng::Material* overlay = materials->OverlayMaterial.Get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->transparent());
    EXPECT_EQ(overlay->color().a, 0.f);
}

TEST_F(PlacementContentTest, MissingTintsAndAWrongRankingAreReported) {
    auto* materials = eng::GameObject::Create("Materials")->AddComponent<MaterialManager>();
    VQStaticDataRaycastPriority priority;
    // Shelves and desks ahead of the tags and the trash.
    priority.SetPriorityOrders({T::Plate_BeanShelf, T::PriceTag_PriceTag, T::PriceTag_MenuTag,
                                T::CashierDesk_FrontDesk1, T::CustomerTrayTrash});
    priority.InitializeData();
    const auto findings = content::CheckPlacementContent(materials, &priority);
    int tints = 0, tags = 0, trash = 0;
    for (const std::string& f : findings) {
        // Each comparison adds 1 when the text is found and 0 when it is not.
        tints += f.find("material registry") != std::string::npos;
        tags += f.find("price tag does not come before Plate_BeanShelf") != std::string::npos;
        trash += f.find("tray trash does not come before CashierDesk_FrontDesk1") != std::string::npos;
    }
    // The registry was created without any tints assigned, and each of the four missing ones is
    // reported separately.
    EXPECT_EQ(tints, 4);
    EXPECT_EQ(tags, 1);
    EXPECT_EQ(trash, 1);
    // Null arguments are reported too, with two findings in all, and must not crash the check.
    EXPECT_EQ(content::CheckPlacementContent(nullptr, nullptr).size(), 2u);
}

}  // namespace
}  // namespace cafe
