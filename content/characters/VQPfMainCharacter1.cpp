/*
 * Builds the player template as one object tree: a physics and navigation body, eye and waist
 * points, a first-person camera, a touch overlay and an action menu. The parts are made first and
 * the player component last, because CharacterDesigner hands it pointers to them. The overlay does
 * the same on a smaller scale, creating its stick, crosshair and hold ring before wiring them into
 * the input handler and the aim. Touch routing rests on which images remain raycast targets, so
 * those flags matter as much as the layout.
 */
#include "content/characters/CharacterContent.h"
#include "content/characters/CharacterDesigner.h"
#include "content/characters/PlayerOverlayArt.h"
#include "content/scenes/SceneDesigner.h"
#include "content/ui/hud/HudTemplates.h"
#include "game/ui/hud/VQPfUIInteractableActions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UIFactory.h"
#include "game/core/helpers/TagName.h"
#include "game/core/pool/ObjectPoolItemType.h"

namespace cafe::content {
namespace {

// Heights are measured up from the root's origin, which is at the feet.
constexpr float kBodyHeight = 1.8f;
constexpr float kBodyRadius = 0.3f;
constexpr float kEyeHeight = 1.6f;
constexpr float kWaistHeight = 1.0f;
// Below the play HUD, which sorts above 0.
constexpr int kOverlaySortingOrder = -10;

// Gives the root its collision capsule and navigation agent from the same radius and height, so
// that both agree on where the player fits. The visible capsule is a separate child.
eng::GameObject* BuildBody(eng::GameObject* root) {
    auto* controller = root->AddComponent<eng::CharacterController>();
    controller->SetRadius(kBodyRadius);
    controller->SetHeight(kBodyHeight);
    // A centre at half the height, 0.9, makes the capsule span 0 to 1.8, with its bottom at the
    // root's origin.
    controller->SetCenter({0, kBodyHeight * 0.5f, 0});
    controller->SetStepOffset(0.3f);
    auto* agent = root->AddComponent<eng::NavMeshAgent>();
    agent->SetRadius(kBodyRadius);
    agent->SetHeight(kBodyHeight);
    // The player turns itself; the agent only carries it over the mesh.
    agent->SetUpdateRotation(false);
    // The capsule shows in views from outside; in first person its renderer stays off.
    eng::GameObject* body = eng::PrimitiveMesh::CreatePrimitive(eng::PrimitiveType::Capsule, "Body", root->transform());
    body->transform()->SetLocalPosition({0, kBodyHeight * 0.5f, 0});
    // These factors fit a capsule mesh 1 wide and 2 high: scaled by 0.6 and 0.9 it becomes 0.6
    // wide and 1.8 high, matching the controller.
    body->transform()->SetLocalScale({kBodyRadius * 2.f, kBodyHeight * 0.5f, kBodyRadius * 2.f});
    if (auto* r = body->GetComponent<eng::MeshRenderer>()) r->SetEnabled(false);
    return body;
}

// The two overlay parts that the player component needs; the rest of the overlay is reached
// through them.
struct Overlay {
    VQPfUIInputHandlerSimulator* controls = nullptr;
    VQPfUIAim* aim = nullptr;
};

// Creates the canvas under the player's root, so the overlay belongs to the template and is
// destroyed along with it.
Overlay BuildOverlay(eng::Transform* root) {
    const PlayerOverlayArt art = GetPlayerOverlayArt();
    eng::Canvas* canvas = eng::UIFactory::CreateCanvas("PlayerOverlay", root, kOverlaySortingOrder);
    canvas->gameObject()->SetLayer(eng::LayerMask::kUI);

    // The look surface takes no UI hits: touches on it must count as outside the UI.
    eng::RectTransform* surface =
        eng::UIFactory::CreateRect("TouchSurface", canvas->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Overlay o;
    o.controls = surface->gameObject()->AddComponent<VQPfUIInputHandlerSimulator>();

    eng::RectTransform* stickArea =
        eng::UIFactory::CreateRect("JoystickArea", surface, {0, 0}, {0, 0}, {240, 240}, {480, 480});
    // Fully transparent, but not taken out of raycasts as the ring and knob are. The whole 480 by
    // 480 area can therefore take the touch that starts the stick, not just the drawn ring.
    stickArea->gameObject()->AddComponent<eng::Image>()->SetColor(eng::Color::Clear());
    eng::Image* ring = eng::UIFactory::CreateImage("Background", stickArea, {0, 0}, {240, 240});
    ring->SetSprite(art.stickRing);
    // A hit on the ring or knob would otherwise compete with the stick area beneath them.
    ring->SetRaycastTarget(false);
    // A child of the ring, so it moves along when the floating stick shifts its background.
    eng::Image* knob = eng::UIFactory::CreateImage("Handle", ring->transform(), {0, 0}, {110, 110});
    knob->SetSprite(art.stickKnob);
    knob->SetColor(eng::Color{1, 1, 1, 0.85f});
    knob->SetRaycastTarget(false);
    auto* stick = stickArea->gameObject()->AddComponent<eng::Joystick>();
    stick->SetMode(eng::Joystick::Mode::Floating);
    stick->SetBackground(eng::RectTransform::Of(ring->transform()));
    stick->SetHandle(eng::RectTransform::Of(knob->transform()));
    stick->SetDeadZone(0.05f);
    // Wired after the stick has its background, handle and dead zone, so the input handler
    // receives a finished control.
    CharacterDesigner::SetControls(*o.controls, surface, stick, true);

    eng::RectTransform* aimPivot =
        eng::UIFactory::CreateRect("Aim", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 120});
    // The aim answers queries while its crosshair is hidden, so it sits above the pivot.
    o.aim = canvas->gameObject()->AddComponent<VQPfUIAim>();
    // Off as a target, so a tap in the middle of the screen reaches the world.
    eng::Image* crosshair = eng::UIFactory::CreateImage("Crosshair", aimPivot, {0, 0}, {48, 48});
    crosshair->SetSprite(art.crosshair);
    // Applied to the crosshair here and to the hold ring below, since both cover the centre of the
    // screen.
    crosshair->SetRaycastTarget(false);
    eng::Image* holdFill = eng::UIFactory::CreateImage("HoldProgress", aimPivot, {0, 0}, {110, 110},
                                                       eng::Color{1.f, 0.85f, 0.3f, 1.f});
    holdFill->SetSprite(art.holdRing);
    holdFill->SetType(eng::Image::Type::Filled);
    holdFill->SetFillMethod(eng::Image::FillMethod::Radial360);
    // Starts empty. As a radial fill, an amount of 0.25 would show a quarter of the ring.
    holdFill->SetFillAmount(0.f);
    holdFill->SetRaycastTarget(false);
    auto* hold = holdFill->gameObject()->AddComponent<VQPfUIProgressBarEx>();
    // The progress bar lives on the image it fills, so hiding that one object hides both.
    SceneDesigner::SetProgressFill(*hold, holdFill);
    // Hidden until a hold needs it. The aim keeps a pointer to the bar, so it can still be reached
    // while its object is inactive.
    holdFill->gameObject()->SetActive(false);
    CharacterDesigner::SetAim(*o.aim, aimPivot, crosshair, hold);
    return o;
}

}  // namespace

// Returns the root, which owns everything made here through parenting. With a null `parent` the
// root has no parent of its own.
eng::GameObject* BuildMainCharacter1(eng::Transform* parent) {
    // The name is derived from the pool item type, so the template and the pool's naming share one
    // source.
    auto* root = eng::GameObject::Create(ObjectPoolItemTypes::NameOf(VQObjectPoolItemType::VQPfMainCharacter1), parent);
    root->SetTag(TagName::TagPlayer);
    BuildBody(root);
    auto* eye = eng::GameObject::Create("Eye", root->transform())->transform();
    // The camera and its look-at point are children of this one, so moving the eye carries the
    // whole view with it.
    eye->SetLocalPosition({0, kEyeHeight, 0});
    auto* waist = eng::GameObject::Create("Waist", root->transform())->transform();
    waist->SetLocalPosition({0, kWaistHeight, 0});
    // In front of the eye; its height is the pitch.
    auto* lookAt = eng::GameObject::Create("CameraLookAt", eye)->transform();
    // At a distance of 1 the pitch is easy to work out: height 0 looks level, height 1 looks up by
    // 45 degrees, and -1 looks down by as much.
    lookAt->SetLocalPosition({0, 0, 1});
    // It has no offset of its own, so it starts exactly at the eye, 1.6 above the feet.
    auto* camera = eng::GameObject::Create("CharacterCamera", eye)->AddComponent<eng::VirtualCamera>();
    camera->SetLookAt(lookAt);
    camera->SetFieldOfView(60.f);
    const Overlay overlay = BuildOverlay(root->transform());
    auto* player = root->AddComponent<VQPfCharacterPlayer>();
    // Needs the overlay, camera and body points built above; a new part that the player relies on
    // must likewise be created before this call.
    CharacterDesigner::SetPlayer(*player, overlay.controls, overlay.aim, camera, lookAt, eye, waist);
    // The action buttons for what the player aims at or holds, at the bottom right.
    CharacterDesigner::SetActionBar(*player, BuildActionMenu(root->transform()));
    return root;
}

}  // namespace cafe::content
