/*
 * Tests the player content at three depths: the character template on its own, the camera rig and
 * touch router of the play scene, and a player moved by scripted touches. The two tests that go
 * through the splash reset the game state and point the archive at a temporary directory before
 * they register content and load, then step frames until scene_play is active. The walking tests
 * queue timed touches in a ScriptedInput, play it, step enough frames to outlast the script, and
 * compare the position with the one read before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PlayerTestScene.h"
#include "content/characters/CharacterContent.h"
#include "content/characters/PlayerPreviewDirector.h"
#include "content/core/CoreContent.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/input/ScriptedInput.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "game/characters/camera/ControllerCameraChanger.h"
#include "game/characters/camera/ControllerCameraManager.h"
#include "game/characters/input/VQPfGlobalTouchHandler.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/core/flow/ControllerGame.h"
#include "game/core/flow/GameState.h"
#include "game/core/flow/VQSceneManager.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/ui/hud/VQPfUIInteractableActions.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace cafe {
namespace {

class PlayerContentTest : public eng::test::EngineTest {};

TEST_F(PlayerContentTest, PlayerTemplateIsTheFirstPersonBodyWithItsOverlay) {
    content::RegisterCharacterContent();
    auto* holder = eng::GameObject::Create("Holder");
    holder->SetActive(false);  // looked at, not woken
    // Instantiated under the inactive holder, the player is inactive in the hierarchy although its
    // own flag may be on. That is why the child searches further down pass true.
    eng::GameObject* go = eng::Templates::Instantiate(
        ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfMainCharacter1), holder->transform());
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "VQPfMainCharacter1");
    EXPECT_TRUE(go->CompareTag("Player"));
    auto* controller = go->GetComponent<eng::CharacterController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_FLOAT_EQ(controller->radius(), 0.3f);
    EXPECT_FLOAT_EQ(controller->height(), 1.8f);
    EXPECT_FLOAT_EQ(controller->stepOffset(), 0.3f);
    ASSERT_NE(go->GetComponent<eng::NavMeshAgent>(), nullptr);
    // The agent and the character controller are given the same 0.3 radius, so the mesh edge and
    // the physical body agree on how close the player gets to a wall.
    EXPECT_FLOAT_EQ(go->GetComponent<eng::NavMeshAgent>()->radius(), 0.3f);
    auto* player = go->GetComponent<VQPfCharacterPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_NEAR(player->GetBodyEyePoint()->localPosition().y, 1.6f, 1e-5f);
    EXPECT_NEAR(player->GetBodyWaistPoint()->localPosition().y, 1.f, 1e-5f);
    eng::Transform* lookAt = player->CameraLookAt();
    ASSERT_NE(lookAt, nullptr);
    EXPECT_EQ(lookAt->parent(), player->GetBodyEyePoint());
    EXPECT_GT(lookAt->localPosition().z, 0.f);  // in front, or the pitch turns over
    ASSERT_NE(player->GetCharacterCamera(), nullptr);
    // The camera must aim at the very transform checked above, because that point hangs from the
    // eye and moves with the pitch.
    EXPECT_EQ(player->GetCharacterCamera()->lookAt(), lookAt);
    EXPECT_TRUE(player->InputSimulator()->InvokeTapEvent());  // off, no tap would ever work

    auto* canvas = go->GetComponentInChildren<eng::Canvas>(true);
    ASSERT_NE(canvas, nullptr);
    // A negative order draws this canvas beneath those at zero or above, so other screens cover
    // the player's overlay.
    EXPECT_LT(canvas->sortingOrder(), 0);
    EXPECT_EQ(player->InputSimulator()->GetComponent<eng::Image>(), nullptr);  // the surface takes no hits
    auto* stick = go->GetComponentInChildren<eng::Joystick>(true);
    ASSERT_NE(stick, nullptr);
    auto* area = eng::RectTransform::Of(stick->transform());
    EXPECT_EQ(area->sizeDelta(), (eng::Vector2{480, 480}));
    EXPECT_TRUE(stick->GetComponent<eng::Image>()->raycastTarget());
    // An image that is a raycast target takes the touch landing on it. These two are there to be
    // seen, so they must let touches through.
    for (eng::Image* img : go->GetComponentsInChildren<eng::Image>(true)) {
        const std::string& name = img->gameObject()->name();
        if (name == "Crosshair" || name == "HoldProgress") {
            EXPECT_FALSE(img->raycastTarget()) << name;
        }
    }
    // The player is a child of the holder and goes with it.
    eng::Object::Destroy(holder);
}

TEST_F(PlayerContentTest, PlaySceneCarriesTheCameraRigAndTheTouchRouter) {
    test::TempDir dir;
    GameState::ResetAll();
    // The root is set before content is registered and the splash loads, so that whatever the load
    // reads or writes goes to this test's own directory.
    ArchivePaths::SetRoot(dir.Path().string());
    content::RegisterCoreContent();
    VQSceneManager::LoadSplash();
    eng::SceneManager::ProcessPendingLoad();
    // The splash moves on to the play scene by itself after some frames. The limit of 600 keeps a
    // stuck load from hanging the run.
    for (int i = 0; i < 600; ++i) {
        auto* s = eng::SceneManager::GetActiveScene();
        // The active scene is tested for null before its name is read.
        if (s && s->name() == "scene_play") break;
        Frame();
    }
    // A few more frames let the new scene's objects get through their first updates before they
    // are looked up.
    Frames(3);
    auto* game = eng::FindObjectOfType<ControllerGame>();
    ASSERT_NE(game, nullptr);
    // The game hands out its changer and manager through base types. The casts show which concrete
    // class the scene wired in, and a missing object fails as well, since casting null gives null.
    EXPECT_NE(dynamic_cast<ControllerCameraChanger*>(game->MyCameraChanger()), nullptr);
    EXPECT_NE(dynamic_cast<ControllerCameraManager*>(game->MyCameraManager()), nullptr);
    auto* changer = dynamic_cast<ControllerCameraChanger*>(game->MyCameraChanger());
    ASSERT_NE(changer, nullptr);
    for (eng::FreeLookCamera* cam : {changer->CamLevelStart(), changer->CamCharacterPlay(), changer->CamCharacterCustom()}) {
        // A fatal check, because the next lines dereference the camera.
        ASSERT_NE(cam, nullptr);
        EXPECT_FLOAT_EQ(cam->fieldOfView(), 40.f);
        EXPECT_FLOAT_EQ(cam->yAxisValue(), 0.5f);
        EXPECT_FLOAT_EQ(cam->orbits()[1].radius, 38.f);
    }
    // activeSelf reads the object's own flag, whatever its parents are set to.
    EXPECT_TRUE(changer->CamCharacterPlay()->gameObject()->activeSelf());
    eng::Camera* main = eng::Camera::main();
    ASSERT_NE(main, nullptr);
    auto* brain = main->gameObject()->GetComponent<eng::CameraBrain>();
    ASSERT_NE(brain, nullptr);
    EXPECT_EQ(brain->defaultBlend().style, eng::CameraBlendDefinition::Style::EaseInOut);
    EXPECT_FLOAT_EQ(brain->defaultBlend().time, 1.f);
    EXPECT_TRUE(VQPfGlobalTouchHandler::HasInstance());
}

TEST_F(PlayerContentTest, InTheShippedCafeTheStickWalksThePlayerOnceTheWelcomeCardsAreTapped) {
    test::TempDir dir;
    GameState::ResetAll();
    ArchivePaths::SetRoot(dir.Path().string());
    content::RegisterCoreContent();
    VQSceneManager::LoadSplash();
    eng::SceneManager::ProcessPendingLoad();
    auto inPlay = [] {
        auto* s = eng::SceneManager::GetActiveScene();
        return s && s->name() == "scene_play";
    };
    // The lambda is asked before each frame, so stepping ends as soon as the scene is active, and
    // the assertion after the loop tells success from running out of frames.
    for (int i = 0; i < 900 && !inPlay(); ++i) Frame();
    ASSERT_TRUE(inPlay());
    // The first-run cards close on any tap in the middle of the screen.
    eng::ScriptedInput taps;
    // One tap a second, each held for 0.1 s. The last one, i = 5, goes down at 6.0 and up at 6.1,
    // inside the eight seconds stepped below.
    for (int i = 0; i < 6; ++i) {
        taps.AddTouchDown(1.0 + i, 0, {960, 540});
        taps.AddTouchUp(1.1 + i, 0, {960, 540});
    }
    eng::ScriptedInput::Play(taps);
    Frames(8 * 60);
    auto* player = eng::FindObjectOfType<VQPfCharacterPlayer>();
    ASSERT_NE(player, nullptr);
    // Its own action bar, without which the player never finishes waking.
    EXPECT_NE(player->GetComponentInChildren<VQPfUIInteractableActions>(true), nullptr);
    // Read after the taps have played out, so movement during the welcome cards does not count
    // towards the walk.
    const eng::Vector3 start = player->GetPosition();
    eng::ScriptedInput walk;
    // The stick is held from 0.2 s to 1.2 s, and the two seconds of frames leave time for the
    // player to come to rest.
    test::PlayerTestScene::AddStickHold(walk, 0.2, {0, 1}, 1.0);
    eng::ScriptedInput::Play(walk);
    Frames(2 * 60);
    const eng::Vector3 end = player->GetPosition();
    // Height is zeroed on both points, so settling onto the floor cannot pass for walking.
    EXPECT_GT(eng::Math::Distance(eng::Vector3{start.x, 0, start.z}, eng::Vector3{end.x, 0, end.z}), 1.f)
        << "from " << start.x << "," << start.z << " to " << end.x << "," << end.z;
}

class PlayerPlayTest : public eng::test::EngineTest {
protected:
    // The base fixture is set up first because loading the scene needs the engine. A failed load
    // is fatal here, and GoogleTest then skips the test body, so the tests can use player
    // directly.
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(test::PlayerTestScene::Load());
        player = test::PlayerTestScene::Player();
    }
    VQPfCharacterPlayer* player = nullptr;
};

// The turn must be over before the stick goes down at 2.0 s: forward follows the yaw, so a late
// turn would bend the path. After 90 degrees the whole walk of about 7.07 m lies on x while z
// stays at its start. The five seconds cover the stick's release at 4.0 s.
TEST_F(PlayerPlayTest, ScriptedLookAndStickWalkThePlayerToTheExpectedPointAndYaw) {
    using Scene = test::PlayerTestScene;
    const eng::Vector3 start = player->GetPosition();
    EXPECT_NEAR(eng::Math::Distance(start, content::PlayerPreviewDirector::kStartPoint), 0.f, 0.05f);
    eng::ScriptedInput script;
    // 400 px x 0.0075 x 3 x 10 degrees: a quarter turn to the right, onto +X.
    Scene::AddLookDrag(script, 1.0, {400, 0});
    // Then two seconds of full stick forward at top speed: 2 x 5 x 0.70710653 m.
    Scene::AddStickHold(script, 2.0, {0, 1}, 2.0);
    eng::ScriptedInput::Play(script);
    Frames(5 * 60);
    const eng::Vector3 end = player->GetPosition();
    const eng::Vector3 expected = start + eng::Vector3{2.f * 5.f * 0.70710653f, 0, 0};
    EXPECT_NEAR(end.x, expected.x, 0.1f);
    EXPECT_NEAR(end.z, expected.z, 0.1f);
    EXPECT_NEAR(player->transform()->eulerAngles().y, 90.f, 0.1f);
    // The player's camera is the live one.
    auto* brain = eng::Camera::main()->gameObject()->GetComponent<eng::CameraBrain>();
    EXPECT_EQ(brain->activeVirtualCamera(), player->GetCharacterCamera());
}

// Eight seconds at about 3.54 m/s would carry the player some 28 m, so the wall and not the script
// ends the walk. The accepted band, 0.2 to 0.6 m short of the wall's inner face, leaves room for
// the body's 0.3 m radius.
TEST_F(PlayerPlayTest, HoldingTheStickForwardStopsAtTheWallsEdgeOfTheMesh) {
    using Scene = test::PlayerTestScene;
    eng::ScriptedInput script;
    Scene::AddStickHold(script, 0.5, {0, 1}, 8.0);
    eng::ScriptedInput::Play(script);
    Frames(9 * 60);
    const float wallFace = content::PlayerPreviewDirector::kFloorHalfSize - content::PlayerPreviewDirector::kWallThickness;
    const float z = player->GetPosition().z;
    EXPECT_LT(z, wallFace - 0.2f);
    EXPECT_GT(z, wallFace - 0.6f);
}

}  // namespace
}  // namespace cafe
