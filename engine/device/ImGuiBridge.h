#pragma once
// Test builds only: the immediate-mode debug UI's frame. Engine input goes in (the pointer, in
// screen pixels from the top left), draw lists come out for the renderer to draw over the frame.
#ifdef CAFE_TEST_BUILD
struct ImDrawData;

namespace eng {

class ImGuiBridge {
public:
    static ImGuiBridge& Instance();
    ~ImGuiBridge();

    // Opens a frame sized to the screen, timed on unscaled time, fed with the engine's pointer
    // (or the one a test set).
    void BeginFrame();
    // Closes the frame; its draw lists stay until the next frame begins.
    void EndFrame();
    bool InFrame() const { return _inFrame; }
    // The last closed frame's draw lists, or null.
    ImDrawData* DrawData() const;
    int FramesDrawn() const { return _frames; }

    // Replaces the engine's pointer until cleared (headless tests click through it).
    void SetTestPointer(float x, float y, bool down);
    void ClearTestPointer() { _testPointer = false; }

private:
    ImGuiBridge();
    bool _inFrame = false;
    bool _hasDrawData = false;
    bool _testPointer = false;
    float _px = 0, _py = 0;
    bool _pdown = false;
    int _frames = 0;
};

}  // namespace eng
#endif
