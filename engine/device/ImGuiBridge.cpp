/*
 * Runs one Dear ImGui context through paired begin and end calls. BeginFrame copies screen size,
 * time step and pointer into ImGuiIO before NewFrame; widgets are issued next, and EndFrame turns
 * them into the draw lists DrawData returns. _inFrame makes a repeated begin or an unmatched end
 * do nothing.
 */
#include "engine/device/ImGuiBridge.h"

#ifdef CAFE_TEST_BUILD
#include <imgui.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace eng {

ImGuiBridge& ImGuiBridge::Instance() {
    static ImGuiBridge bridge;
    return bridge;
}

ImGuiBridge::ImGuiBridge() {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // Called for its side effect: it builds the font atlas NewFrame needs. The pixels are not used
    // here.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
}

ImGuiBridge::~ImGuiBridge() {
    ImGui::DestroyContext();
}

void ImGuiBridge::SetTestPointer(float x, float y, bool down) {
    _testPointer = true;
    _px = x;
    _py = y;
    _pdown = down;
}

void ImGuiBridge::BeginFrame() {
    if (_inFrame) return;
    ImGuiIO& io = ImGui::GetIO();
    const int w = Screen::width() > 0 ? Screen::width() : 1920;
    const int h = Screen::height() > 0 ? Screen::height() : 1080;
    io.DisplaySize = ImVec2(float(w), float(h));
    const float dt = Time::unscaledDeltaTime();
    // ImGui expects a positive time step, so zero becomes 1/60 s.
    io.DeltaTime = dt > 0 ? dt : 1.f / 60.f;
    if (_testPointer) {
        io.MousePos = ImVec2(_px, _py);
        io.MouseDown[0] = _pdown;
    } else {
        const Vector2 p = Input::mousePosition();
        // The y axis is flipped, as ImGui counts from the top: at height 1080, y 1000 becomes 80.
        io.MousePos = ImVec2(p.x, float(h) - p.y);
        io.MouseDown[0] = Input::GetMouseButton(0);
    }
    ImGui::NewFrame();
    _inFrame = true;
}

void ImGuiBridge::EndFrame() {
    if (!_inFrame) return;
    ImGui::Render();
    _inFrame = false;
    _hasDrawData = true;
    ++_frames;
}

ImDrawData* ImGuiBridge::DrawData() const {
    return _hasDrawData ? ImGui::GetDrawData() : nullptr;
}

}  // namespace eng
#endif
