#pragma once
// The kit's settings panel: version line, language chooser, privacy button and close buttons.
// Two quick taps on the version line open the testers' debug window (test builds only).
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/services/kit/frame/BaseManager.h"

namespace eng {
class Button;
class CanvasScaler;
class GameObject;
class Text;
class Transform;
}  // namespace eng

namespace cafe::Pellmark::Quaykit {

class LangSelector;
class SettingsDebugWindow;

class SettingManager : public BaseManager {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr double kDoubleTapSeconds = 0.3;

    void Show();
    void Hide();
    bool IsShown() const;
    void UpdateCanvasScaler();
    void InitLangs();
    // "v" + app version + "  sdk" + kit version, and " (sample)" when one is stored.
    std::string VersionText();
    void OnVersionTap();
    eng::Text* tVersion() const;
    eng::Button* bVersion() const;
    eng::Button* bLang() const;
    eng::Button* bClose() const;
    eng::Button* bDataPrivacy() const;
    eng::GameObject* content() const;
    eng::GameObject* panelBts() const;
    eng::Transform* langsContent() const;
    size_t LangSelectorCount() const { return _langSelectors.size(); }
    SettingsDebugWindow* debugWindow() const;

protected:
    void Awake() override;
    void Start() override;

private:
    eng::Ref<eng::GameObject> _content;
    eng::Ref<eng::Button> _bClose;
    eng::Ref<eng::Button> _bCloseBlackBG;
    eng::Ref<eng::Button> _bDataPrivacy;
    eng::Ref<eng::GameObject> _panelBts;
    eng::Ref<eng::Button> _bLang;
    eng::Ref<eng::Transform> _langsContent;
    std::vector<eng::Ref<LangSelector>> _langSelectors;
    eng::Ref<eng::Text> _tVersion;
    eng::Ref<eng::Button> _bVersion;
    eng::Ref<eng::CanvasScaler> _scaler;
    eng::Ref<eng::Component> _debugWindow;
    double _versionLastClick = -1e9;
};

}  // namespace cafe::Pellmark::Quaykit
