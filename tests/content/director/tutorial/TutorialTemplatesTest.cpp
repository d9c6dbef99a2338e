/*
 * Instantiates the tutorial hint templates straight from the template registry, without a pool,
 * and checks the state in which they are delivered: names and type stamps, art on disk, hidden or
 * visible at the start. Some tests then start a widget and step the engine to see it react. The
 * fixture registers just the tutorial content; the core content is added on top in one test, to
 * show that it leaves these templates alone. Widgets that are started may touch the global time
 * scale, so the mask tests set it back to 1 at their end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/core/CoreContent.h"
#include "content/core/CoreContentChecks.h"
#include "content/director/tutorial/TutorialContent.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/render/LineRenderer.h"
#include "game/director/tutorial/VQPfGuideLineToTarget.h"
#include "engine/ui/RawImage.h"
#include "game/director/tutorial/VQPfTargetIndicator.h"
#include "game/director/tutorial/VQPfUITutorialArrowIndicator.h"
#include "game/director/tutorial/VQPfUITutorialCheckoutChatDialog.h"
#include "game/director/tutorial/VQPfUITutorialDirectionToTarget.h"
#include "game/director/tutorial/VQPfUITutorialMenuButton.h"
#include "game/director/tutorial/VQPfUITutorialDrag.h"
#include "game/director/tutorial/VQPfUITutorialInputControlMove.h"
#include "game/director/tutorial/VQPfUITutorialInputControlRotate.h"
#include "game/director/tutorial/VQPfUITutorialReverseMask.h"
#include "game/director/tutorial/VQPfUITutorialTap.h"
#include "game/effects/animators/ObstacleScaleByOffset.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace cafe::content {
namespace {

using T = VQObjectPoolItemType;

// Drives the two tests that loop over the hint templates. A new hint type gets their checks only
// once it is listed here.
const T kHintTypes[] = {T::VQPfUITutorialTap,           T::VQPfUITutorialDrag,
                        T::VQPfTargetIndicator,         T::VQPfUITutorialInputControlRotate,
                        T::VQPfUITutorialInputControlMove, T::VQPfUITutorialReverseMask,
                        T::VQPfGuideLineToTarget,       T::VQPfUITutorialCheckoutChatDialog,
                        T::VQPfUITutorialDirectionToTarget, T::VQPfUITutorialMenuButton,
                        T::VQPfUITutorialArrowIndicator};

class TutorialTemplatesTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterTutorialContent();
    }
    // Looks the template up by the path the pool uses for the type, so a template registered under
    // another path is not found.
    static eng::GameObject* Make(T type) { return eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(type)); }
    // Every image of the object's tree that shows a sprite has its picture on disk.
    static void ExpectSpritesOnDisk(eng::GameObject* go) {
        // The true includes inactive children, which is needed because most of these widgets start
        // with parts switched off. An image without a sprite is skipped as a plain coloured area.
        for (eng::Image* image : go->GetComponentsInChildren<eng::Image>(true)) {
            eng::Sprite* sprite = image->sprite();
            if (!sprite) continue;
            SCOPED_TRACE(sprite->texture().path);
            EXPECT_NE(eng::Texture2D::Load(sprite->texture().path), nullptr);
        }
    }
};

TEST_F(TutorialTemplatesTest, EveryHintTemplateIsStampedNamedAndDrawnWithRealSprites) {
    for (T type : kHintTypes) {
        SCOPED_TRACE(ObjectPoolItemTypes::NameOf(type));
        eng::GameObject* go = Make(type);
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->name(), ObjectPoolItemTypes::NameOf(type));
        auto* item = go->GetComponent<VQObjectPoolItemBase>();
        ASSERT_NE(item, nullptr);
        // The type is stored on the item itself and must agree with the path it was made from.
        EXPECT_EQ(item->ObjectItemType(), type);
        ExpectSpritesOnDisk(go);
        // Cleared at the end of the turn, so that the widgets do not pile up in one scene.
        eng::Object::Destroy(go);
    }
}

TEST_F(TutorialTemplatesTest, CoreTemplateChecksPassWithTheHintTemplatesInPlace) {
    // Registered after the tutorial content from SetUp. This order is the point of the test: the
    // core content must find the hint templates in place and keep them.
    RegisterCoreContent();
    // Other suites of this program register broken templates of their own; only ours count here.
    std::vector<std::string> ours;
    for (const std::string& finding : CheckCoreTemplates()) {
        for (T type : kHintTypes) {
            // The space after the path makes it match as a whole; without it, a longer path that
            // merely begins the same way would count too.
            if (finding.find(ObjectPoolItemTypes::PathOf(type) + " ") != std::string::npos) ours.push_back(finding);
        }
    }
    // Compared with an empty list, not asked for empty(), so that a failure prints the findings.
    EXPECT_EQ(ours, std::vector<std::string>{});
    // The core stand-ins did not replace the hint templates.
    eng::GameObject* tap = Make(T::VQPfUITutorialTap);
    EXPECT_NE(tap->GetComponent<VQPfUITutorialTap>(), nullptr);
}

// Covers the tap hand from hidden to shown and the drag hand just in its hidden state.
TEST_F(TutorialTemplatesTest, HandsStartHiddenOnTheirOwnCanvasAndTapOverTheTarget) {
    auto* tap = Make(T::VQPfUITutorialTap)->GetComponent<VQPfUITutorialTap>();
    ASSERT_NE(tap, nullptr);
    EXPECT_FALSE(tap->IsVisible());
    EXPECT_NE(tap->gameObject()->GetComponent<eng::Canvas>(), nullptr);
    // With the target outside the world the point is taken as screen coordinates and not projected
    // through a camera, so (400, 300) must come out as it went in.
    tap->SetIsTargetInWorld(false);
    tap->SetTapTarget(eng::Vector3{400, 300, 0});
    tap->StartTutorial(0.f);
    // The start delay is zero, but the hand is checked after a frame has given it the chance to
    // appear and move.
    Frame();
    EXPECT_TRUE(tap->IsVisible());
    EXPECT_NEAR(tap->MoveObject()->position().x, 400.f, 0.01f);
    EXPECT_NEAR(tap->MoveObject()->position().y, 300.f, 0.01f);
    // The value must reach the canvas on the hand's own object, which decides whether it is drawn
    // over other screens.
    tap->SetCanvasSortOrder(299);
    EXPECT_EQ(tap->gameObject()->GetComponent<eng::Canvas>()->sortingOrder(), 299);

    auto* drag = Make(T::VQPfUITutorialDrag)->GetComponent<VQPfUITutorialDrag>();
    ASSERT_NE(drag, nullptr);
    EXPECT_FALSE(drag->IsVisible());
}

TEST_F(TutorialTemplatesTest, MarkerIsAnUnlitArrowThatNothingCanHit) {
    eng::GameObject* go = Make(T::VQPfTargetIndicator);
    // A collider on the marker could catch the rays meant for the object it points at. Inactive
    // children are searched as well.
    EXPECT_TRUE(go->GetComponentsInChildren<eng::Collider>(true).empty());
    const auto renderers = go->GetComponentsInChildren<eng::MeshRenderer>(true);
    ASSERT_EQ(renderers.size(), 2u);  // cone and shaft
    for (eng::MeshRenderer* r : renderers) {
        ASSERT_NE(r->sharedMaterial(), nullptr);
        EXPECT_EQ(r->sharedMaterial()->shader(), eng::Shader::Find("Cafe/Unlit"));
        ASSERT_NE(r->mesh(), nullptr);
        EXPECT_FALSE(r->mesh()->vertices().empty());
    }
    // The marker is visible as soon as it is made, unlike the hands and dialogs, which wait for a
    // start call.
    EXPECT_TRUE(go->GetComponent<VQPfTargetIndicator>()->IsVisible());
}

// Handles both dialogs through their common base: hidden with a filled-in hint text at first,
// visible directly after ShowTutorial without a frame in between.
TEST_F(TutorialTemplatesTest, LookAndMoveDialogsWaitHiddenWithAnIconAndAHint) {
    for (T type : {T::VQPfUITutorialInputControlRotate, T::VQPfUITutorialInputControlMove}) {
        SCOPED_TRACE(ObjectPoolItemTypes::NameOf(type));
        eng::GameObject* go = Make(type);
        auto* dialog = go->GetComponent<VQPfUITutorialDialogBase>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->IsVisible());
        auto* text = go->GetComponentInChildren<eng::Text>(true);
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(text->text().empty());
        ASSERT_TRUE(dialog->ShowTutorial(false, [] {}));
        EXPECT_TRUE(dialog->IsVisible());
    }
}

// Follows a click on the hole: the handler runs once and the mask removes itself within the same
// call.
TEST_F(TutorialTemplatesTest, ReverseMaskHoleButtonEndsTheMask) {
    eng::GameObject* go = Make(T::VQPfUITutorialReverseMask);
    auto* mask = go->GetComponent<VQPfUITutorialReverseMask>();
    ASSERT_NE(mask, nullptr);
    // The click destroys the mask and leaves the raw pointer dangling, so its end is checked
    // through this reference, which can tell that the object is gone.
    eng::Ref<VQPfUITutorialReverseMask> ref = mask;
    int clicks = 0;
    mask->OnTutorialButtonClicked = [&] { ++clicks; };
    mask->SetMaskType(VQPfUITutorialReverseMask::VQMaskType::Rectangle);
    mask->StartTutorial(0.f);
    EXPECT_TRUE(mask->IsVisible());
    auto* hole = go->transform()->Find("Pivot/Hole")->GetComponent<eng::Button>();
    ASSERT_NE(hole, nullptr);
    // After this call neither mask nor hole may be used again.
    hole->InvokeClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(ref.IsAlive());
    // The time scale is global and survives the mask, so it is set back to 1 for the tests that
    // follow.
    eng::Time::SetTimeScale(1.f);
}

// Steps the engine by hand in 1/64 second, a fraction that a double holds exactly, so the frame
// counts add up to exact times: 32 steps make half a second.
TEST_F(TutorialTemplatesTest, ReverseMaskHandBreathesATenthBiggerOverHalfASecondAndBack) {
    eng::GameObject* go = Make(T::VQPfUITutorialReverseMask);
    auto* mask = go->GetComponent<VQPfUITutorialReverseMask>();
    ASSERT_NE(mask, nullptr);
    mask->StartTutorial(0.f);
    eng::Transform* hand = go->transform()->Find("Pivot/Hole/HandFrame");
    ASSERT_NE(hand, nullptr);
    // The hand shows once the hole has shrunk onto its button.
    for (int i = 0; i < 64 * 3 && !hand->gameObject()->activeInHierarchy(); ++i)
        eng::Engine::Instance().Step(1.0 / 64.0);
    // The loop above gives up after 64 * 3 steps, or three seconds. This tells a hand that never
    // appeared from one that did.
    ASSERT_TRUE(hand->gameObject()->activeInHierarchy());
    ASSERT_NE(hand->GetComponent<ObstacleScaleByOffset>(), nullptr);
    // Read when the hand has just appeared, at the start of its first swing; the rows below count
    // from this moment.
    const float rest = hand->localScale().x;
    const struct {
        int frames;
        float scale;
    } rows[] = {{32, rest + 0.1f}, {32, rest}, {32, rest + 0.1f}};
    // The rows follow one another without a restart, at 0.5, 1.0 and 1.5 seconds. With a rest
    // scale of 1 they expect 1.1, 1 and 1.1, so the third shows that the swing repeats.
    for (const auto& r : rows) {
        for (int i = 0; i < r.frames; ++i) eng::Engine::Instance().Step(1.0 / 64.0);
        EXPECT_NEAR(hand->localScale().x, r.scale, 0.01f);
        EXPECT_NEAR(hand->localScale().y, r.scale, 0.01f);
    }
    eng::Time::SetTimeScale(1.f);
}

TEST_F(TutorialTemplatesTest, GuideLineIsAFlatChevronLineWithItsOwnScrollingTexture) {
    eng::GameObject* go = Make(T::VQPfGuideLineToTarget);
    auto* guide = go->GetComponent<VQPfGuideLineToTarget>();
    ASSERT_NE(guide, nullptr);
    eng::LineRenderer* line = guide->Line();
    ASSERT_NE(line, nullptr);
    // Accepts widths from 0.09 to 0.15, leaving room to tune the look.
    EXPECT_NEAR(line->startWidth(), 0.12f, 0.03f);
    EXPECT_TRUE(line->alignToNormal());
    // No target has been set yet, so the line must not bring points of its own from the template.
    EXPECT_EQ(line->positionCount(), 0);
    eng::Material* material = line->sharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_NE(material->GetTexture(VQPfGuideLineToTarget::kTextureName), nullptr);
    Frame();
    // One frame is enough to push the offset below zero, even without a target: the scrolling does
    // not wait for SetLine.
    EXPECT_LT(material->GetTextureOffset(VQPfGuideLineToTarget::kTextureName).x, 0.f);
}

TEST_F(TutorialTemplatesTest, ScreenWidgetsStartHiddenAndDrawRealArt) {
    auto* bubble = Make(T::VQPfUITutorialCheckoutChatDialog)->GetComponent<VQPfUITutorialCheckoutChatDialog>();
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->IsVisible());
    auto* direction = Make(T::VQPfUITutorialDirectionToTarget)->GetComponent<VQPfUITutorialDirectionToTarget>();
    ASSERT_NE(direction, nullptr);
    EXPECT_FALSE(direction->IsVisible());
    auto* raw = direction->gameObject()->GetComponentInChildren<eng::RawImage>(true);
    ASSERT_NE(raw, nullptr);
    // A raw image holds a texture and no sprite, so ExpectSpritesOnDisk would pass it by; its
    // picture is loaded here.
    EXPECT_NE(eng::Texture2D::Load(raw->texture().path), nullptr);
    auto* arrow = Make(T::VQPfUITutorialArrowIndicator)->GetComponent<VQPfUITutorialArrowIndicator>();
    ASSERT_NE(arrow, nullptr);
    // The arrow hides by switching off its pivot child, so that child is asked and not the root.
    EXPECT_FALSE(arrow->transform()->Find("Pivot")->gameObject()->activeSelf());
}

// Checks the overlay before StartTutorial: the icon is shrunk to nothing, the prompt to continue
// is off, and the description is already in place.
TEST_F(TutorialTemplatesTest, MenuButtonOverlayExplainsThePhoneInWords) {
    eng::GameObject* go = Make(T::VQPfUITutorialMenuButton);
    auto* overlay = go->GetComponent<VQPfUITutorialMenuButton>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(go->transform()->Find("Icon")->localScale().x, 0.f);  // waits for its pop-in
    EXPECT_FALSE(go->transform()->Find("TapToContinue")->gameObject()->activeSelf());
    const std::string text = go->transform()->Find("Description")->GetComponent<eng::Text>()->text();
    // More than 30 characters asks for a sentence and not a bare label. The next check catches a
    // text key or type name shown in place of the words.
    EXPECT_GT(text.size(), 30u);
    EXPECT_EQ(text.find("Tutorial"), std::string::npos);
}

// Looks the pictures up by name, independent of the templates, so a missing file is reported under
// its own name even if no template shows it. This tests presence only; the pictures are not
// loaded.
TEST_F(TutorialTemplatesTest, SpriteGeneratorOutputIsPresent) {
    const char* names[] = {"TutorialHand", "TutorialMaskCircle", "TutorialMaskRectangle", "TutorialChevron",
                           "TutorialCircle", "TutorialRing", "TutorialArrow", "TutorialIconLook",
                           "TutorialIconMove", "TutorialIconPhone", "TutorialPanel"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(eng::Assets::Exists(std::string("Sprites/Tutorial/") + name + ".png"));
    }
}

}  // namespace
}  // namespace cafe::content
