#pragma once
// The testers' debug window behind the settings panel's version line: an access code, then a list
// of entries (mediation debugger, A/B sample, interstitial delay, time scale). Its state is a plain
// model; test builds draw it each frame as an immediate-mode window. Release builds have no window.
#ifdef CAFE_TEST_BUILD
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace cafe::Pellmark::Quaykit {

class SettingsDebugWindow : public eng::Component {
public:
    using CurrentValueSetter = std::function<std::string()>;
    // Answers whether the text was taken; a refused text keeps the value input open and marked.
    using InputAction = std::function<bool(const std::string&)>;

    struct Entry {
        std::string title;
        InputAction onValidate;
        CurrentValueSetter currentValue;
        std::function<void()> onClick;
    };

    static constexpr float kMaxTimeScale = 100.f;

    // Wires the window; called once by the panel's first frame.
    void Init();
    // Shows the window (the access code first, until it has once been accepted).
    void Open();
    void Close();
    bool IsOpen() const { return _open; }
    void Reset();
    bool IsPasswordValid() const;

    // The window's parts and what their buttons do.
    bool pwdPopup() const { return _pwdPopup; }
    bool cheatsWindow() const { return _cheatsWindow; }
    bool abInputWindow() const { return _abInputWindow; }
    bool customInputWindow() const { return _customInputWindow; }
    const std::string& pwdInput() const { return _pwdInput; }
    bool pwdInputRed() const { return _pwdRed; }
    void SetPwdInput(const std::string& text);
    void PwdOk();
    const std::string& customInput() const { return _customInput; }
    void SetCustomInput(const std::string& text);
    bool customInputMarked() const { return _customMarked; }
    void InputOk();
    void InputCancel() { _customInputWindow = false; }
    bool abChooserWired() const { return _abWired; }
    const std::vector<std::string>& abOptions() const { return _abOptions; }
    int abSelected() const { return _abSelected; }
    void SetAbSelected(int index);
    void ChooseAB();
    void AbCancel() { _abInputWindow = false; }
    void AbOk();
    void OpenMediationDebugger();
    const std::vector<Entry>& entries() const { return _entries; }
    void ClickEntry(size_t index);

    static int AddInputCustomDebug(const std::string& title, InputAction onValidate, CurrentValueSetter currentValue);
    static int AddDirectCustomDebug(const std::string& title, std::function<void()> onClick);

    // Number parsing for the value entries: the invariant locale, the whole text, finite only.
    static bool ParseNumber(const std::string& text, float& out);

protected:
    void Update() override;

private:
    static SettingsDebugWindow* Live();
    int _CreateButton(const std::string& title);

    bool _initialised = false;
    bool _open = false;
    bool _pwdPopup = true;
    bool _cheatsWindow = false;
    bool _abInputWindow = false;
    bool _customInputWindow = false;
    std::string _pwdInput;
    bool _pwdRed = false;
    std::string _customInput;
    bool _customMarked = false;
    InputAction _currentInputAction;
    bool _abWired = false;
    std::vector<std::string> _abOptions;
    int _abSelected = 0;
    std::vector<Entry> _entries;
};

}  // namespace cafe::Pellmark::Quaykit
#endif
