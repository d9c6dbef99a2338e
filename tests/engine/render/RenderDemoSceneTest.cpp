/*
 * Drives the render demo through scripted mouse input and reads the outcome from the cube's shared
 * material. The scene is built and run for one frame before the button is looked up. A click away
 * from the button comes first and one on its centre second, so the first can be checked against
 * the colour recorded at the start.
 */
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDemoScene.h"
#include "engine/ui/RectTransform.h"

namespace eng::test {
namespace {

class RenderDemoSceneTest : public EngineTest {};

Color MoverColor() {
    GameObject* mover = GameObject::Find("Mover");
    if (!mover) return {};
    return mover->GetComponent<MeshRenderer>()->sharedMaterial()->color();
}

TEST_F(RenderDemoSceneTest, ClickingTheButtonTurnsTheCubeGreenAndAClickBesideItDoesNot) {
    Screen::SetSize(960, 540);
    render::BuildRenderDemo();
    Frame();
    GameObject* button = GameObject::Find("Button");
    ASSERT_NE(button, nullptr);
    Vector3 w[4];
    RectTransform::Of(button->transform())->GetWorldCorners(w);
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the button's centre.
    const Vector2 centre((w[0] + w[2]) * 0.5f);
    const Color before = MoverColor();
    ASSERT_GT(before.r, before.g);

    auto click = [](Vector2 at) {
        const std::string x = std::to_string(at.x), y = std::to_string(at.y);
        ScriptedInput script;
        ASSERT_TRUE(script.Parse("0.0 mouse-down " + x + " " + y + "\n0.05 mouse-up " + x + " " + y + "\n"));
        ScriptedInput::Play(script);
        // The release is scripted 0.05 s after the press, so frames must run before the colour is
        // read.
        Frames(10);
    };
    click({100, 400});
    EXPECT_EQ(MoverColor().r, before.r) << "a click off the button leaves the cube alone";

    click(centre);
    const Color after = MoverColor();
    EXPECT_GT(after.g, after.r);
    EXPECT_GT(after.g, after.b);
}

}  // namespace
}  // namespace eng::test
