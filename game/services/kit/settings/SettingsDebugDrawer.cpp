/*
 * Draws the debug window in ImGui from the state of a SettingsDebugWindow and sends each input
 * straight back to it. Draw shows either the access code page or the entries page, with the sample
 * chooser and value box below the entries when open. Every button goes through a helper that
 * records its centre in a shared map, which ButtonCentre reads until the next Draw clears it.
 */
#include "game/services/kit/settings/SettingsDebugDrawer.h"

#ifdef CAFE_TEST_BUILD
#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/device/ImGuiBridge.h"
#include "game/services/kit/settings/SettingsDebugWindow.h"

namespace cafe::Pellmark::Quaykit {

namespace {

bool Button(const std::string& label, std::map<std::string, SettingsDebugDrawer::Point>& where) {
    const bool clicked = ImGui::Button(label.c_str());
    // The item rectangle belongs to the last item submitted, so it must be read right after the
    // button. Corners (40,60) and (140,80) give the centre (90,70).
    const ImVec2 a = ImGui::GetItemRectMin();
    const ImVec2 b = ImGui::GetItemRectMax();
    where[label] = {(a.x + b.x) / 2, (a.y + b.y) / 2};
    return clicked;
}

}  // namespace

std::map<std::string, SettingsDebugDrawer::Point>& SettingsDebugDrawer::Buttons() {
    static std::map<std::string, Point> buttons;
    return buttons;
}

bool SettingsDebugDrawer::ButtonCentre(const std::string& label, Point& out) {
    auto it = Buttons().find(label);
    // When the label was not drawn, out is left untouched.
    if (it == Buttons().end()) return false;
    out = it->second;
    return true;
}

void SettingsDebugDrawer::Draw(SettingsDebugWindow& w) {
    eng::ImGuiBridge& bridge = eng::ImGuiBridge::Instance();
    bridge.BeginFrame();
    // Cleared each frame, so buttons from a page no longer shown cannot be found.
    auto& where = Buttons();
    where.clear();
    ImGui::SetNextWindowPos(ImVec2(40, 40), ImGuiCond_Always);
    // A height of 0 lets ImGui fit the window to its content, while the width stays at 520.
    ImGui::SetNextWindowSize(ImVec2(520, 0), ImGuiCond_Always);
    bool open = true;
    if (ImGui::Begin("Quaykit debug", &open, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings)) {
        if (w.pwdPopup()) {
            ImGui::TextUnformatted("Access code");
            // ImGui edits a local copy; the model gets it only on a change, because SetPwdInput
            // also clears the red mark.
            std::string code = w.pwdInput();
            ImGui::PushStyleColor(ImGuiCol_Text, w.pwdInputRed() ? ImVec4(1, 0, 0, 1) : ImVec4(1, 1, 1, 1));
            if (ImGui::InputText("##code", &code, ImGuiInputTextFlags_Password)) w.SetPwdInput(code);
            ImGui::PopStyleColor();
            // ImGui hides the part after "##" but uses it for the identity, which keeps the three
            // Cancel buttons apart. The map key is the full label, so lookups need "Cancel##pwd".
            if (Button("Cancel##pwd", where)) w.Close();
            ImGui::SameLine();
            if (Button("OK##pwd", where)) w.PwdOk();
        } else if (w.cheatsWindow()) {
            if (Button("Mediation debugger", where)) w.OpenMediationDebugger();
            if (w.abChooserWired() && Button("Choose A/B sample", where)) w.ChooseAB();
            for (size_t i = 0; i < w.entries().size(); ++i)
                if (Button(w.entries()[i].title, where)) w.ClickEntry(i);
            if (w.abInputWindow()) {
                ImGui::Separator();
                const auto& options = w.abOptions();
                // An empty option list would make the index invalid, so the preview falls back to
                // empty text.
                const char* current = options.empty() ? "" : options[size_t(w.abSelected())].c_str();
                if (ImGui::BeginCombo("Sample", current)) {
                    for (size_t i = 0; i < options.size(); ++i)
                        if (ImGui::Selectable(options[i].c_str(), int(i) == w.abSelected())) w.SetAbSelected(int(i));
                    ImGui::EndCombo();
                }
                if (Button("Cancel##ab", where)) w.AbCancel();
                ImGui::SameLine();
                if (Button("OK##ab", where)) w.AbOk();
            }
            if (w.customInputWindow()) {
                ImGui::Separator();
                std::string value = w.customInput();
                ImGui::PushStyleColor(ImGuiCol_Text, w.customInputMarked() ? ImVec4(1, 0, 0, 1) : ImVec4(1, 1, 1, 1));
                if (ImGui::InputText("Value", &value)) w.SetCustomInput(value);
                // Popped before the buttons, so only the input field takes the colour; each push
                // needs its pop.
                ImGui::PopStyleColor();
                if (Button("Cancel##value", where)) w.InputCancel();
                ImGui::SameLine();
                if (Button("OK##value", where)) w.InputOk();
            }
            if (Button("Close", where)) w.Close();
        }
    }
    // ImGui requires End after Begin even when Begin returned false, so it stands outside the if.
    ImGui::End();
    // ImGui clears open when the window's own close cross is clicked.
    if (!open) w.Close();
    bridge.EndFrame();
}

}  // namespace cafe::Pellmark::Quaykit
#endif
