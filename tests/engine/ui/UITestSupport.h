#pragma once
// A fresh engine with a 1920 x 1080 screen, a root canvas and an event system, plus helpers that
// inject pointer events through the input layer and step frames.
#include "EngineFixture.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

namespace eng::test {

class UITest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1920, 1080);
        eventSystem = UIFactory::EnsureEventSystem();
        canvas = UIFactory::CreateCanvas("Canvas");
    }
    Transform* root() const { return canvas->transform(); }

    static void Touch(PointerPhase phase, int finger, Vector2 p) {
        PointerEvent e;
        e.kind = PointerKind::Touch;
        e.phase = phase;
        e.id = finger;
        e.position = p;
        Input::InjectPointer(e);
    }
    static void Mouse(PointerPhase phase, Vector2 p, int button = 0) {
        PointerEvent e;
        e.kind = PointerKind::Mouse;
        e.phase = phase;
        e.button = button;
        e.position = p;
        Input::InjectPointer(e);
    }
    // Press and release of one finger in successive frames.
    void Tap(Vector2 p, int finger = 0) {
        Touch(PointerPhase::Down, finger, p);
        Frame();
        Touch(PointerPhase::Up, finger, p);
        Frame();
    }
    // Press at `from`, move in `steps` frames to `to`, optionally release there.
    void Drag(Vector2 from, Vector2 to, int steps, bool release = true, int finger = 0) {
        Touch(PointerPhase::Down, finger, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Touch(PointerPhase::Move, finger, from + (to - from) * (float(i) / float(steps)));
            Frame();
        }
        if (release) {
            Touch(PointerPhase::Up, finger, to);
            Frame();
        }
    }

    EventSystem* eventSystem = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace eng::test
