/*
 * Drives the ready-made demo screen through a scripted touch and mouse session without a window,
 * then checks what the widgets show. The screen is built and run for one frame, the widget centres
 * are read and written into the script text, and the parsed script is played over further frames.
 * The expected values depend on the whole session, so changing one script line can shift several
 * checks.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/DemoScreen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace eng::test {
namespace {

class DemoScreenTests : public EngineTest {};

// Corners 0 and 2 lie diagonally opposite, so half their sum is the centre whatever the pivot.
Vector2 CentreOf(Component* c) {
    Vector3 w[4];
    RectTransform::Of(c->transform())->GetWorldCorners(w);
    return Vector2((w[0] + w[2]) * 0.5f);
}

TEST_F(DemoScreenTests, RunsHeadlessUnderAScriptedSession) {
    Screen::SetSize(1280, 720);
    ui::DemoScreenParts demo = ui::BuildDemoScreen();
    Frame();
    const Vector2 button = CentreOf(demo.counterButton.Get());
    const Vector2 slider = CentreOf(demo.slider.Get());
    const Vector2 stick = CentreOf(demo.joystick.Get());

    ScriptedInput script;
    std::string error;
    const std::string text =
        "0.0 down 1 " + std::to_string(button.x) + " " + std::to_string(button.y) + "\n" + "0.1 up 1 " +
        std::to_string(button.x) + " " + std::to_string(button.y) + "\n" + "0.2 mouse-down " +
        std::to_string(button.x) + " " + std::to_string(button.y) + "\n" + "0.3 mouse-up " +
        std::to_string(button.x) + " " + std::to_string(button.y) + "\n" + "0.4 down 2 " +
        std::to_string(slider.x) + " " + std::to_string(slider.y) + "\n" + "0.5 up 2 " +
        std::to_string(slider.x) + " " + std::to_string(slider.y) + "\n" + "0.6 down 3 " +
        std::to_string(stick.x) + " " + std::to_string(stick.y) + "\n" + "0.7 move 3 " +
        std::to_string(stick.x + 500) + " " + std::to_string(stick.y) + "\n";
    ASSERT_TRUE(script.Parse(text, &error)) << error;
    ScriptedInput::Play(script);
    // The frames have to carry time past the last script entry at 0.7, or the joystick move would
    // be missed.
    Frames(45);

    // One press comes from touch 1 and one from the mouse, hence two clicks.
    EXPECT_EQ(demo.counterLabel->text(), "Clicks: 2");
    // Pressing the slider at its centre sets it to half, and the label and the radial image must
    // follow.
    EXPECT_NEAR(demo.slider->value(), 0.5f, 0.01f);
    EXPECT_EQ(demo.sliderLabel->text(), "50%");
    EXPECT_NEAR(demo.radial->fillAmount(), 0.5f, 0.01f);
    EXPECT_NEAR(demo.joystick->Horizontal(), 1.f, 1e-4f);
    EXPECT_LT(demo.list->shownRowCount(), 12);
    EXPECT_GT(demo.list->shownRowCount(), 0);
    const DrawList& dl = UISystem::drawList();
    ASSERT_EQ(dl.canvases.size(), 1u);
    EXPECT_GT(dl.ItemCount(), 20u);
}

}  // namespace
}  // namespace eng::test
