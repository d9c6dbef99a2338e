/*
 * Checks when a press and release on a 3D collider count as a click. Each touch is aimed by
 * projecting a box's position to the screen, and the handler's callback collects the colliders it
 * reports, so an empty list means no click. The cases vary the time between press and release, the
 * release point, a second finger, UI in the way and the handler being switched off.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CharacterTestKit.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/characters/input/VQInputHandler3DClick.h"
#include "game/characters/input/VQPfGlobalTouchHandler.h"
#include "game/core/helpers/MyHelper.h"
#include "support/EngineFixture.h"

namespace cafe {
namespace {

using test::TouchDown;
using test::TouchUp;

// A sits straight ahead and B three units to its right, so each has its own screen position.
class InputHandler3DClickTest : public test::CharacterInputTest {
protected:
    void SetUp() override {
        CharacterInputTest::SetUp();
        a = Box("A", {0, 0, 5});
        b = Box("B", {3, 0, 5});
        // Physics has to take over the new positions before a touch is tested against the boxes.
        eng::Physics::SyncTransforms();
        click = a->gameObject()->AddComponent<VQInputHandler3DClick>();
        click->SetEnabled(true);
        click->OnClickObject() = [this](eng::Collider* c) { clicked.push_back(c); };
    }
    static eng::BoxCollider* Box(const char* name, eng::Vector3 p) {
        auto* box = eng::GameObject::Create(name)->AddComponent<eng::BoxCollider>();
        box->transform()->SetPosition(p);
        return box;
    }
    eng::Vector2 ScreenOf(const eng::Collider* c) const {
        const eng::Vector3 s = camera->WorldToScreenPoint(c->transform()->position());
        return {s.x, s.y};
    }
    eng::BoxCollider *a = nullptr, *b = nullptr;
    VQInputHandler3DClick* click = nullptr;
    std::vector<eng::Collider*> clicked;
};

TEST_F(InputHandler3DClickTest, ReleaseOnThePressedColliderSoonEnoughClicks) {
    const eng::Vector2 nothing{100, 1000};
    // Real time passes in steps that add up exactly in binary.
    struct Case {
        const char* name;
        std::vector<double> steps;  // frames between press and release
        bool releaseOverB;
        bool releaseOverNothing;
        bool clicks;
    };
    // The second case's steps sum to 0.125 + 0.125 = 0.25 and still click; the third's sum to
    // 0.3125 and do not. Exact sums keep rounding from tipping the case that sits on the limit.
    const std::vector<Case> cases = {
        {"quick", {0.125}, false, false, true},
        {"at the threshold", {0.125, 0.125}, false, false, true},
        {"too slow", {0.125, 0.125, 0.0625}, false, false, false},
        {"other collider", {0.125}, true, false, false},
        {"nothing under the finger", {0.125}, false, true, false},
    };
    for (const Case& c : cases) {
        clicked.clear();
        TouchDown(0, ScreenOf(a));
        for (double dt : c.steps) Frame(dt);
        // The release over B is tested first, then the empty spot; with neither flag set the
        // finger lifts where it went down.
        TouchUp(0, c.releaseOverB ? ScreenOf(b) : c.releaseOverNothing ? nothing : ScreenOf(a));
        Frame(0.0625);
        EXPECT_EQ(clicked.size(), c.clicks ? 1u : 0u) << c.name;
        // The emptiness test keeps a failed case from indexing an empty vector, so the remaining
        // cases still run.
        if (c.clicks && !clicked.empty()) {
            EXPECT_EQ(clicked[0], a) << c.name;
        }
    }
}

TEST_F(InputHandler3DClickTest, AnyOtherFingersReleaseAbandonsThePendingClick) {
    TouchDown(0, ScreenOf(a));
    Frame();
    TouchDown(1, ScreenOf(b));  // a second press is not watched
    Frame();
    TouchUp(1, ScreenOf(b));
    Frame();
    // Finger 0 is lifted on the box it pressed, which would click on its own; finger 1's release
    // has already dropped the pending press.
    TouchUp(0, ScreenOf(a));
    Frame();
    EXPECT_TRUE(clicked.empty());
}

TEST_F(InputHandler3DClickTest, PressOverTheUIOrWhileOffStartsNothing) {
    eng::Canvas* canvas = eng::UIFactory::CreateCanvas("Canvas");
    // A projects to the middle of the screen, and the 300 x 300 panel is centred there, so it
    // covers the touch point.
    eng::UIFactory::CreateImage("Panel", canvas->transform(), {0, 0}, {300, 300});
    eng::Canvas::ForceUpdateCanvases();
    TouchDown(0, ScreenOf(a));  // a is under the panel in the middle of the screen
    Frame();
    TouchUp(0, ScreenOf(a));
    Frame();
    EXPECT_TRUE(clicked.empty());
    // With the panel gone, the second half tests the switch alone.
    eng::Object::Destroy(canvas->gameObject());

    click->SetEnabled(false);
    TouchDown(0, ScreenOf(a));
    Frame();
    click->SetEnabled(true);  // the press was never watched
    TouchUp(0, ScreenOf(a));
    Frame();
    EXPECT_TRUE(clicked.empty());
}

TEST_F(InputHandler3DClickTest, RegistersWithTheRouterOnlyWhileItsComponentIsEnabled) {
    VQPfGlobalTouchHandler* router = VQPfGlobalTouchHandler::Instance();
    EXPECT_TRUE(router->IsRegistered(a->gameObject()));
    // The qualified call reaches the base component's switch, not the handler's own SetEnabled
    // used in the other tests.
    click->eng::Component::SetEnabled(false);
    EXPECT_FALSE(router->IsRegistered(a->gameObject()));
    click->eng::Component::SetEnabled(true);
    EXPECT_TRUE(router->IsRegistered(a->gameObject()));
    TouchDown(0, ScreenOf(a));
    Frame();
    TouchUp(0, ScreenOf(a));
    Frame();
    // Exactly one click also shows that enabling again left no double registration.
    EXPECT_EQ(clicked.size(), 1u);
}

}  // namespace
}  // namespace cafe
