/*
 * Builds the object tree the player tests run on and turns stick and look gestures into touches.
 * BuildTestPlayer creates the body and, separately, a canvas with the controls and the crosshair,
 * then wires the components' fields through an eng::Designer specialisation. PlayerOptions selects
 * the variant, and PlayerParts hands back the pieces that tests touch directly. The gestures in
 * PlayerTestBase use fixed screen positions that must agree with where the builder puts the stick.
 */
#pragma once
// A player built by hand the way the template builds it (body, eye camera, look-at point, touch
// controls with a stick at the bottom left, crosshair, a stand-in action slot), for the player's
// own tests.
#include <gtest/gtest.h>

#include "CharacterTestKit.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Templates.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UIFactory.h"
#include "game/characters/input/VQPfGlobalTouchHandler.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/core/helpers/MyHelper.h"
#include "game/core/helpers/TagName.h"
#include "support/EngineFixture.h"

// The tag type makes this a specialisation of its own, so it does not clash with the one the touch
// controls tests define under another tag.
template <>
struct eng::Designer<struct PlayerFixtureTag> {
    static void Controls(cafe::VQPfUIInputHandlerSimulator& c, eng::Transform* pivot, eng::Joystick* stick) {
        c._pivot = pivot;
        c._joystick = stick;
        c._invokeTapEvent = true;
    }
    static void Aim(cafe::VQPfUIAim& a, eng::RectTransform* pivot, eng::Image* crosshair) {
        a._pivot = pivot;
        a._imgAim = crosshair;
        // As the shipped player: areas are found on their own layer only, once a test names it.
        const int areas = eng::LayerMask::NameToLayer(cafe::TagName::LayerFurnitureInstallable);
        // A negative layer means the name is unknown; the mask then keeps its value, and a shift
        // by a negative count, which is undefined, is avoided. Layer 8, for example, would give
        // the mask 256.
        if (areas >= 0) a._layerMaskForPlaceFurture = 1 << areas;
    }
    static void Player(cafe::VQPfCharacterPlayer& p, cafe::VQPfUIInputHandlerSimulator* controls,
                       cafe::VQPfUIAim* aim, cafe::IVQPfUIInteractableActions* bar, eng::VirtualCamera* camera,
                       eng::Transform* lookAt, eng::Transform* eye, eng::Transform* waist, bool moveByNavMesh) {
        p._inputSimulator = controls;
        p._aim = aim;
        p._uiInteractableAction = bar;
        p._characterCamera = camera;
        p._cameraLookAt = lookAt;
        p._posEye = eye;
        p._posWaist = waist;
        p._moveByNavMesh = moveByNavMesh;
    }
};

namespace cafe::test {

// Returns a reference to its own stored callback, so whoever asks can assign to it. Nothing here
// invokes it.
class TestActionSlot : public eng::Component, public IVQPfUIInteractableActions {
public:
    InvokeCallback& OnInvokeInteractionType() override { return _slot; }

private:
    InvokeCallback _slot;
};

struct PlayerOptions {
    bool controller = true;
    bool agent = false;
    bool moveByNavMesh = false;
    // Distance of the look-at point in front of the eye. The pitch range scales with it, and 0
    // leaves that range empty.
    float lookAtDepth = 1.f;
    eng::Vector3 position{0};
};

// Plain pointers that own nothing. The player hangs under its own root while the controls and
// stick hang under the canvas, so destroying the player's object leaves the other two in place.
struct PlayerParts {
    VQPfCharacterPlayer* player = nullptr;
    VQPfUIInputHandlerSimulator* controls = nullptr;
    eng::Joystick* stick = nullptr;
};

// Centre of the stick's area; the stick's radius is 120 px.
inline const eng::Vector2 kStickCentre{240, 240};
// The ring is drawn at twice this size, 240 px, and HoldStick multiplies by it, so a deflection of
// 1 reaches the ring's edge.
constexpr float kStickRadius = 120.f;

inline PlayerParts BuildTestPlayer(const PlayerOptions& o = {}) {
    PlayerParts parts;
    // Opened before the first object is made and closed on return, so the tree and the field
    // wiring at the end all fall inside one scope. New parts and wiring belong before the return.
    eng::BuildScope scope;
    auto* root = eng::GameObject::Create("Player");
    root->transform()->SetPosition(o.position);
    if (o.controller) {
        auto* cc = root->AddComponent<eng::CharacterController>();
        // With a height of 1.8 and its centre at 0.9, the capsule's lower end sits at the root's
        // origin, so the player stands at y = 0.
        cc->SetRadius(0.3f);
        cc->SetHeight(1.8f);
        cc->SetCenter({0, 0.9f, 0});
    }
    if (o.agent) {
        auto* agent = root->AddComponent<eng::NavMeshAgent>();
        agent->SetRadius(0.3f);
        agent->SetHeight(1.8f);
        // The body's yaw comes from the look controls, so the agent must not turn it towards its
        // path.
        agent->SetUpdateRotation(false);
    }
    auto* eye = eng::GameObject::Create("Eye", root->transform())->transform();
    eye->SetLocalPosition({0, 1.6f, 0});
    auto* waist = eng::GameObject::Create("Waist", root->transform())->transform();
    waist->SetLocalPosition({0, 1.f, 0});
    // A child of the eye, so its local y alone expresses how far the view is tilted.
    auto* lookAt = eng::GameObject::Create("LookAt", eye)->transform();
    lookAt->SetLocalPosition({0, 0, o.lookAtDepth});
    auto* camera = eng::GameObject::Create("Camera", eye)->AddComponent<eng::VirtualCamera>();
    camera->SetLookAt(lookAt);

    eng::Canvas* canvas = eng::UIFactory::CreateCanvas("Overlay");
    eng::RectTransform* surface = eng::UIFactory::CreateRect("Surface", canvas->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    parts.controls = surface->gameObject()->AddComponent<VQPfUIInputHandlerSimulator>();
    eng::RectTransform* area = eng::UIFactory::CreateRect("StickArea", surface, {0, 0}, {0, 0}, kStickCentre, {480, 480});
    // The colour is clear but the image is there for touches to hit, which makes the area count as
    // UI. The ring on top is taken out of ray casts so that it does not catch the touch instead.
    area->gameObject()->AddComponent<eng::Image>()->SetColor(eng::Color::Clear());
    eng::Image* ring = eng::UIFactory::CreateImage("Ring", area, {0, 0}, {2 * kStickRadius, 2 * kStickRadius});
    ring->SetRaycastTarget(false);
    parts.stick = area->gameObject()->AddComponent<eng::Joystick>();
    parts.stick->SetMode(eng::Joystick::Mode::Floating);
    parts.stick->SetBackground(eng::RectTransform::Of(ring->transform()));
    eng::Designer<PlayerFixtureTag>::Controls(*parts.controls, surface, parts.stick);
    eng::RectTransform* aimPivot =
        eng::UIFactory::CreateRect("Aim", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* aim = canvas->gameObject()->AddComponent<VQPfUIAim>();
    eng::Image* crosshair = eng::UIFactory::CreateImage("Crosshair", aimPivot, {0, 0}, {40, 40});
    crosshair->SetRaycastTarget(false);
    eng::Designer<PlayerFixtureTag>::Aim(*aim, aimPivot, crosshair);

    parts.player = root->AddComponent<VQPfCharacterPlayer>();
    auto* bar = root->AddComponent<TestActionSlot>();
    // Runs last because it needs every other piece to exist, including the action slot added just
    // above.
    eng::Designer<PlayerFixtureTag>::Player(*parts.player, parts.controls, aim, bar, camera, lookAt, eye, waist,
                                            o.moveByNavMesh);
    return parts;
}

class PlayerTestBase : public CharacterInputTest {
protected:
    // Holds the stick at (x, y) of its radius: press at the centre, then drag.
    static void HoldStick(eng::Vector2 deflection, int finger = 5) {
        // Press and drag get a frame each, so the stick sees the press before the move. A
        // deflection of {0, 1} drags from (240, 240) to (240, 360). The finger stays down until
        // ReleaseStick is called with the same number; the default of 5 keeps it apart from
        // LookDrag's finger 1.
        TouchDown(finger, kStickCentre);
        Frame();
        TouchMove(finger, kStickCentre + deflection * kStickRadius);
        Frame();
    }
    static void ReleaseStick(int finger = 5) {
        TouchUp(finger, kStickCentre);
        Frame();
    }
    // A look drag of dx, dy pixels in one move, from the middle of the screen's right half.
    static void LookDrag(float dx, float dy, int finger = 1) {
        // Well outside the 480 px stick area, so the touch is free to turn the view. The drag is a
        // single move and so arrives as one step, even when it ends beyond the screen.
        const eng::Vector2 from{1400, 500};
        TouchDown(finger, from);
        Frame();
        TouchMove(finger, from + eng::Vector2{dx, dy});
        Frame();
        TouchUp(finger, from + eng::Vector2{dx, dy});
        Frame();
    }
};

}  // namespace cafe::test
