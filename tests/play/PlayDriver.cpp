/*
 * Turns requests such as "walk there" or "aim at that" into injected touches, and runs the game's
 * frames itself, so the effect of a gesture can be read as soon as the call returns. The gestures
 * at the bottom press, move and lift a finger; turning, walking and aiming are loops on top that
 * read the player's pose, make a small gesture and read again. Nothing is remembered between
 * calls: the player is looked up afresh, so a rebuilt cafe needs no reset here. Gestures block
 * until the finger is up, so they run one after another.
 */
#include "PlayDriver.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "PlayWorld.h"
#include "PointerInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/physics/Collider.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/input/VQPfUIAim.h"
#include "game/characters/input/VQPfUIInputHandlerSimulator.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/vocabulary/VQEnumNames.h"
#include "game/ui/hud/VQPfUIInteractableActions.h"
#include "game/ui/widgets/VQPfUISimpleContinuousButton.h"
#include "game/world/objects/VQPfInteractableObjectBase.h"

namespace cafe::test {
namespace {

constexpr float kPi = 3.14159265f;

// Brings a difference of two headings back to the short way round: from 170 to -170 the raw
// difference is -340, which becomes 20.
float Wrap(float degrees) {
    while (degrees > 180.f)
        degrees -= 360.f;
    while (degrees < -180.f)
        degrees += 360.f;
    return degrees;
}

// Heading about the vertical axis: 0 along +z, 90 along +x. Height plays no part.
float Yaw(eng::Vector3 direction) {
    return std::atan2(direction.x, direction.z) * 180.f / kPi;
}

// CAFE_PLAY_TRACE=1 says why a step of the driver gave up.
void Trace(const std::string& what) {
    // Only the first character counts, so any value that begins with 1 turns the trace on.
    if (const char* on = std::getenv("CAFE_PLAY_TRACE"); on && *on == '1')
        std::fprintf(stderr, "%s\n", what.c_str());
}

// Distance over the floor. Height is left out, so a plate high on a shelf is as near as the floor
// below it.
float Flat(eng::Vector3 a, eng::Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The action bar showing buttons now (the player's own, or the HUD's when it carries one).
VQPfUIInteractableActions* ActionBar() {
    // A bar qualifies by a list that is not empty; whether a button is really shown is checked by
    // the callers, button by button.
    for (VQPfUIInteractableActions* bar : eng::FindObjectsOfType<VQPfUIInteractableActions>())
        if (!bar->CurrentButtons().empty()) return bar;
    return nullptr;
}

}  // namespace

uint32_t PlayDriver::Seed() {
    const char* text = std::getenv("CAFE_PLAY_SEED");
    // Unset or empty gives 1, but text that is not a number gives 0, as strtoul does.
    return text && *text ? uint32_t(std::strtoul(text, nullptr, 10)) : 1u;
}

int PlayDriver::TaskIndex() {
    ArchiveCityDataWrapper* cafe = PlayWorld::Cafe();
    // The -1 keeps waits of the form "index > n" unfulfilled while there is no cafe, instead of
    // ending them early.
    return cafe ? cafe->Task().GetCurrentWorkingTaskIndex() : -1;
}

bool PlayDriver::InputOn() {
    VQPfCharacterPlayer* player = PlayWorld::Player();
    return player && player->InputSimulator() && player->InputSimulator()->GetEnabled();
}

// The condition is checked before each frame and once more after the last, so zero seconds still
// makes one check. It may act as well as look: frames run inside it, such as the three of a Tap,
// are not counted against the time.
bool PlayDriver::RunUntil(const std::function<bool()>& done, float seconds) {
    const int frames = int(seconds / float(PlayWorld::kStep));
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        PlayWorld::Step();
    }
    return done();
}

// Down and up need a frame between them to be seen as two events; the two frames after let the
// screen react before the caller looks. The last argument differs by gesture: 0 stick, 1 look, 2
// drag, 3 tap.
void PlayDriver::Tap(eng::Vector2 screen) {
    InjectTouch(eng::PointerPhase::Down, screen, 3);
    PlayWorld::Step();
    InjectTouch(eng::PointerPhase::Up, screen, 3);
    PlayWorld::Step(2);
}

bool PlayDriver::ScreenCentreOf(const eng::Component* ui, eng::Vector2& screen) {
    if (!eng::IsAlive(ui)) return false;
    auto* rect = eng::RectTransform::Of(ui->transform());
    if (!rect) return false;
    screen = rect->LocalPointToScreenPoint(rect->rect().center());
    return true;
}

bool PlayDriver::TapOn(const eng::Component* ui) {
    eng::Vector2 at;
    // The order matters: ScreenCentreOf turns away a null or destroyed element before its game
    // object is touched.
    if (!ScreenCentreOf(ui, at) || !ui->gameObject()->activeInHierarchy()) return false;
    Tap(at);
    return true;
}

void PlayDriver::Drag(eng::Vector2 from, eng::Vector2 to, int frames) {
    InjectTouch(eng::PointerPhase::Down, from, 2);
    PlayWorld::Step();
    for (int i = 1; i <= frames; ++i) {
        // With 8 frames the finger moves an eighth of the way at a time, and the last move lands
        // exactly on `to` before the lift.
        InjectTouch(eng::PointerPhase::Move, from + (to - from) * (float(i) / float(frames)), 2);
        PlayWorld::Step();
    }
    InjectTouch(eng::PointerPhase::Up, to, 2);
    PlayWorld::Step(2);
}

void PlayDriver::LookDrag(eng::Vector2 pixels) {
    constexpr int kSteps = 4;
    InjectTouch(eng::PointerPhase::Down, kLookFrom, 1);
    PlayWorld::Step();
    for (int i = 1; i <= kSteps; ++i) {
        InjectTouch(eng::PointerPhase::Move, kLookFrom + pixels * (float(i) / kSteps), 1);
        PlayWorld::Step();
    }
    InjectTouch(eng::PointerPhase::Up, kLookFrom + pixels, 1);
    PlayWorld::Step(2);
}

void PlayDriver::HoldStick(eng::Vector2 deflection, float seconds) {
    InjectTouch(eng::PointerPhase::Down, kStickCentre, 0);
    PlayWorld::Step();
    const eng::Vector2 at = kStickCentre + deflection * kStickRadius;
    // At least one frame, so that even the shortest hold deflects the stick before letting go.
    const int frames = std::max(1, int(seconds / float(PlayWorld::kStep)));
    for (int i = 0; i < frames; ++i) {
        InjectTouch(eng::PointerPhase::Move, at, 0);
        PlayWorld::Step();
    }
    InjectTouch(eng::PointerPhase::Up, at, 0);
    PlayWorld::Step(2);
}

float PlayDriver::HeadingTo(const VQPfCharacterPlayer& player, eng::Vector3 point) {
    const eng::Vector3 from = player.GetPosition();
    // Within a centimetre the direction means nothing, so it counts as facing the point.
    if (Flat(from, point) < 0.01f) return 0.f;
    return Wrap(Yaw(point - from) - Yaw(player.transform()->forward()));
}

bool PlayDriver::TurnTowards(eng::Vector3 point, float degrees) {
    VQPfCharacterPlayer* player = PlayWorld::Player();
    if (!player) return false;
    // Learns how far a pixel turns the view from the first drag, then corrects.
    float degreesPerPixel = 0.2f;
    for (int attempt = 0; attempt < 12; ++attempt) {
        const float heading = HeadingTo(*player, point);
        if (std::abs(heading) <= degrees) return true;
        const float before = Yaw(player->transform()->forward());
        // At the starting 0.2 degrees a pixel, a heading of 90 asks for 450 pixels; one of 120
        // would ask for 600 and is cut to 500, leaving the rest to the next attempt.
        const float pixels = std::clamp(heading / degreesPerPixel, -500.f, 500.f);
        LookDrag({pixels, 0});
        // Extra frames before measuring, so that a turn lagging behind the finger is counted in
        // full.
        PlayWorld::Step(10);
        const float turned = Wrap(Yaw(player->transform()->forward()) - before);
        // Measured again after each drag that really turned the view: 450 pixels that gave 45
        // degrees make it 0.1. Tiny turns are ignored, which also keeps the divisor above from
        // becoming zero.
        if (std::abs(turned) > 0.5f && std::abs(pixels) > 1.f) degreesPerPixel = turned / pixels;
    }
    return std::abs(HeadingTo(*player, point)) <= degrees;
}

namespace {

// Stuck means the body stopped getting nearer, and WalkTo then tries a way round. NoPath also
// covers a turn that failed; on the direct walk it ends the attempt at once.
enum class Leg { Arrived, Stuck, NoPath };

// One walk along the navigation path, planned again from where the body stands before every short
// hold, so a corner the body could not round costs one hold, not the walk.
Leg WalkLeg(VQPfCharacterPlayer& player, eng::Vector3 point, float distance) {
    float best = Flat(player.GetPosition(), point);
    int sinceBetter = 0;
    for (int step = 0; step < 400 && Flat(player.GetPosition(), point) > distance; ++step) {
        eng::NavMeshPath path;
        if (!eng::NavMesh::CalculatePath(player.GetPosition(), point, eng::NavMesh::AllAreas, path) ||
            path.corners().size() < 2) {
            Trace("walk: no path");
            return Leg::NoPath;
        }
        const std::vector<eng::Vector3>& corners = path.corners();
        eng::Vector3 next = corners.back();
        // Corner 0 is where the body stands. Corners within 0.3 m count as passed; if all are, the
        // last one stays the goal.
        for (size_t i = 1; i < corners.size(); ++i)
            if (Flat(player.GetPosition(), corners[i]) > 0.3f) {
                next = corners[i];
                break;
            }
        // A long leg wants a true heading: a few degrees off over metres end against a counter.
        if (!PlayDriver::TurnTowards(next, Flat(player.GetPosition(), next) > 1.f ? 3.f : 8.f)) {
            Trace("walk: could not turn to a corner");
            return Leg::NoPath;
        }
        const float left = Flat(player.GetPosition(), point);
        // Metres over 4 give the seconds to hold: a corner 1 m off gets 0.25 s, one 2 m off is cut
        // to 0.35 s so the path is planned again soon. The distance still to go also limits it,
        // against overshooting.
        PlayDriver::HoldStick(
            {0, 1},
            std::clamp(std::min(Flat(player.GetPosition(), next), left - distance) / 4.f, 0.08f, 0.35f));
        const float now = Flat(player.GetPosition(), point);
        // Progress is a new best straight-line distance, by more than 5 cm. The thirteenth hold in
        // a row without one gives up.
        if (now < best - 0.05f) {
            best = now;
            sinceBetter = 0;
        } else if (++sinceBetter > 12) {
            const eng::Vector3 at = player.GetPosition();
            Trace("walk: stuck at " + std::to_string(at.x) + ", " + std::to_string(at.z) + ", " +
                  std::to_string(now) + " m away, heading for " + std::to_string(next.x) + ", " +
                  std::to_string(next.z));
            return Leg::Stuck;
        }
    }
    // Reached also when the holds run out; 0.2 m of slack lets a near arrival count.
    return Flat(player.GetPosition(), point) <= distance + 0.2f ? Leg::Arrived : Leg::Stuck;
}

}  // namespace

bool PlayDriver::WalkTo(eng::Vector3 point, float distance) {
    VQPfCharacterPlayer* player = PlayWorld::Player();
    if (!player) return false;
    const Leg direct = WalkLeg(*player, point, distance);
    if (direct != Leg::Stuck) return direct == Leg::Arrived;
    // Stuck along an edge, the body slid into a pocket the plan keeps leading back out of: as a
    // player would, it steps out into the open beside the way first, then goes on.
    const eng::Vector3 from = player->GetPosition();
    const eng::Vector3 middle = (from + point) * 0.5f;
    // The way turned a quarter about the vertical: for a point straight along +z this is +x. The
    // tries go 1.2 m to one side of the midpoint, 1.2 m to the other, then 2 m each way.
    eng::Vector3 side{point.z - from.z, 0, from.x - point.x};
    const float length = Flat(from, point);
    if (length < 0.01f) return false;
    side = side * (1.f / length);
    for (float offset : {1.2f, -1.2f, 2.f, -2.f}) {
        eng::NavMeshHit open;
        if (!eng::NavMesh::SamplePosition(middle + side * offset, open, 0.5f)) continue;
        // A side step that got stuck still moved the body, perhaps out of the pocket, so the walk
        // to the point is tried anyway.
        if (WalkLeg(*player, open.position, 0.3f) == Leg::NoPath) continue;
        if (WalkLeg(*player, point, distance) == Leg::Arrived) return true;
    }
    return false;
}

eng::Vector3 PlayDriver::AimPointOf(VQPfInteractableObjectBase& target) {
    if (const auto* collider = target.GetComponentInChildren<eng::Collider>(true))
        return collider->bounds().center;
    eng::Transform* centre = target.GetCenterPoint();
    return centre ? centre->position() : target.transform()->position();
}

bool PlayDriver::AimAt(VQPfInteractableObjectBase* target) {
    VQPfCharacterPlayer* player = PlayWorld::Player();
    if (!player || !target) return false;
    const eng::Vector3 point = AimPointOf(*target);
    auto on = [&] {
        // The target is read after a few frames, so that it belongs to the view as it is now and
        // not before the last drag.
        PlayWorld::Step(4);
        return player->CurrentTargetInteractable() == target;
    };
    // Straight at it, then a little to either side, each time sweeping the view from the top down.
    for (float side : {0.f, 6.f, -6.f, 12.f, -12.f}) {
        if (!TurnTowards(point, 3.f)) return false;
        if (side != 0.f) {
            const float before = Yaw(player->transform()->forward());
            LookDrag({side * 5.f, 0});
            // A view that hardly turned would repeat the sweep just made, so this side is skipped.
            if (std::abs(Wrap(Yaw(player->transform()->forward()) - before)) < 0.5f) continue;
        }
        if (on()) return true;
        // From 400 pixels one way, forty drags of 20 come back 800, ending 400 beyond the starting
        // tilt.
        LookDrag({0, 400});
        for (int step = 0; step < 40; ++step) {
            if (on()) return true;
            LookDrag({0, -20});
        }
    }
    const VQPfInteractableObjectBase* seen = player->CurrentTargetInteractable();
    Trace("aim: ends on " + (seen ? seen->gameObject()->name() : std::string("nothing")) + ", want " +
          target->gameObject()->name() + " " + std::to_string(Flat(player->GetPosition(), point)) +
          " m away");
    // The sweep's last drag came after its last check, so the aim is read once more.
    return on();
}

bool PlayDriver::TapAimed() {
    VQPfCharacterPlayer* player = PlayWorld::Player();
    const VQPfUIAim* aim = player ? player->Aim() : nullptr;
    if (!aim) return false;
    Tap(aim->AimScreenPosition());
    return true;
}

bool PlayDriver::TapAction(VQInteractableType::VQInteractionType action) {
    VQPfUIInteractableActions* bar = ActionBar();
    if (!bar) return false;
    for (const auto& ref : bar->CurrentButtons()) {
        VQPfUISimpleContinuousButton* button = ref.Get();
        // Buttons are told apart by the interaction number they carry, not by their place in the
        // bar or their label.
        if (!button || !button->gameObject()->activeInHierarchy() || button->CustomDataInt != int(action))
            continue;
        return TapOn(button);
    }
    return false;
}

std::string PlayDriver::ShownActions() {
    std::string shown;
    VQPfUIInteractableActions* bar = ActionBar();
    if (!bar) return shown;
    for (const auto& ref : bar->CurrentButtons()) {
        VQPfUISimpleContinuousButton* button = ref.Get();
        if (!button || !button->gameObject()->activeInHierarchy()) continue;
        if (!shown.empty()) shown += ", ";
        shown +=
            std::string(VQEnumNames::NameOf(VQInteractableType::VQInteractionType(button->CustomDataInt)));
    }
    return shown;
}

}  // namespace cafe::test
