/*
 * Tests a speed button that unfolds a panel with two choices, reports the chosen one through a
 * callback and folds again. IsUnfolded() flips at once, while the panel's scale and active flag
 * follow the animation, so the tests let time pass before checking those. The fixture counts the
 * two callbacks, which tells a real choice from mere folding. The last test leaves the fixture out
 * and uses a bare component without any of its parts.
 */
#include <gtest/gtest.h>

#include "content/template/TemplateContent.h"
#include "content/ui/ScreenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/template/widgets/VQPfUIButtonSpeedUp.h"

namespace cafe::test {
namespace {

class SpeedUpButton : public ScreenTest {
protected:
    void BeforeHub() override { content::RegisterTemplateContent(); }
    void SetUp() override {
        ScreenTest::SetUp();
        eng::GameObject* go = eng::Templates::Instantiate(content::kTemplateSpeedUpButton, root());
        ASSERT_NE(go, nullptr);
        w = go->GetComponent<VQPfUIButtonSpeedUp>();
        ASSERT_NE(w, nullptr);
        w->OnButtonClickedSpeed1 = [this](VQPfUIButtonSpeedUp*) { ++speed1; };
        w->OnButtonClickedSpeed2 = [this](VQPfUIButtonSpeedUp*) { ++speed2; };
        Frame();
    }
    // Reads the panel's own flag, whatever the state of its parents.
    bool PanelActive() const { return w->RootSpeedButton()->gameObject()->activeSelf(); }
    // Waits out the growth, since the choices are not visible before it ends. A failed ASSERT here
    // leaves only this helper, not the calling test.
    void Unfold() {
        Press(w->ButtonSelf());
        Seconds(0.3f);
        ASSERT_TRUE(w->IsUnfolded());
    }
    // Uses world x and y directly as touch coordinates, so it holds only while the UI's world
    // units match screen pixels.
    static eng::Vector2 Screen(eng::Vector3 world) { return {world.x, world.y}; }
    VQPfUIButtonSpeedUp* w = nullptr;
    int speed1 = 0, speed2 = 0;
};

TEST_F(SpeedUpButton, StartsFoldedWithItsLabelsAndChoicesTitledX1AndX2) {
    EXPECT_FALSE(w->IsUnfolded());
    EXPECT_FALSE(PanelActive());
    EXPECT_EQ(w->ButtonSpeedUpX1()->MainTitle(), "x1");
    EXPECT_EQ(w->ButtonSpeedUpX2()->MainTitle(), "x2");
    EXPECT_EQ(w->TextTitle(), "Speed");
    EXPECT_EQ(w->TextValue1(), "x1");
    EXPECT_TRUE(w->IsVisible());
    EXPECT_TRUE(w->GetEnabled());
}

TEST_F(SpeedUpButton, ChoosingX2FoldsThePanelAndReportsOnce) {
    Press(w->ButtonSelf());
    EXPECT_TRUE(w->IsUnfolded());
    EXPECT_TRUE(PanelActive());
    EXPECT_FALSE(w->ButtonSpeedUpX2()->IsVisible()) << "the choices appear once the panel has grown";
    Seconds(0.3f);
    EXPECT_TRUE(w->ButtonSpeedUpX1()->IsVisible());
    EXPECT_TRUE(w->ButtonSpeedUpX2()->IsVisible());
    EXPECT_FLOAT_EQ(w->RootSpeedButton()->localScale().y, 1);

    Press(w->ButtonSpeedUpX2());
    EXPECT_EQ(speed2, 1);
    EXPECT_EQ(speed1, 0);
    EXPECT_FALSE(w->IsUnfolded());
    EXPECT_FALSE(w->ButtonSpeedUpX2()->IsVisible());
    EXPECT_TRUE(PanelActive()) << "still shrinking";
    // Five frames end partway through the fold, so the scale must lie strictly between 0 and 1.
    Frames(5);
    const float shrinking = w->RootSpeedButton()->localScale().y;
    EXPECT_GT(shrinking, 0.f);
    EXPECT_LT(shrinking, 1.f);
    Seconds(0.25f);
    EXPECT_FALSE(PanelActive());
    EXPECT_EQ(speed2, 1);
    // Taken after x2 was chosen: the choice alone does not change the icon to the x2 face,
    // SetIconSpeed2X() does.
    eng::Sprite* before = w->ButtonSelf()->Icon()->sprite();
    w->SetIconSpeed2X();
    EXPECT_NE(w->ButtonSelf()->Icon()->sprite(), nullptr);
    EXPECT_NE(w->ButtonSelf()->Icon()->sprite(), before) << "the x2 face";
}

TEST_F(SpeedUpButton, APressOnTheWidgetKeepsItOpenAPressElsewhereFoldsIt) {
    Unfold();
    Touch(eng::PointerPhase::Down, 0, Screen(w->ButtonSpeedUpX1()->GetCenterPosition()));
    Frames(10);
    EXPECT_TRUE(w->IsUnfolded()) << "a finger held on the widget";
    // Cancel ends the touch without a click; an Up over the x1 button could count as a choice and
    // spoil the zero total below.
    Touch(eng::PointerPhase::Cancel, 0, Screen(w->ButtonSpeedUpX1()->GetCenterPosition()));
    Frames(2);
    EXPECT_TRUE(w->IsUnfolded());
    Touch(eng::PointerPhase::Down, 1, {60, 60});
    Frame();
    Frame();
    EXPECT_FALSE(w->IsUnfolded());
    Seconds(0.3f);
    EXPECT_FALSE(PanelActive());
    EXPECT_EQ(speed1 + speed2, 0) << "folding is not a choice";
}

TEST_F(SpeedUpButton, TheMainButtonFoldsWhatItUnfolded) {
    Unfold();
    // This press is on the widget, so the fold must come from the button's own toggle and not from
    // the rule for presses elsewhere.
    Press(w->ButtonSelf());
    EXPECT_FALSE(w->IsUnfolded());
    Seconds(0.3f);
    EXPECT_FALSE(PanelActive());
    EXPECT_EQ(w->TextTitle(), "Speed");
}

TEST(SpeedUpButtonAlone, WithoutItsPartsItIsInertAndReadsTheFallbackTexts) {
    // There is no fixture here, so the engine is reset and shut down by hand.
    eng::Engine::Reset();
    auto* go = eng::GameObject::Create("Bare");
    auto* w = go->AddComponent<VQPfUIButtonSpeedUp>();
    EXPECT_EQ(w->TextTitle(), "'");
    EXPECT_EQ(w->TextValue1(), "'");
    EXPECT_EQ(w->SelfButtonMainTitle(), "");
    EXPECT_FALSE(w->GetEnabled());
    EXPECT_FALSE(w->IsVisible());
    // Nothing is asserted for these three calls; they pass by returning even though the parts they
    // act on are absent.
    w->SetEnabled(true);
    w->ShowObject(true, true);
    w->StartButtonClickFX();
    eng::Engine::Shutdown();
}

}  // namespace
}  // namespace cafe::test
