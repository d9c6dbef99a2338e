#include <gtest/gtest.h>

#include <algorithm>

#include "EngineFixture.h"
#include "TempDir.h"
#include "content/ui/gallery/UIGallery.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/ui/banners/VQPfUIWhatToDo.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe::test {
namespace {

class Gallery : public eng::test::EngineTest {};

TEST_F(Gallery, EveryKitEntryBuildsItsScreenWithEveryPicture) {
    content::UIGallery::RegisterKitEntries();
    const std::vector<std::string> kit{"hud", "hud_actions", "icons", "overlays", "skin_event", "widgets"};
    const std::vector<std::string> names = content::UIGallery::Names();
    for (const std::string& name : kit)
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    EXPECT_FALSE(content::UIGallery::Prepare("", "no-such-entry"));
    // The screens' own entries are built the same way; the kit's show more than ten pictures.
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        TempDir dir;
        eng::Sprite::ResetLoadCache();
        ASSERT_TRUE(content::UIGallery::Prepare(dir.Path().string(), name));
        Frames(10);
        EXPECT_EQ(eng::SceneManager::GetActiveScene()->name(), content::UIGallery::kSceneName);
        int images = 0;
        for (auto* img : eng::FindObjectsOfType<eng::Image>())
            images += img->sprite() ? 1 : 0;
        if (std::find(kit.begin(), kit.end(), name) != kit.end()) {
            EXPECT_GT(images, 10);
        } else {
            EXPECT_GT(images, 2);
        }
        EXPECT_EQ(eng::Sprite::LoadMisses(), std::vector<std::string>{});
    }
    EXPECT_TRUE(VQPfUIWhatToDo::HasInstance()) << "the overlays entry shows the banners";
}

}  // namespace
}  // namespace cafe::test
