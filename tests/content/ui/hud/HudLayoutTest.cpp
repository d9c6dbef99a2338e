/*
 * Checks where the widgets of the play HUD land on screen, and that the HUD is completely wired
 * both when built alone and when the play scene boots. The layout tests build a HUD for each of
 * three widths, fit the canvases, reduce the widgets to rectangles with RectOf and look for
 * overlaps with half a unit of tolerance. The scene test takes the longer way from the splash
 * scene and then inspects the HUD it finds there.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "content/core/CoreContent.h"
#include "content/director/tutorial/TutorialContent.h"
#include "engine/core/Templates.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "engine/core/Scene.h"
#include "engine/device/PlayerPrefs.h"
#include "game/core/flow/GameState.h"
#include "game/core/flow/VQSceneManager.h"
#include "game/ui/hud/VQPfUIInteractableActions.h"

namespace cafe::test {
namespace {

// Bounds with x0 <= x1 and y0 <= y1, in the coordinates that the tests compare directly with the
// screen size. The name is kept for failure messages.
struct ScreenRect {
    std::string name;
    float x0, y0, x1, y1;
};

// Starts as a point at the first corner and grows over all four. The order of the corners
// therefore doesn't matter, and a rotated widget gets the upright box around it.
ScreenRect RectOf(const eng::Component* c) {
    eng::Vector3 corners[4];
    eng::RectTransform::Of(c->transform())->GetWorldCorners(corners);
    ScreenRect r{c->gameObject()->name(), corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& p : corners) {
        r.x0 = std::min(r.x0, p.x);
        r.y0 = std::min(r.y0, p.y);
        r.x1 = std::max(r.x1, p.x);
        r.y1 = std::max(r.y1, p.y);
    }
    return r;
}

class HudLayout : public HudTest {};

TEST_F(HudLayout, NoTwoWidgetsOverlapAndAllStayOnScreenOnWideAndSquareScreens) {
    // At a height of 1080 these widths give 16:9, 20:9 and 4:3.
    for (int width : {1920, 2400, 1440}) {
        SCOPED_TRACE(width);
        eng::Screen::SetSize(width, 1080);
        VQPfUIMenuPlaying* h = content::BuildPlayHud(nullptr);
        VQPfUIInteractableActions* actions = content::BuildActionMenu(nullptr);
        // The order panel, the skin event button, a tip and three action buttons are switched on
        // as well, so that widgets which come and go are tested while all are out together.
        h->ShowAllUI(true);
        h->UICurrentOrder()->_ShowOrder(false);
        h->SpecialSkinEvent_ShowButton(true);
        h->GameTip_SetCurrentTip(VQGameTipType::VQTipType::CloseCafeAndReview);
        using A = VQInteractableType::VQInteractionType;
        actions->ShowInteractableButtons({{A::BoxPlaceItem, 0}, {A::BoxClose, 0}, {A::CommonDrop, 0}}, false);
        // The widgets get two frames to settle, then the canvases are fitted to the size set above
        // and one more frame passes. Corners read earlier could still belong to the previous
        // layout.
        Frames(2);
        for (auto* c : eng::FindObjectsOfType<eng::Canvas>())
            c->FitToScreen();
        Frame();
        std::vector<ScreenRect> rects = {RectOf(h->UIDayAndTime()),
                                         RectOf(h->UINextTask()),
                                         RectOf(h->UICurrentOrder()),
                                         RectOf(h->UIMoney()),
                                         RectOf(h->UIEnergy()),
                                         RectOf(h->UIGem()),
                                         RectOf(h->ButtonSettings()),
                                         RectOf(h->ButtonPhoneForOrder()),
                                         RectOf(h->ButtonSpecialSkinEvent())};
        // The tip line's pill is fitted to its text.
        rects.push_back(RectOf(h->UIGameTip()->GetComponentInChildren<eng::Image>()));
        for (const auto& b : actions->CurrentButtons())
            rects.push_back(RectOf(b.Get()));
        for (size_t i = 0; i < rects.size(); ++i) {
            const ScreenRect& a = rects[i];
            EXPECT_GE(a.x0, -0.5f) << a.name;
            EXPECT_GE(a.y0, -0.5f) << a.name;
            EXPECT_LE(a.x1, width + 0.5f) << a.name;
            EXPECT_LE(a.y1, 1080.5f) << a.name;
            // Starting at i + 1 compares each pair once and keeps a widget from being compared
            // with itself.
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const ScreenRect& b = rects[j];
                // Two boxes are apart when one ends before the other begins on at least one axis,
                // with half a unit forgiven. A right edge at 100.4 beside a left edge at 100
                // passes, one at 100.6 does not.
                const bool apart =
                    a.x1 <= b.x0 + 0.5f || b.x1 <= a.x0 + 0.5f || a.y1 <= b.y0 + 0.5f || b.y1 <= a.y0 + 0.5f;
                EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
            }
        }
        // The HUD and the menu go before the next width, so that its search for canvases and its
        // measurements deal with a new pair.
        eng::Object::Destroy(h->gameObject());
        eng::Object::Destroy(actions->gameObject());
        Frame();
    }
}

// The first cards of the tutorial come up over the play HUD: they must leave every readout and
// button of the top bar and the task panel readable.
TEST_F(HudLayout, TheFirstTutorialCardsLeaveTheTopBarAndTheTaskPanelClear) {
    // Has to come before the cards are instantiated, because they are looked up by the template
    // path of their pool type.
    content::RegisterTutorialContent();
    for (int width : {1920, 2400, 1440}) {
        SCOPED_TRACE(width);
        eng::Screen::SetSize(width, 1080);
        VQPfUIMenuPlaying* h = content::BuildPlayHud(nullptr);
        h->ShowAllUI(true);
        std::vector<eng::GameObject*> cards;
        for (VQObjectPoolItemType type :
             {VQObjectPoolItemType::VQPfUITutorialInputControlMove, VQObjectPoolItemType::VQPfUITutorialInputControlRotate}) {
            eng::GameObject* card = eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(type));
            ASSERT_NE(card, nullptr);
            eng::Transform* pivot = card->transform()->Find("Pivot");
            ASSERT_NE(pivot, nullptr);
            // The pivot is switched on by hand, since no tutorial is running here to bring the
            // card up. It is also the part that is measured below.
            pivot->gameObject()->SetActive(true);
            cards.push_back(card);
        }
        Frames(2);
        for (auto* c : eng::FindObjectsOfType<eng::Canvas>())
            c->FitToScreen();
        Frame();
        const std::vector<ScreenRect> hud = {RectOf(h->UIDayAndTime()), RectOf(h->UINextTask()), RectOf(h->UIMoney()),
                                             RectOf(h->UIEnergy()),     RectOf(h->UIGem()),      RectOf(h->ButtonSettings()),
                                             RectOf(h->ButtonPhoneForOrder())};
        for (eng::GameObject* card : cards) {
            const ScreenRect c = RectOf(card->transform()->Find("Pivot"));
            // A card without any size could pass the overlap check and prove nothing, so a real
            // width is required first.
            EXPECT_GT(c.x1 - c.x0, 100.f) << card->name() << " is drawn";
            for (const ScreenRect& r : hud) {
                const bool apart = c.x1 <= r.x0 + 0.5f || r.x1 <= c.x0 + 0.5f || c.y1 <= r.y0 + 0.5f || r.y1 <= c.y0 + 0.5f;
                EXPECT_TRUE(apart) << card->name() << " covers " << r.name;
            }
            eng::Object::Destroy(card);
        }
        eng::Object::Destroy(h->gameObject());
        Frame();
    }
}

// Looks at the HUD in two ways: CheckPlayHud must have nothing to report on the references, and
// after a frame the label must hold the text that set-up writes last.
TEST_F(HudLayout, TheBuiltHudHasItsWholeSetUpChain) {
    BuildHud();
    EXPECT_TRUE(content::CheckPlayHud(*hud).empty());
    Frame();
    EXPECT_EQ(hud->LevelLabel()->text(), "LEVEL 1") << "the chain ran to its end";
}

// Built on the plain engine fixture and not on HudTest, because here the HUD has to come out of
// the play scene.
class HudInPlayScene : public eng::test::EngineTest {};

TEST_F(HudInPlayScene, ThePlaySceneBootsWithItsHudWiredToTheController) {
    TempDir dir;
    // State is reset and both the archive and the preferences are pointed into the temporary
    // directory before anything loads, so the boot begins with a new record at level 1.
    GameState::ResetAll();
    ArchivePaths::SetRoot(dir.Path().string());
    eng::PlayerPrefs::SetFilePath(dir.Path() / eng::PlayerPrefs::kFileName);
    content::RegisterCoreContent();
    VQSceneManager::LoadSplash();
    eng::SceneManager::ProcessPendingLoad();
    // The boot moves through its scenes frame by frame, and this waits for at most 600 frames. If
    // the play scene doesn't appear, the loop simply ends and the checks below decide the result.
    for (int i = 0; i < 600; ++i) {
        auto* s = eng::SceneManager::GetActiveScene();
        if (s && s->name() == VQSceneManager::scene_play) break;
        Frame();
    }
    Frames(5);
    // Passing true finds inactive HUDs too, so a second, hidden one would also break the count.
    auto huds = eng::FindObjectsOfType<VQPfUIMenuPlaying>(true);
    ASSERT_EQ(huds.size(), 1u);
    VQPfUIMenuPlaying* h = huds[0];
    EXPECT_TRUE(content::CheckPlayHud(*h).empty());
    EXPECT_NE(h->Controller(), nullptr);
    EXPECT_EQ(h->UIGameTip()->CurrentType(), VQGameTipType::VQTipType::None);
    EXPECT_EQ(h->LevelLabel()->text(), "LEVEL 1");
    // The archive root is set through a static call and would outlast the test, while the
    // directory it points to belongs to the test.
    ArchivePaths::SetRoot({});
}

}  // namespace
}  // namespace cafe::test
