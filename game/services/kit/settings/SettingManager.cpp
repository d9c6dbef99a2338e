/*
 * Runs the settings panel: visibility, version line, language list and the buttons' click
 * listeners. Awake registers the panel and hides the language controls; Start builds the list
 * through InitLangs, then shows the button row to match and wires the remaining buttons. Clicks
 * come back through Ref lookups or the hub, and missing designer references are skipped rather
 * than treated as errors.
 */
#include "game/services/kit/settings/SettingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/kit/frame/ABTestingManager.h"
#include "game/services/kit/frame/I18nManager.h"
#include "game/services/kit/frame/I18nResourcesManager.h"
#include "game/services/kit/frame/LangSelector.h"
#include "game/services/kit/frame/ZQManager.h"
#include "game/services/kit/net/AdsManager.h"
#include "game/services/kit/settings/SettingsDebugWindow.h"

namespace cafe::Pellmark::Quaykit {

eng::Text* SettingManager::tVersion() const { return _tVersion.Get(); }
eng::Button* SettingManager::bVersion() const { return _bVersion.Get(); }
eng::Button* SettingManager::bLang() const { return _bLang.Get(); }
eng::Button* SettingManager::bClose() const { return _bClose.Get(); }
eng::Button* SettingManager::bDataPrivacy() const { return _bDataPrivacy.Get(); }
eng::GameObject* SettingManager::content() const { return _content.Get(); }
eng::GameObject* SettingManager::panelBts() const { return _panelBts.Get(); }
eng::Transform* SettingManager::langsContent() const { return _langsContent.Get(); }

SettingsDebugWindow* SettingManager::debugWindow() const {
#ifdef CAFE_TEST_BUILD
    // The reference is held as a plain component, so the cast gives null when it is unset or of
    // another type. Callers have to check the result.
    return dynamic_cast<SettingsDebugWindow*>(_debugWindow.Get());
#else
    return nullptr;
#endif
}

void SettingManager::Awake() {
    UpdateCanvasScaler();
    if (ZQManager* hub = _OwnHub()) hub->Register(this);
    if (eng::Button* b = _bLang.Get()) b->gameObject()->SetActive(false);
    // The button row holds the language button alone: hidden with it until the languages are known.
    if (eng::GameObject* p = _panelBts.Get()) p->SetActive(false);
    if (eng::Text* t = _tVersion.Get()) t->SetText(VersionText());
    if (eng::Button* b = _bVersion.Get()) {
        eng::Ref<SettingManager> self(this);
        b->onClick().AddListener([self] {
            if (SettingManager* s = self.Get()) s->OnVersionTap();
        });
    }
}

std::string SettingManager::VersionText() {
    std::string line = "v" + eng::AppInfo::Version() + "  sdk" + ZQConfig::VERSION;
    ZQManager* hub = zqManager();
    ABTestingManager* ab = hub ? hub->abTestingManager() : nullptr;
    const std::string sample = ab ? ab->GetPlayerSample() : std::string();
    if (!sample.empty()) line += " (" + sample + ")";
    return line;
}

void SettingManager::OnVersionTap() {
    // Unscaled time keeps the tap interval independent of the game's time scale, which the debug
    // window can change, even to zero.
    const double now = eng::Time::unscaledTimeAsDouble();
#ifdef CAFE_TEST_BUILD
    // Taps at 10.0 and 10.2 are 0.2 seconds apart, under the 0.3 limit, and open the window. The
    // field starts at -1e9, so the first tap cannot count as a second one.
    if (now - _versionLastClick < kDoubleTapSeconds) {
        if (SettingsDebugWindow* w = debugWindow(); w && !w->IsOpen()) w->Open();
    }
#endif
    _versionLastClick = now;
}

void SettingManager::UpdateCanvasScaler() {
    // The match value depends on orientation: a 1920 by 1080 screen gets 0.69, while 1080 by 1920
    // gets 0, as does a square screen.
    if (eng::CanvasScaler* s = _scaler.Get())
        s->SetMatchWidthOrHeight(eng::DeviceInfo::ScreenWidth() > eng::DeviceInfo::ScreenHeight() ? 0.69f : 0.f);
}

void SettingManager::Show() {
    if (eng::GameObject* c = _content.Get()) c->SetActive(true);
    // The language list is folded away on each opening, even if it was left open when the panel
    // was hidden.
    if (eng::Transform* l = _langsContent.Get()) l->gameObject()->SetActive(false);
}

void SettingManager::Hide() {
    if (eng::GameObject* c = _content.Get()) c->SetActive(false);
}

bool SettingManager::IsShown() const {
    eng::GameObject* c = _content.Get();
    return c && c->activeSelf();
}

void SettingManager::Start() {
    // Must come before the next line, which reads the language button's active state that
    // InitLangs may have just switched on.
    InitLangs();
    if (eng::GameObject* p = _panelBts.Get()) p->SetActive(_bLang.Get() && _bLang.Get()->gameObject()->activeSelf());
    eng::Ref<SettingManager> self(this);
    // The close button and the black background button share one behaviour; either may be unset.
    for (eng::Button* b : {_bClose.Get(), _bCloseBlackBG.Get()}) {
        if (!b) continue;
        b->onClick().AddListener([self] {
            if (SettingManager* s = self.Get()) s->Hide();
        });
    }
    if (eng::Button* b = _bDataPrivacy.Get()) {
        b->onClick().AddListener([] {
            // The hub is looked up at click time, so the listener holds no pointer to the panel or
            // the ads manager.
            ZQManager* hub = ZQManager::instance();
            if (AdsManager* ads = hub ? hub->adsManager() : nullptr) ads->DisplayGDPR();
        });
    }
#ifdef CAFE_TEST_BUILD
    if (SettingsDebugWindow* w = debugWindow()) w->Init();
#endif
}

// Builds one selector per language from the first entry of _langSelectors, used as the template.
// Call it once per panel, since each run adds further copies and another click listener.
void SettingManager::InitLangs() {
    ZQManager* hub = zqManager();
    I18nManager* i18n = hub ? hub->i18nManager() : nullptr;
    I18nResourcesManager* res = i18n ? i18n->i18NResourcesManager() : nullptr;
    LangSelector* tmpl = _langSelectors.empty() ? nullptr : _langSelectors.front().Get();
    const size_t count = res ? res->i18ns().size() : 0;
    // With fewer than two languages there is nothing to choose, so the template is hidden and the
    // language button stays off as Awake left it.
    if (count < 2 || !i18n) {
        if (tmpl) tmpl->gameObject()->SetActive(false);
        return;
    }
    eng::Button* bLang = _bLang.Get();
    // Copies the button and manager pointers, so the lambda stays usable inside onChoose after
    // this method returns. Without a sprite for the current language the old picture stays.
    auto showFlag = [bLang, i18n] {
        eng::Image* img = bLang ? bLang->GetComponent<eng::Image>() : nullptr;
        if (eng::Sprite* flag = i18n->GetCurrentSprite(); img && flag) img->SetSprite(flag);
    };
    if (bLang) bLang->gameObject()->SetActive(true);
    showFlag();
    eng::Ref<SettingManager> self(this);
    // Passed to each selector as its callback: updates the flag on the button, then folds the
    // list.
    auto onChoose = [self, showFlag] {
        showFlag();
        if (SettingManager* s = self.Get())
            if (eng::Transform* l = s->_langsContent.Get()) l->gameObject()->SetActive(false);
    };
    // Codes sorted, "EN" first on the template; without an "EN" file the template stays hidden.
    const bool hasEnglish = res->GetStrings("EN") != nullptr;
    if (tmpl && hasEnglish) tmpl->Init("EN", onChoose);
    if (tmpl && !hasEnglish) tmpl->gameObject()->SetActive(false);
    // With EN, FR and DE loaded, the template serves EN and two copies serve DE and FR. Without EN
    // every code gets a copy, the hidden template being only the source.
    for (const auto& [code, strings] : res->i18ns()) {
        if (code == "EN" || !tmpl) continue;
        eng::GameObject* copy = eng::Instantiate(tmpl->gameObject(), _langsContent.Get());
        if (!copy) continue;
        // The template may have been hidden just above, so the copy is switched on explicitly.
        copy->SetActive(true);
        if (auto* selector = copy->GetComponent<LangSelector>()) {
            selector->Init(code, onChoose);
            _langSelectors.emplace_back(selector);
        }
    }
    if (bLang) {
        bLang->onClick().AddListener([self] {
            if (SettingManager* s = self.Get())
                if (eng::Transform* l = s->_langsContent.Get()) l->gameObject()->SetActive(true);
        });
    }
}

}  // namespace cafe::Pellmark::Quaykit
