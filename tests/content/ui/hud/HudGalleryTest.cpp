/*
 * Opens the gallery's "hud" entry and buys its waiting delivery with energy through the speed-up
 * button. An injected touch reaches the button, the order leaves the pending queue and the price
 * comes off the saved energy. After some more frames the panel must have closed and the counter
 * must show the new amount.
 */
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "TempDir.h"
#include "content/ui/gallery/UIGallery.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/ui/hud/VQPfUIMenuPlaying.h"

namespace cafe::test {
namespace {

class HudGallery : public eng::test::EngineTest {};

TEST_F(HudGallery, TheHudEntrysSpeedUpHandsItsDeliveryOverForEnergy) {
    content::UIGallery::RegisterKitEntries();
    TempDir dir;
    eng::Screen::SetSize(1920, 1080);
    ASSERT_TRUE(content::UIGallery::Prepare(dir.Path().string(), "hud"));
    Frames(80);  // past the order panel's first second
    auto huds = eng::FindObjectsOfType<VQPfUIMenuPlaying>();
    ASSERT_EQ(huds.size(), 1u);
    VQPfUICurrentOrder* order = huds[0]->UICurrentOrder();
    ASSERT_TRUE(order->IsShown());
    ArchiveManager* archive = Managers::Instance()->Archive();
    ASSERT_NE(archive->CurrentCityData()->Order().GetFirstDeliveryOrder(), nullptr);
    // Taking the price from the button's own label ties the charge to what the player saw, however
    // the price is worked out. std::stoi throws if the label does not start with a number.
    const int price = std::stoi(order->ButtonSpeedUp()->MainTitle());
    ASSERT_GT(price, 0);
    const eng::Vector3 at = order->ButtonSpeedUp()->GetCenterPosition();
    // Press and release go in on separate frames, so that each is processed on its own.
    for (auto phase : {eng::PointerPhase::Down, eng::PointerPhase::Up}) {
        eng::PointerEvent e;
        e.kind = eng::PointerKind::Touch;
        e.phase = phase;
        e.position = {at.x, at.y};
        eng::Input::InjectPointer(e);
        Frame();
    }
    EXPECT_EQ(archive->CurrentCityData()->Order().GetFirstDeliveryOrder(), nullptr);
    // The entry starts with 87 energy, so a price of 7 would leave 80.
    EXPECT_EQ(archive->Items().Energy(), 87 - price) << "the price the button showed";
    Frames(60);
    EXPECT_FALSE(order->IsShown());
    EXPECT_FLOAT_EQ(huds[0]->UIEnergy()->Money(), float(87 - price)) << "the counter re-read the record";
}

}  // namespace
}  // namespace cafe::test
