/*
 * Turns SDL events into engine input and application notifications, one event per call. Mouse,
 * wheel, finger and key events become calls into Input, while focus and minimize changes go to
 * Application. The result tells the caller whether to keep running: it is false only for a quit or
 * a window close, and ignored events still give true. Finger ids persist between calls in a map,
 * so a touch's down, motion and up must pass through the same object in order.
 */
#include "engine/render/windowed/SdlEvents.h"

#include <SDL2/SDL.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/RecordWriter.h"

namespace eng {
namespace {

// Letters, digits and F1 to F12 are mapped by offset, which relies on both enums keeping each run
// consecutive: SDLK_c is 2 past SDLK_a, so it becomes Key::A + 2. Keys without a mapping give
// Key::None, which the caller drops.
Key KeyOf(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return Key(int(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return Key(int(Key::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return Key(int(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_UP:
            return Key::UpArrow;
        case SDLK_DOWN:
            return Key::DownArrow;
        case SDLK_RIGHT:
            return Key::RightArrow;
        case SDLK_LEFT:
            return Key::LeftArrow;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_LCTRL:
            return Key::LeftControl;
        default:
            return Key::None;
    }
}

// Right is 1 and middle is 2, unlike SDL's own order; other buttons give -1.
int ButtonOf(uint8_t b) {
    return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1;
}

}  // namespace

// Returns the small id held for an SDL finger. An unknown finger gets a new one only when allocate
// is set, otherwise -1.
int SdlEvents::FingerId(int64_t f, bool allocate) {
    auto it = _fingers.find(f);
    if (it != _fingers.end()) return it->second;
    if (!allocate) return -1;
    // Lowest id not in use, like a phone's finger indices.
    int id = 0;
    // Each time the candidate is found in use it is raised and the map scanned again, since the
    // map is not ordered by id. With 0 and 2 taken, the candidate 0 moves to 1, and a clean pass
    // ends the search.
    for (bool taken = true; taken;) {
        taken = false;
        for (auto& [k, v] : _fingers)
            if (v == id) {
                taken = true;
                ++id;
                break;
            }
    }
    _fingers[f] = id;
    return id;
}

bool SdlEvents::Translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SendFocus(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::SendFocus(false);
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                // A paused game may never come back: what it saved goes to disk now.
                Application::SendPause(true);
                RecordWriter::Flush();
            }
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) Application::SendPause(false);
            return true;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as finger events; SDL's mouse copies of them would count twice.
            const uint32_t which = e.type == SDL_MOUSEMOTION ? e.motion.which : e.button.which;
            if (which == SDL_TOUCH_MOUSEID) return true;
            PointerEvent p;
            p.kind = PointerKind::Mouse;
            // SDL_Event is a union, so the coordinates must be read through the member matching
            // the event type.
            const float x = float(e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x) * _sx;
            const float y = float(e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y) * _sy;
            p.position = Input::FromTopLeft(x, y);
            if (e.type == SDL_MOUSEMOTION) {
                p.phase = PointerPhase::Move;
            } else {
                p.button = ButtonOf(e.button.button);
                // Buttons without a mapping are swallowed here, before they reach Input.
                if (p.button < 0) return true;
                p.phase = e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up;
                p.pressure = e.type == SDL_MOUSEBUTTONDOWN ? 1.f : 0.f;
            }
            Input::InjectPointer(p);
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            int mx = 0, my = 0;
            // The position is the mouse state at the time of this call, scaled like motion
            // coordinates.
            SDL_GetMouseState(&mx, &my);
            PointerEvent p;
            p.kind = PointerKind::Mouse;
            p.phase = PointerPhase::Scroll;
            p.position = Input::FromTopLeft(float(mx) * _sx, float(my) * _sy);
            // A flipped wheel reports negated values, so a y of -1 becomes 1 again.
            const float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            p.scrollDelta = {float(e.wheel.x) * dir, float(e.wheel.y) * dir};
            Input::InjectPointer(p);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = e.type == SDL_FINGERDOWN;
            const int id = FingerId(int64_t(e.tfinger.fingerId), down);
            // A motion or up whose down was not seen has no id and is ignored.
            if (id < 0) return true;
            PointerEvent p;
            p.kind = PointerKind::Touch;
            p.id = id;
            p.phase = down                     ? PointerPhase::Down
                      : e.type == SDL_FINGERUP ? PointerPhase::Up
                                               : PointerPhase::Move;
            // Finger coordinates are normalized to the window, so they scale by the screen size
            // rather than by _sx and _sy.
            p.position = Input::FromTopLeft(e.tfinger.x * float(Screen::width()),
                                            e.tfinger.y * float(Screen::height()));
            p.pressure = e.tfinger.pressure;
            Input::InjectPointer(p);
            // Releasing the entry lets the next finger reuse the number: with 0 and 1 down,
            // lifting 0 gives the next touch 0 while the other stays 1.
            if (e.type == SDL_FINGERUP) _fingers.erase(int64_t(e.tfinger.fingerId));
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped, so a held key is injected as a single press.
            if (e.key.repeat) return true;
            const Key k = KeyOf(e.key.keysym.sym);
            if (k != Key::None) Input::InjectKey(k, e.type == SDL_KEYDOWN);
            return true;
        }
        default:
            return true;
    }
}

}  // namespace eng
