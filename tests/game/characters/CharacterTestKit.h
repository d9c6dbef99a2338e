#pragma once
// Shared pieces of the character tests: finger and mouse events injected the way a device sends
// them, a plain interactable object, and a context with the main camera, the UI event system and
// the touch router.
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/UIFactory.h"
#include "game/characters/input/VQPfGlobalTouchHandler.h"
#include "game/core/helpers/MyHelper.h"
#include "game/world/objects/VQPfInteractableObjectBase.h"
#include "support/EngineFixture.h"

namespace cafe::test {

inline void InjectTouch(eng::PointerPhase phase, int finger, eng::Vector2 p) {
    eng::PointerEvent e;
    e.kind = eng::PointerKind::Touch;
    e.phase = phase;
    e.id = finger;
    e.position = p;
    eng::Input::InjectPointer(e);
}
inline void TouchDown(int finger, eng::Vector2 p) { InjectTouch(eng::PointerPhase::Down, finger, p); }
inline void TouchMove(int finger, eng::Vector2 p) { InjectTouch(eng::PointerPhase::Move, finger, p); }
inline void TouchUp(int finger, eng::Vector2 p) { InjectTouch(eng::PointerPhase::Up, finger, p); }

inline void InjectMouse(eng::PointerPhase phase, eng::Vector2 p) {
    eng::PointerEvent e;
    e.kind = eng::PointerKind::Mouse;
    e.phase = phase;
    e.position = p;
    eng::Input::InjectPointer(e);
}
inline void MouseDown(eng::Vector2 p) { InjectMouse(eng::PointerPhase::Down, p); }
inline void MouseMove(eng::Vector2 p) { InjectMouse(eng::PointerPhase::Move, p); }
inline void MouseUp(eng::Vector2 p) { InjectMouse(eng::PointerPhase::Up, p); }

// An interactable object with no actions of its own.
class TestInteractable : public VQPfInteractableObjectBase {
public:
    ActionList GetInteractableActionsForHolding(VQPfInteractableObjectBase*) override { return {}; }
    ActionList GetInteractableActionsForTarget(VQPfInteractableObjectBase*) override { return {}; }
};

// A main camera at the origin looking along +Z, the UI event system and the touch router.
class CharacterInputTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MyHelper::ResetCamera();
        eng::UIFactory::EnsureEventSystem();
        eng::GameObject::Create("Router")->AddComponent<VQPfGlobalTouchHandler>();
        auto* cam = eng::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<eng::Camera>();
    }
    eng::Camera* camera = nullptr;
};

}  // namespace cafe::test
