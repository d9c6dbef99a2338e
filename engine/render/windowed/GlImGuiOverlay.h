#pragma once
// Test builds only: draws the immediate-mode debug UI's latest frame over the screen UI.
#ifdef CAFE_TEST_BUILD
#include <memory>

namespace eng {

class GlImGuiOverlay {
public:
    GlImGuiOverlay();
    ~GlImGuiOverlay();
    // Draws the draw lists of a debug UI frame made since the last call; nothing otherwise.
    void Draw(int width, int height);

private:
    struct Gl;
    std::unique_ptr<Gl> _gl;
    int _lastFrame = -1;
};

}  // namespace eng
#endif
