/*
 * Instantiates the collect effects, the popup, the crane and the reward bubble from their
 * registered templates and checks that the component, its pool type and its references are in
 * place. Build goes from a pool type to a template path and then to the component on the new
 * object. The second test takes another route: it has the UI gallery prepare its coin burst entry,
 * runs the frames up to the shot and measures where the coins are. Content has to be registered
 * before anything is instantiated, which the two tests do in different ways.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "TempDir.h"
#include "content/core/CoreContent.h"
#include "content/effects/EffectsContent.h"
#include "content/ui/gallery/UIGallery.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "game/core/fx/VQPfUIEffectCoinCollectedCircle.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/effects/collect/VQPfUIEffectCoinCollected.h"
#include "game/effects/collect/VQPfUIEffectGemCollected.h"
#include "game/effects/dialogs/VQPfUIConfirmCollect.h"
#include "game/effects/dialogs/VQPfUIDialogRewardInfo.h"
#include "game/effects/minor/VQPfEffectSpecialItemMoveByCrane.h"
#include "game/effects/minor/VQPfUIEffectLifeDecreased.h"
#include "game/ui/hud/VQPfUIMenuPlaying.h"
#include "game/ui/widgets/VQPfUIMoney.h"

namespace cafe::content {
namespace {

using P = VQObjectPoolItemType;

// The temporary folder is handed to the gallery as its output path, which keeps the second test
// from writing anywhere else.
class CollectTemplatesTest : public eng::test::EngineTest {
protected:
    test::TempDir dir;
};

// Null means either that nothing could be instantiated for the path or that the object lacks a
// `T`, so a single ASSERT_NE in the caller covers both.
template <class T>
T* Build(P type) {
    eng::GameObject* go = eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(type));
    return go ? go->GetComponent<T>() : nullptr;
}

TEST_F(CollectTemplatesTest, TheShippedTemplatesCarryTheirOwnTypeAndEveryReference) {
    // The whole content, so a pool stand-in registered for a type would show here.
    RegisterCoreContent();
    auto* coins = Build<VQPfUIEffectCoinCollected>(P::VQPfUIEffectCoinCollected);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->ObjectItemType(), P::VQPfUIEffectCoinCollected);
    EXPECT_NE(coins->TextCoin(), nullptr);
    // The template scene takes this type as a coin burst, so it carries one under the same type.
    auto* burst = coins->gameObject()->GetComponent<VQPfUIEffectCoinCollectedCircle>();
    ASSERT_NE(burst, nullptr);
    // Two components on one object report the same pool type here, so this value alone does not
    // tell which of them a caller holds.
    EXPECT_EQ(burst->ObjectItemType(), P::VQPfUIEffectCoinCollected);
    EXPECT_NE(burst->ImageRoot(), nullptr);
    auto* gems = Build<VQPfUIEffectGemCollected>(P::VQPfUIEffectGemCollected);
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->ObjectItemType(), P::VQPfUIEffectGemCollected);
    auto* popup = Build<VQPfUIConfirmCollect>(P::VQPfUIConfirmCollect);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ObjectItemType(), P::VQPfUIConfirmCollect);
    ASSERT_NE(popup->CollectButton(), nullptr);
    EXPECT_TRUE(bool(popup->CollectButton()->OnButtonClicked)) << "the button is bound to the collect";
    auto* life = Build<VQPfUIEffectLifeDecreased>(P::VQPfUIEffectLifeDecreased);
    ASSERT_NE(life, nullptr);
    EXPECT_NE(life->Label(), nullptr);
    auto* crane = Build<VQPfEffectSpecialItemMoveByCrane>(P::VQPfEffectSpecialItemMoveByCrane);
    ASSERT_NE(crane, nullptr);
    ASSERT_NE(crane->Animator(), nullptr);
    crane->AnimCatch();
    // The animator's state is read only after frames have run, since the request made by AnimCatch
    // is seen in the state machine when that is updated.
    Frames(2);
    EXPECT_TRUE(crane->Animator()->IsInState("Catch")) << "\"Catch\" 0 switches the claw's clip";
    crane->AnimRelease();
    Frames(2);
    EXPECT_TRUE(crane->Animator()->IsInState("Release"));
    // The bubble and its row are instantiated straight from path constants, so Build, which starts
    // from a pool type, does not apply to them.
    eng::GameObject* bubble = eng::Templates::Instantiate(kRewardInfoPath);
    ASSERT_NE(bubble, nullptr);
    auto* dialog = bubble->GetComponent<VQPfUIDialogRewardInfo>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog->ChatFrame(), nullptr);
    eng::GameObject* row = eng::Templates::Instantiate(kRewardInfoItemPath);
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->GetComponent<VQPfUIDialogRewardInfoItem>(), nullptr);
}

TEST_F(CollectTemplatesTest, TheCoinBurstEntryIsShotWithItsCoinsHalfwayToTheMoneyIcon) {
    UIGallery::RegisterKitEntries();
    // The size is fixed before the entry is built, so that the positions measured below come from
    // one known layout.
    eng::Screen::SetSize(1280, 720);
    ASSERT_TRUE(UIGallery::Prepare(dir.Path().string(), "effect_coin_burst"));
    Frames(30);  // the shot is taken after the 30th frame, the entry built in the first
    auto huds = eng::FindObjectsOfType<VQPfUIMenuPlaying>();
    // Exactly one HUD and one burst are demanded, because a leftover from elsewhere would make
    // index 0 ambiguous.
    ASSERT_EQ(huds.size(), 1u);
    EXPECT_FLOAT_EQ(huds[0]->UIMoney()->Money(), 1234.f);
    const eng::Vector3 icon = huds[0]->UIMoney()->GetMoneyIconPosition();
    auto bursts = eng::FindObjectsOfType<VQPfUIEffectCoinCollectedCircle>();
    ASSERT_EQ(bursts.size(), 1u);
    ASSERT_EQ(bursts[0]->AllImages().size(), 12u);
    const eng::Vector3 centre = bursts[0]->ImageRoot()->position();
    for (size_t i = 0; i < 12; ++i) {
        // Twelve coins at 30 degree steps fill the circle once, in image order: coin 0 sits to the
        // right of the centre and coin 3, at 90 degrees, 160 units along y.
        const float a = float(i) * 30.f * 3.14159265f / 180.f;
        const eng::Vector3 onCircle = centre + eng::Vector3{std::cos(a), std::sin(a), 0} * 160.f;
        // Midpoint between the coin's place on the circle and the icon. With the centre at x 640
        // and the icon at x 1200, coin 0 starts at 800 and should be near 1000.
        const eng::Vector3 halfway = (onCircle + icon) * 0.5f;
        const eng::Vector3 at = bursts[0]->AllImages()[i]->transform()->position();
        // The tolerance allows for a coin being a little before or after its midpoint at this
        // frame, yet is far smaller than the circle's radius of 160.
        EXPECT_NEAR(at.x, halfway.x, 40) << i;
        EXPECT_NEAR(at.y, halfway.y, 40) << i;
    }
    // The time scale is static engine state and not part of this fixture, so the test leaves it at
    // normal speed.
    eng::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace cafe::content
