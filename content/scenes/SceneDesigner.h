/*
 * Fills the designer fields of the start-up components through static setters, which hold no state
 * of their own. Scene builders call them through the SceneDesigner alias once the component and
 * its widgets exist. Widgets are stored as plain pointers and stay owned by the scene, while
 * tables and curves are moved in.
 */
#pragma once
// Designer access for the start-up scene builders: the values a designer sets on the core
// components, which the game keeps private.
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/flow/ControllerGame.h"
#include "game/core/flow/ControllerSplash.h"
#include "game/core/flow/ControllerSplashLoading.h"
#include "game/core/flow/ControllerUI.h"
#include "game/core/hub/VQSkinManager.h"
#include "game/core/util/VQPfUIProgressBarEx.h"

template <>
struct eng::Designer<struct CoreScenesTag> {
    // The changer and the manager share a type, as do the light and the map root, so a swapped
    // pair compiles without a warning.
    static void SetController(cafe::ControllerGame& c, eng::Transform* light, eng::Transform* mapRoot,
                              eng::Component* changer, eng::Component* manager,
                              eng::GameObject* eventSystem) {
        c._directionalLight = light;
        c._mapRoot = mapRoot;
        c._myCameraChanger = changer;
        c._myCameraManager = manager;
        c._eventSystemInScene = eventSystem;
    }
    // Each logo fades in from clear, along its curve when it has one.
    static void SetSplashLogos(cafe::ControllerSplash& c,
                               std::vector<std::pair<eng::Image*, std::optional<eng::AnimationCurve>>> logos) {
        // Replaces the earlier logos. The loop binds by reference, so each curve is moved out of
        // this function's own vector; a logo without a curve passes on an empty optional.
        c._imgLogo.clear();
        for (auto& [img, curve] : logos)
            c._imgLogo.push_back({img, eng::Color{1, 1, 1, 0}, eng::Color{1, 1, 1, 1}, std::move(curve)});
    }
    static void SetLoadingWidgets(cafe::ControllerSplashLoading& c, std::vector<eng::Image*> logos,
                                  eng::Slider* slider, cafe::VQPfUIProgressBarEx* progress) {
        // Copies the pointers over the old list, so calling again does not add the logos twice.
        c._imgLogo.assign(logos.begin(), logos.end());
        c._slider = slider;
        c._progress = progress;
    }
    static void SetSkins(cafe::VQSkinManager& skins,
                         std::vector<cafe::VQSkinManager::_VQStoreSkinInfo> table) {
        // The table arrives by value, so a caller that moves it in pays for no copy.
        skins._storeSkins = std::move(table);
    }
    // The loading bar keeps moving while the loading work holds the clock.
    static void SetProgressFill(cafe::VQPfUIProgressBarEx& bar, eng::Image* fill) {
        // The pivot is the bar's own rect, so the component must sit on a UI object.
        bar._pivot = eng::RectTransform::Of(bar.transform());
        bar._imageFill = fill;
        bar._updateWithNotScaledTime = true;
    }
    // The four parameters share one type, so their order is the sole thing that tells the menus
    // apart.
    static void SetMenus(cafe::ControllerUI& ui, eng::GameObject* main, eng::GameObject* playing,
                         eng::GameObject* success, eng::GameObject* fail) {
        ui._menuMain = main;
        ui._menuPlaying = playing;
        ui._menuPlayResultSuccess = success;
        ui._menuPlayResultFail = fail;
    }
};

namespace cafe::content {

using SceneDesigner = eng::Designer<CoreScenesTag>;

}  // namespace cafe::content
