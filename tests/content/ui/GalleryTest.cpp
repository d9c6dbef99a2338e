/*
 * Walks the content gallery entry by entry and checks that each screen really builds. Registration
 * must come first, because the names, and so the loop, come from the registered entries. Each name
 * is then prepared in a fresh temporary directory, run for ten frames and judged by the active
 * scene's name, its count of images with a sprite and the list of failed sprite loads.
 */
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
    const std::vector<std::string> names = content::UIGallery::Names();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    for (const char* kit : {"icons", "overlays", "widgets", "hud", "hud_actions", "skin_event"})
        EXPECT_NE(std::find(names.begin(), names.end(), kit), names.end()) << kit;
    // An unknown name must be refused with false, not answered with an empty scene.
    EXPECT_FALSE(content::UIGallery::Prepare("", "no-such-entry"));
    for (const std::string& name : content::UIGallery::Names()) {
        SCOPED_TRACE(name);
        TempDir dir;
        // Load misses are kept by the sprite class itself, so they are reset before each entry;
        // the empty list expected below then speaks for this entry alone.
        eng::Sprite::ResetLoadCache();
        ASSERT_TRUE(content::UIGallery::Prepare(dir.Path().string(), name));
        Frames(10);
        EXPECT_EQ(eng::SceneManager::GetActiveScene()->name(), content::UIGallery::kSceneName);
        int images = 0;
        for (auto* img : eng::FindObjectsOfType<eng::Image>())
            images += img->sprite() ? 1 : 0;
        // Even a small dialog shows its backdrop, its frame and a button face.
        EXPECT_GE(images, 3);
        EXPECT_EQ(eng::Sprite::LoadMisses(), std::vector<std::string>{});
    }
    EXPECT_TRUE(VQPfUIWhatToDo::HasInstance()) << "the overlays entry shows the banners";
}

}  // namespace
}  // namespace cafe::test
