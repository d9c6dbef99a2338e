#include <gtest/gtest.h>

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
    EXPECT_EQ(content::UIGallery::Names(), (std::vector<std::string>{"checkout_card", "checkout_cash", "close_cafe",
                                                                      "delivery_order_app", "dialog_apply_skin",
                                                                      "dialog_tip_box", "energy_guide", "hud",
                                                                      "hud_actions", "icons", "intro", "intro_task",
                                                                      "order_app_store", "overlays", "settings",
                                                                      "skin_event", "widgets"}));
    EXPECT_FALSE(content::UIGallery::Prepare("", "no-such-entry"));
    for (const std::string& name : content::UIGallery::Names()) {
        SCOPED_TRACE(name);
        TempDir dir;
        eng::Sprite::ResetLoadCache();
        ASSERT_TRUE(content::UIGallery::Prepare(dir.Path().string(), name));
        Frames(10);
        EXPECT_EQ(eng::SceneManager::GetActiveScene()->name(), content::UIGallery::kSceneName);
        int images = 0;
        for (auto* img : eng::FindObjectsOfType<eng::Image>())
            images += img->sprite() ? 1 : 0;
        EXPECT_GT(images, 10);
        EXPECT_EQ(eng::Sprite::LoadMisses(), std::vector<std::string>{});
    }
    EXPECT_TRUE(VQPfUIWhatToDo::HasInstance()) << "the overlays entry shows the banners";
}

}  // namespace
}  // namespace cafe::test
