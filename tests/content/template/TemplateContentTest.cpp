/*
 * Checks the template content as built: that the templates instantiate with their components, that
 * no sprite fails to load, and that labels and buttons are large enough to read and touch. Most
 * tests create objects through Make() under the screen root and share ExpectReadable() for the
 * layout rules. The chooser is also run over time to check its sweep and its values. Two isolation
 * tests stand apart: one registers only the core content and expects the real popup from the
 * pool's path, the other boots the play scene and expects to find none of the template classes.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "PlayBootTest.h"
#include "content/template/TemplateContent.h"
#include "content/core/CoreContentChecks.h"
#include "content/ui/ScreenFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Sprite.h"
#include "game/template/dialogs/VQPfUIConfirmDialogBox.h"
#include "game/template/input/VQGestureController.h"
#include "game/template/input/VQPointerInputManager.h"
#include "game/template/map/VQPfEnvironmentBase.h"
#include "game/template/map/VQPfEnvironmentMap.h"
#include "game/template/map/VQPfPlayerCharacterAnimation.h"
#include "game/template/map/VQPfRoadBase.h"
#include "game/template/map/VQPfRoadMap.h"
#include "game/template/map/VQPfRoadPathElement.h"
#include "game/template/widgets/VQPfUIButtonSpeedUp.h"
#include "game/template/widgets/VQPfUIChooseMultiplierHorizontal.h"
#include "game/template/widgets/VQPfUIHandSimulator.h"
#include "game/template/widgets/VQPfUIProgressBar.h"
#include "game/template/widgets/VQPfUIProgressBarExSlider.h"
#include "game/template/widgets/VQUILayoutVertical.h"

namespace cafe::test {
namespace {

class TemplateContent : public ScreenTest {
protected:
    void BeforeHub() override { content::RegisterTemplateContent(); }
    // Puts the path in the failure message, because one test makes many templates in a row.
    eng::GameObject* Make(std::string_view path) {
        eng::GameObject* go = eng::Templates::Instantiate(path, root());
        EXPECT_NE(go, nullptr) << path;
        return go;
    }
    // Every shown label is at least 28 high and fits its box; every button is big enough to touch.
    static void ExpectReadable(eng::GameObject* go) {
        // Counts the labels actually measured; without it, an object whose labels are all empty or
        // transparent would pass untested.
        int checked = 0;
        for (eng::Text* t : go->GetComponentsInChildren<eng::Text>()) {
            if (t->text().empty() || t->alpha() <= 0) continue;
            const std::string who = t->gameObject()->name() + " \"" + t->text() + "\"";
            const auto& l = t->layout();
            // Takes the size from the finished layout; the small tolerance absorbs float rounding
            // at exactly 28.
            EXPECT_GE(l.fontSize, 28.f - 1e-3f) << who;
            const eng::Vector2 box = t->rectTransform()->rect().size();
            EXPECT_LE(l.blockSize.x, box.x + 1) << who;
            EXPECT_LE(l.blockSize.y, box.y + 1) << who;
            // Text that was cut off has fewer glyphs than characters to draw. "Stage 12" has 7
            // characters besides the space, so at least 7 glyphs are needed; extra glyphs are
            // accepted in case spaces produce some. The cast matters because isspace is undefined
            // for negative char values.
            size_t visible = 0;
            for (char c : t->text())
                visible += std::isspace(static_cast<unsigned char>(c)) ? 0 : 1;
            EXPECT_GE(l.glyphs.size(), visible) << who << " is cut off";
            ++checked;
        }
        EXPECT_GT(checked, 0) << go->name();
        for (auto* b : go->GetComponentsInChildren<VQPfUISimpleButton>()) {
            EXPECT_GE(b->GetButtonSize().x, 96.f) << b->gameObject()->name();
            EXPECT_GE(b->GetButtonSize().y, 96.f) << b->gameObject()->name();
        }
    }
};

TEST_F(TemplateContent, EveryTemplateBuildsWiredWithItsSprites) {
    // The popup comes through the pool, as it does in use, and not through Make().
    auto* dialog = Pop<VQPfUIConfirmDialogBox>(VQObjectPoolItemType::VQPfUIConfirmDialogBox);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsWired());
    auto* speed = Make(content::kTemplateSpeedUpButton)->GetComponent<VQPfUIButtonSpeedUp>();
    ASSERT_NE(speed, nullptr);
    auto* bar = Make(content::kTemplateProgressBar)->GetComponent<VQPfUIProgressBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsSetUp());
    // Index 1 and not 0, so a bar built with a single record indicator fails.
    EXPECT_NE(bar->RecordIndicator(1), nullptr);
    EXPECT_NE(Make(content::kTemplateProgressBarSlider)->GetComponent<VQPfUIProgressBarExSlider>(), nullptr);
    auto* chooser = Make(content::kTemplateChooseMultiplier)->GetComponent<VQPfUIChooseMultiplierHorizontal>();
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(chooser->PickerItems().size(), 5u);
    // Joining the captions lets one comparison check both their values and their order; each adds
    // a trailing space, hence the one at the end of the expected text.
    std::string labels;
    for (const auto& item : chooser->PickerItems())
        labels += item.TextMultiplier->text() + " ";
    EXPECT_EQ(labels, "x2 x3 x5 x3 x2 ");
    // PingPong is what brings the picker back after it reaches the far end; the sweep test below
    // depends on it.
    EXPECT_EQ(chooser->CurveMovePattern().postWrapMode(), eng::WrapMode::PingPong);
    eng::GameObject* stack = Make(content::kTemplateLayoutVertical);
    ASSERT_NE(stack->GetComponent<VQUILayoutVertical>(), nullptr);
    // With y pointing up, a larger y for the first child means that the stack runs from top to
    // bottom.
    EXPECT_GT(stack->transform()->GetChild(0)->localPosition().y, stack->transform()->GetChild(2)->localPosition().y);
    EXPECT_NE(eng::Templates::Instantiate(content::kTemplateHandSimulator), nullptr);
    for (auto path : {content::kTemplateEnvironmentTree, content::kTemplateEnvironmentRock}) {
        auto* env = Make(path)->GetComponent<VQPfEnvironmentBase>();
        ASSERT_NE(env, nullptr) << path;
        EXPECT_EQ(int(env->EnvironmentType()), 101);
    }
    auto* road = Make(content::kTemplateRoadPiece)->GetComponent<VQPfRoadBase>();
    ASSERT_NE(road, nullptr);
    ASSERT_NE(road->ScalingRoot(), nullptr);
    ASSERT_NE(road->MeshFloorTexture(), nullptr);
    // The path element must sit on the same object as VQPfRoadBase, because the lookup does not
    // search the children.
    EXPECT_NE(road->gameObject()->GetComponent<VQPfRoadPathElement>()->RoadPath(), nullptr);
    eng::GameObject* hero = Make(content::kTemplatePlayerCharacter);
    auto* anim = hero->GetComponentInChildren<VQPfPlayerCharacterAnimation>();
    ASSERT_NE(anim, nullptr);
    ASSERT_NE(anim->GetAnimator(), nullptr);
    // Parameters are found by the hash of their name, so renaming a trigger in the animator breaks
    // this match.
    EXPECT_TRUE(anim->GetAnimator()->HasParameter(eng::Animator::StringToHash("TriggerAttack")));
    EXPECT_TRUE(anim->GetAnimator()->HasParameter(eng::Animator::StringToHash("TriggerDie")));
    // Misses are read last, after a frame, so that sprites requested during the first update are
    // included. Comparing with an empty list makes a failure print the missing names.
    Frame();
    EXPECT_EQ(eng::Sprite::LoadMisses(), std::vector<std::string>{});
}

TEST_F(TemplateContent, TheWidgetsAreReadable) {
    auto* dialog = Pop<VQPfUIConfirmDialogBox>(VQObjectPoolItemType::VQPfUIConfirmDialogBox);
    ASSERT_NE(dialog, nullptr);
    // The callback does nothing but must be there: with a null one the popup goes straight back to
    // the pool. Turning the effect off shows it at full size at once, ready to be measured.
    dialog->ShowDialogBox("Confirm", "Do you really want to retry?", VQPfUIConfirmDialogBox::VQButtonStyle::Button_OKCancel,
                          false, false, [](VQPfUIConfirmDialogBox::VQButtonValue) {});
    eng::GameObject* bar = Make(content::kTemplateProgressBar);
    bar->GetComponent<VQPfUIProgressBar>()->SetCustomText("Stage 12");
    eng::GameObject* slider = Make(content::kTemplateProgressBarSlider);
    slider->GetComponent<VQPfUIProgressBarExSlider>()->SetCustomText("Loading");
    eng::GameObject* speed = Make(content::kTemplateSpeedUpButton);
    eng::GameObject* chooser = Make(content::kTemplateChooseMultiplier);
    eng::GameObject* stack = Make(content::kTemplateLayoutVertical);
    // Gives the new texts and layouts a few frames to settle before they are measured.
    Frames(3);
    for (eng::GameObject* go : {dialog->gameObject(), bar, slider, speed, chooser, stack}) {
        SCOPED_TRACE(go->name());
        ExpectReadable(go);
    }
    // The unfolded choices too.
    auto* w = speed->GetComponent<VQPfUIButtonSpeedUp>();
    Press(w->ButtonSelf());
    Seconds(0.3f);
    // A second pass, since the choices were still hidden during the first one.
    ExpectReadable(speed);
}

TEST_F(TemplateContent, ThePingPongChooserSweepsToAndFroAndPaysMostInTheMiddle) {
    auto* chooser = Make(content::kTemplateChooseMultiplier)->GetComponent<VQPfUIChooseMultiplierHorizontal>();
    ASSERT_NE(chooser, nullptr);
    std::vector<float> heard;
    chooser->OnMultiplierChanged = [&](float m) { heard.push_back(m); };
    Frame();
    // Read after the first frame, so that the picker has been placed by its own update.
    const float start = chooser->Picker()->position().x;
    Seconds(1.f);
    EXPECT_GT(chooser->Picker()->position().x, start + 600) << "across the path in a second";
    Seconds(1.f);
    // One sweep takes a second, so two seconds make a full round trip. The tolerance of 20 allows
    // for frame steps that do not land exactly on the turning point.
    EXPECT_NEAR(chooser->Picker()->position().x, start, 20) << "and back in the next";
    // The captions run x2 x3 x5 x3 x2, so hearing 5 as the largest value means that the picker
    // passed over the middle item.
    float best = 0;
    for (float m : heard)
        best = std::max(best, m);
    EXPECT_FLOAT_EQ(best, 5);
    // After the round trip the picker is back over the first item, which is x2.
    EXPECT_FLOAT_EQ(chooser->TakeSnapShot(), 2) << "stopped at an end, the end pays";
}

TEST(TemplateIsolation, PoolTemplateIsRealAndStamped) {
    eng::Engine::Reset();
    // Only the core content is registered; RegisterTemplateContent() is not called, so the popup
    // has to come from the core registration alone.
    content::RegisterCoreContent();
    // The check returns its findings as strings. Only those that name this popup fail the test;
    // findings about other templates are left alone.
    for (const std::string& f : content::CheckCoreTemplates())
        EXPECT_EQ(f.find("VQPfUIConfirmDialogBox"), std::string::npos) << f;
    // Goes through the pool's own mapping from type to path, so a wrong path for this type fails
    // here as well.
    eng::GameObject* go = eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfUIConfirmDialogBox));
    ASSERT_NE(go, nullptr);
    EXPECT_NE(go->GetComponent<VQPfUIConfirmDialogBox>(), nullptr) << "the real popup, not the placeholder";
    eng::Engine::Shutdown();
}

// Adds nothing to PlayBootTest; it gives the test below a suite name of its own.
class TemplateIsolationBoot : public PlayBootTest {};

// The cafe never reaches the template: booting into the play scene makes none of its objects.
TEST_F(TemplateIsolationBoot, ThePlaySceneHoldsNoneOfTheTemplateClasses) {
    // Finding nothing is the expected result below, so the scene is asserted first; otherwise a
    // boot that ended elsewhere would pass.
    ASSERT_EQ(ActiveScene(), "scene_play");
    EXPECT_TRUE(eng::FindObjectsOfType<VQPfUIConfirmDialogBox>(true).empty());
    EXPECT_TRUE(eng::FindObjectsOfType<VQPfUIButtonSpeedUp>(true).empty());
    EXPECT_TRUE(eng::FindObjectsOfType<VQPfUIHandSimulator>(true).empty());
    EXPECT_TRUE(eng::FindObjectsOfType<VQUILayoutVertical>(true).empty());
    EXPECT_TRUE(eng::FindObjectsOfType<VQPfUIProgressBar>(true).empty());
    EXPECT_TRUE(eng::FindObjectsOfType<VQPfUIProgressBarExSlider>(true).empty());
    EXPECT_TRUE(eng::FindObjectsOfType<VQPfUIChooseMultiplierBase>(true).empty());
    EXPECT_TRUE(eng::FindObjectsOfType<VQPfEnvironmentBase>(true).empty());
    EXPECT_TRUE(eng::FindObjectsOfType<VQPfEnvironmentMap>(true).empty());
    EXPECT_TRUE(eng::FindObjectsOfType<VQPfPlayerCharacterAnimation>(true).empty());
    EXPECT_TRUE(eng::FindObjectsOfType<VQPfRoadBase>(true).empty());
    EXPECT_TRUE(eng::FindObjectsOfType<VQPfRoadMap>(true).empty());
    EXPECT_TRUE(eng::FindObjectsOfType<VQPfRoadPathElement>(true).empty());
    EXPECT_TRUE(eng::FindObjectsOfType<VQPointerInputManager>(true).empty());
    EXPECT_TRUE(eng::FindObjectsOfType<VQGestureController>(true).empty());
}

}  // namespace
}  // namespace cafe::test
