#pragma once
// Feeds SDL's window, mouse, touch and keyboard events into the engine's input layer, so the game
// sees the same pointer and finger events as on a phone: the mouse is a pointer (a left press is
// a touch of the primary finger), touch fingers keep stable small ids while they are down.
#include <cstdint>
#include <unordered_map>

union SDL_Event;

namespace eng {

class SdlEvents {
public:
    // Window pixels to drawable pixels (HiDPI); set from the window each frame.
    void SetScale(float sx, float sy) {
        _sx = sx;
        _sy = sy;
    }
    // Returns false for a quit request (window closed).
    bool Translate(const SDL_Event& e);

private:
    int FingerId(int64_t sdlFinger, bool allocate);
    std::unordered_map<int64_t, int> _fingers;
    float _sx = 1.f, _sy = 1.f;
};

}  // namespace eng
