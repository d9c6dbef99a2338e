#pragma once
// A small screen that shows the toolkit working: a counter button, a slider driving a radial
// fill, a recycling list of 50 rows, a joystick, and a dialog layer with a blocking background.
// Runs headless; tests and the demo scene drive it with injected input.
#include "engine/core/Object.h"

namespace eng {
class Button;
class Canvas;
class Image;
class Joystick;
class RecyclingListView;
class Slider;
class Text;
class Transform;
}  // namespace eng

namespace eng::ui {

struct DemoScreenParts {
    Ref<Canvas> canvas;
    Ref<Button> counterButton;
    Ref<Text> counterLabel;
    Ref<Slider> slider;
    Ref<Text> sliderLabel;
    Ref<Image> radial;
    Ref<RecyclingListView> list;
    Ref<Joystick> joystick;
};

DemoScreenParts BuildDemoScreen(Transform* parent = nullptr);

}  // namespace eng::ui
