/*
 * Builds the play scene's objects first and wires them together afterwards. The light, map root,
 * camera rig and menus have to exist before the two controllers join the "Controller" object,
 * because SceneDesigner hands the controllers pointers to them. Banners and reminders are built
 * last, by functions of their own that take nothing from this scene's objects.
 */
#include "content/scenes/Scenes.h"

#include "content/characters/CharacterContent.h"
#include "content/scenes/SceneDesigner.h"
#include "content/services/ServicesContent.h"
#include "content/ui/hud/HudTemplates.h"
#include "game/ui/hud/VQPfUIMenuPlaying.h"
#include "content/ui/UIContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Light.h"
#include "engine/ui/EventSystem.h"
#include "game/characters/camera/ControllerCameraChanger.h"
#include "game/characters/camera/ControllerCameraManager.h"
#include "game/characters/input/VQPfGlobalTouchHandler.h"
#include "game/core/util/VQEventSystemSingleton.h"

namespace cafe::content {

void BuildPlay(eng::Scene&) {
    auto* light = eng::GameObject::Create("Directional Light");
    light->transform()->SetEulerAngles({50, -30, 0});
    // A warm afternoon sun over the street.
    auto* sun = light->AddComponent<eng::Light>();
    sun->SetType(eng::LightType::Directional);
    sun->SetColor({1.f, 0.93f, 0.80f, 1});
    sun->SetIntensity(1.1f);
    auto* eventSystem = eng::GameObject::Create("EventSystem");
    eventSystem->AddComponent<eng::EventSystem>();
    eventSystem->AddComponent<VQEventSystemSingleton>();
    // Stays empty here; its transform is passed to the game controller below.
    auto* mapRoot = eng::GameObject::Create("MapRoot");
    auto* controller = eng::GameObject::Create("Controller");
    const PlayCameraRig rig = BuildPlayCameraRig(controller);
    eng::GameObject::Create("VQPfGlobalTouchHandler")->AddComponent<VQPfGlobalTouchHandler>();
    auto* canvas = eng::GameObject::Create("Canvas");
    canvas->SetLayer(eng::LayerMask::kUI);
    auto* menuMain = eng::GameObject::Create("VQPfUIMenuMain", canvas->transform());
    // The one menu of the four that gets its content here; the other three are bare objects under
    // the canvas.
    eng::GameObject* menuPlaying = BuildPlayHud(canvas->transform())->gameObject();
    auto* menuSuccess = eng::GameObject::Create("VQPfUIMenuPlayResultSuccess", canvas->transform());
    auto* menuFail = eng::GameObject::Create("VQPfUIMenuPlayResultFail", canvas->transform());
    auto* ui = controller->AddComponent<ControllerUI>();
    SceneDesigner::SetMenus(*ui, menuMain, menuPlaying, menuSuccess, menuFail);
    auto* game = controller->AddComponent<ControllerGame>();
    // The hand belongs to the camera rig, so the rig has to be built before the game controller is
    // filled.
    game->ParentHand = rig.hand;
    SceneDesigner::SetController(*game, light->transform(), mapRoot->transform(), rig.changer, rig.manager,
                                 eventSystem);
    BuildPlayBanners();
    BuildReminders();
}
}  // namespace cafe::content
