/*
 * Brings up the player preview scene within one call and turns gestures into timed touch events.
 * Load comes first, because Player and Director search the loaded scene anew at each call and keep
 * nothing between calls. The two Add functions append press, move and release events to the
 * caller's script and touch no scene state.
 */
#include "PlayerTestScene.h"

#include "content/characters/CharacterContent.h"
#include "content/characters/PlayerPreviewDirector.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/characters/input/VQPfUIInputHandlerSimulator.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/core/helpers/MyHelper.h"
#include "game/core/helpers/TagName.h"

namespace cafe::test {

bool PlayerTestScene::Load() {
    eng::LayerMask::SetLayerName(10, TagName::LayerObstacle);
    TagName::ResetCache();
    MyHelper::ResetCamera();
    content::RegisterCharacterContent();
    eng::SceneManager::LoadScene(content::kScenePlayerPreview);
    eng::SceneManager::ProcessPendingLoad();
    // Checks after each of up to ten steps of 1/60 s, about 0.17 s of game time, and stops at the
    // first frame with the input on.
    for (int i = 0; i < 10; ++i) {
        eng::Engine::Instance().Step(1.0 / 60.0);
        VQPfCharacterPlayer* p = Player();
        if (p && p->InputSimulator() && p->InputSimulator()->GetEnabled()) return true;
    }
    return false;
}

content::PlayerPreviewDirector* PlayerTestScene::Director() {
    return eng::FindObjectOfType<content::PlayerPreviewDirector>();
}

// Null while the scene has no director, so callers can poll it during loading.
VQPfCharacterPlayer* PlayerTestScene::Player() {
    content::PlayerPreviewDirector* d = Director();
    return d ? d->Player() : nullptr;
}

void PlayerTestScene::AddStickHold(eng::ScriptedInput& script, double time, eng::Vector2 deflection,
                                   double seconds, int finger) {
    script.AddTouchDown(time, finger, kStickCentre);
    // The hold is counted from the full deflection, not from the press: time 1 and seconds 2 press
    // at 1, move at 1.05 and release at 3.05. A deflection of {0, 1} moves the finger from (240,
    // 240) to (240, 360).
    script.AddTouchMove(time + 0.05, finger, kStickCentre + deflection * kStickRadius);
    script.AddTouchUp(time + 0.05 + seconds, finger, kStickCentre + deflection * kStickRadius);
}

void PlayerTestScene::AddLookDrag(eng::ScriptedInput& script, double time, eng::Vector2 delta, int finger) {
    const eng::Vector2 from{1400, 600};
    script.AddTouchDown(time, finger, from);
    // The drag goes in two equal moves: a delta of {200, 0} passes x 1500 and ends at 1600, where
    // the finger lifts.
    script.AddTouchMove(time + 0.05, finger, from + delta * 0.5f);
    script.AddTouchMove(time + 0.1, finger, from + delta);
    script.AddTouchUp(time + 0.15, finger, from + delta);
}

}  // namespace cafe::test
