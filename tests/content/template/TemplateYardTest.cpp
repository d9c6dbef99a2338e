/*
 * Plays one long scenario in which the template's parts drive each other. The road and its joined
 * path are built and checked first. After that, scripted touches go through the pointer manager to
 * the gesture controller, whose listeners make the character attack, fill the bar, stop the
 * chooser and open the popup. A final tap on the popup answers it and releases the held time
 * scale. The touches are played while Seconds() runs, so results are read only after each such
 * run.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "content/template/TemplateContent.h"
#include "content/ui/ScreenFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Material.h"
#include "game/template/dialogs/VQPfUIConfirmDialogBox.h"
#include "game/template/input/VQGestureController.h"
#include "game/template/map/VQPfPlayerCharacterAnimation.h"
#include "game/template/map/VQPfRoadBase.h"
#include "game/template/map/VQPfRoadMap.h"
#include "game/template/map/VQPfRoadPathElement.h"
#include "game/template/map/VQRoadPath.h"
#include "game/template/widgets/VQPfUIChooseMultiplierHorizontal.h"
#include "game/template/widgets/VQPfUIProgressBar.h"

// Sets members directly that the road map and the gesture controller need before they are used. It
// must stand outside cafe::test, because a specialisation has to be declared in a namespace that
// encloses eng. The tag type is declared in the template argument itself, which gives this test a
// specialisation of its own.
template <>
struct eng::Designer<struct TemplateYardTag> {
    static void Road(cafe::VQPfRoadMap& m, const eng::Template* piece, eng::Transform* root, int count) {
        m._prefabRoad = piece;
        m._rootRoad = root;
        m._roadPieceCount = count;
    }
    static void Gestures(cafe::VQGestureController& g, cafe::VQPointerInputManager* m) { g.inputManager = m; }
};

namespace cafe::test {
namespace {

using D = eng::Designer<TemplateYardTag>;
using Dialog = VQPfUIConfirmDialogBox;
using Value = Dialog::VQButtonValue;

// A small yard of the level-game template on the shipped templates: a road of three pieces and
// its joined path, a character, a bar with records, the chooser spinning and the question popup,
// each driven by scripted touches through the gesture layer.
class TemplateYard : public ScreenTest {
protected:
    void BeforeHub() override { content::RegisterTemplateContent(); }
};

TEST_F(TemplateYard, ARunThroughTheTemplatePieces) {
    // The road and the lane along it.
    auto* roadRoot = eng::GameObject::Create("Road")->transform();
    auto* map = roadRoot->gameObject()->AddComponent<VQPfRoadMap>();
    // The piece, the parent and the count must be in place before BuildRoad(). Find() supplies the
    // template itself, not an instance of it.
    D::Road(*map, eng::Templates::Find(content::kTemplateRoadPiece), roadRoot, 3);
    ASSERT_TRUE(map->BuildRoad());
    ASSERT_EQ(roadRoot->childCount(), 3);
    std::vector<eng::BezierPathComponent*> lanes;
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* piece = roadRoot->GetChild(i)->gameObject();
        // Names count from 1 while child indices start at 0, so child 0 is "VQPfRoadBase[1]".
        EXPECT_EQ(piece->name(), "VQPfRoadBase[" + std::to_string(i + 1) + "]");
        auto* road = piece->GetComponent<VQPfRoadBase>();
        ASSERT_NE(road, nullptr);
        EXPECT_EQ(road->MeshFloorTexture()->sharedMaterial()->GetTextureScale("_BaseMap"), eng::Vector2(1, 5));
        EXPECT_NE(road->MeshFloorTexture()->sharedMaterial()->GetTexture("_BaseMap"), nullptr);
        // Collected in child order, which is also the order in which the lanes are joined end to
        // end.
        lanes.push_back(piece->GetComponent<VQPfRoadPathElement>()->RoadPath());
    }
    VQRoadPath lane;
    ASSERT_TRUE(lane.BuildPath(lanes, nullptr));
    // Three pieces reach z = 24, which is 8 for each. Checking the length as well as the end point
    // catches a join that detours or doubles back.
    EXPECT_LT(glm::distance(lane.Path().GetPoint(lane.Path().numPoints() - 1), eng::Vector3(0, 0, 24)), 1e-3f);
    EXPECT_NEAR(lane.Path().length(), 24, 0.01f);

    // The character on the road, the bar and the chooser on the screen.
    eng::GameObject* heroGo = eng::Templates::Instantiate(content::kTemplatePlayerCharacter);
    auto* hero = heroGo->GetComponentInChildren<VQPfPlayerCharacterAnimation>();
    ASSERT_NE(hero, nullptr);
    int attacks = 0;
    // Counts entries into the Attack state and not calls to AnimAttack(), so a trigger that the
    // animator ignores would show. The comparison adds 1 or 0.
    hero->GetAnimator()->stateEntered().Add([&](int h) { attacks += h == eng::Animator::StringToHash("Attack"); });
    auto* bar = eng::Templates::Instantiate(content::kTemplateProgressBar, root())->GetComponent<VQPfUIProgressBar>();
    // The slots are set up first, because the values are assigned by slot index.
    bar->SetRecordSlotCount(2);
    bar->SetRecordValue(0, 0.4f);
    bar->SetRecordValue(1, 0.7f);
    auto* chooser = eng::Templates::Instantiate(content::kTemplateChooseMultiplier, root())
                        ->GetComponent<VQPfUIChooseMultiplierHorizontal>();

    // Taps attack, a swipe claims the multiplier and asks for confirmation.
    std::vector<std::string> flow;
    std::vector<Value> answers;
    Dialog* dialog = nullptr;
    {
        // The controller gets its manager and both listeners before the first frame runs, so no
        // scripted touch can arrive unheard.
        eng::BuildScope scope;
        auto* pointer = eng::GameObject::Create("Pointer");
        auto* manager = pointer->AddComponent<VQPointerInputManager>();
        auto* gestures = pointer->AddComponent<VQGestureController>();
        D::Gestures(*gestures, manager);
        gestures->OnTapped.Add([&](const VQTapInput&) {
            flow.push_back("tap");
            hero->AnimAttack();
            bar->SetValue(bar->Value() + 0.25f);
        });
        gestures->OnSwiped.Add([&](const VQSwipeInput&) {
            // Taking the snapshot also stops the chooser, which keeps the picker on the claimed
            // value while the question is open.
            const float m = chooser->TakeSnapShot();
            flow.push_back("claim x" + std::to_string(int(m)));
            dialog = Pop<Dialog>(VQObjectPoolItemType::VQPfUIConfirmDialogBox);
            dialog->ShowDialogBox("Claim", "Take x" + std::to_string(int(m)) + "?", Dialog::VQButtonStyle::Button_YesNo,
                                  true, true, [&](Value v) { answers.push_back(v); });
        });
    }
    Frame();
    eng::ScriptedInput script;
    script.AddTouchDown(0.1, 1, {300, 300});
    script.AddTouchUp(0.15, 1, {300, 300});
    script.AddTouchDown(0.6, 1, {300, 300});
    script.AddTouchUp(0.65, 1, {300, 300});
    // The swipe: six moves of 30 pixels, 0.03 s apart, take the finger from x = 200 to 380 by 1.38
    // s, and it lifts there at 1.45 s.
    script.AddTouchDown(1.2, 2, {200, 200});
    for (int i = 1; i <= 6; ++i)
        script.AddTouchMove(1.2 + 0.03 * i, 2, {200.f + 30.f * float(i), 200});
    script.AddTouchUp(1.45, 2, {380, 200});
    eng::ScriptedInput::Play(script);
    // Runs past the last scripted event at 1.45 s, which leaves 0.35 s for the popup to appear.
    Seconds(1.8f);

    ASSERT_EQ(flow.size(), 3u);
    EXPECT_EQ(flow[0], "tap");
    EXPECT_EQ(flow[1], "tap");
    // Tests only the beginning of the text, since the multiplier depends on where the picker was
    // when the swipe ended.
    EXPECT_EQ(flow[2].rfind("claim x", 0), 0u);
    EXPECT_EQ(attacks, 2);
    // Two taps of 0.25 each.
    EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
    EXPECT_FALSE(chooser->IsSpinning());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0) << "the question holds the game";

    // The answer is a tap on YES.
    const eng::Vector3 yes = dialog->ButtonOK()->GetCenterPosition();
    eng::ScriptedInput answer;
    answer.AddTouchDown(0.05, 3, {yes.x, yes.y});
    answer.AddTouchUp(0.1, 3, {yes.x, yes.y});
    eng::ScriptedInput::Play(answer);
    // The time scale is still 0 when this starts, so both the scripted touch and the button must
    // work without game time.
    Seconds(0.3f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], Value::IDYes);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(dialog->IsShown());
    // The chooser has been stopped since the snapshot; this call sets it moving again.
    chooser->ResumeSpin();
    EXPECT_TRUE(chooser->IsSpinning());
}

}  // namespace
}  // namespace cafe::test
