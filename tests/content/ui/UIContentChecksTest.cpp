/*
 * Checks that pictures named by tables, templates and the sprite registry exist, first on the real
 * content and then on a small made-up asset folder with known gaps. Each check returns its
 * findings as text, and comparing with an empty list makes a failure print them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "TempDir.h"
#include "content/core/CoreContent.h"
#include "content/ui/UIContentChecks.h"
#include "content/ui/registry/SpriteRegistryContent.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/core/hub/SpriteManager.h"

namespace cafe::test {
namespace {

class UIContentChecks : public eng::test::EngineTest {};

TEST_F(UIContentChecks, TheShippedTablesTemplatesAndRegistryFindEveryPicture) {
    eng::Sprite::ResetLoadCache();
    content::RegisterCoreContent();
    EXPECT_EQ(content::CheckTableIcons(), std::vector<std::string>{});
    EXPECT_EQ(content::CheckTemplateSprites(), std::vector<std::string>{});
    auto* sprites = eng::GameObject::Create("Sprites")->AddComponent<SpriteManager>();
    // Run before assignment to show that the check can report at all; the number must follow the
    // count of registry slots.
    EXPECT_EQ(content::CheckRegistrySprites(*sprites).size(), 29u) << "every slot reported while empty";
    content::AssignRegistrySprites(*sprites);
    EXPECT_EQ(content::CheckRegistrySprites(*sprites), std::vector<std::string>{});
    EXPECT_NE(sprites->IconOfCashType(DescriptorElement::VQCashType(205)), nullptr);
}

TEST_F(UIContentChecks, AnIconWithoutAnImageIsReportedWithFileRowAndField) {
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "tables");
    std::filesystem::create_directories(dir.Path() / "Sprites/Icons");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // check reads the folder.
    std::ofstream(dir.Path() / "Sprites/Icons/Cup.png") << "png";
    std::ofstream(dir.Path() / "tables/menu.json")
        << R"({"TipBoxIcon": "Sprites/Icons/Jar", "_rows": [{"RecipeIcon": "Sprites/Icons/Cup"}, {"Name": "x"},
               {"RecipeIcon": "Sprites/Icons/Gone", "Note": "Sprites/Icons/Other"}]})";
    // The asset root is shared, so it is put back before the results are compared. The sprite
    // cache is reset after each switch so that results from one root do not serve the other.
    const auto old = eng::Assets::Root();
    eng::Assets::SetRoot(dir.Path());
    eng::Sprite::ResetLoadCache();
    const auto findings = content::CheckTableIcons();
    eng::Assets::SetRoot(old);
    eng::Sprite::ResetLoadCache();
    // Rows count from 0, so the third is row 2, and a field outside the rows has no row part. Cup
    // has a file, and Note is not reported although its path has none.
    EXPECT_EQ(findings, (std::vector<std::string>{
                            "tables/menu.json, field TipBoxIcon: no Sprites/Icons/Jar image",
                            "tables/menu.json, row 2, field RecipeIcon: no Sprites/Icons/Gone image"}));
}

}  // namespace
}  // namespace cafe::test
