/*
 * Holds the state and actions behind the testers' debug window; SettingsDebugDrawer paints it each
 * frame while it is open. Open picks the access code page or the entries page from a stored flag,
 * and PwdOk moves from the first to the second. Entries either run an action at once or open the
 * shared value box, whose text InputOk passes to the entry's validator. Init adds the built-in
 * entries through the same static calls that other code can use.
 */
#include "game/services/kit/settings/SettingsDebugWindow.h"

#ifdef CAFE_TEST_BUILD
#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/device/DeviceInfo.h"
#include "game/services/kit/frame/ABTestingManager.h"
#include "game/services/kit/frame/ADataManager.h"
#include "game/services/kit/frame/ZQDataManager.h"
#include "game/services/kit/frame/ZQManager.h"
#include "game/services/kit/net/AdsManager.h"
#include "game/services/kit/settings/SettingManager.h"
#include "game/services/kit/settings/SettingsDebugDrawer.h"

namespace cafe::Pellmark::Quaykit {

namespace {

// Gives the shortest text that reads back as the same float, independent of locale: 0.5 becomes
// "0.5".
std::string NumberText(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

}  // namespace

// Finds the window through hub and panel; null if any link is missing.
SettingsDebugWindow* SettingsDebugWindow::Live() {
    ZQManager* hub = ZQManager::instance();
    SettingManager* panel = hub ? hub->settingManager() : nullptr;
    return panel ? panel->debugWindow() : nullptr;
}

// The whole text must be a number apart from outer spaces: " +1.5 " gives 1.5, "1.5x" fails. The
// result is written only on success.
bool SettingsDebugWindow::ParseNumber(const std::string& text, float& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    while (b < e && *b == ' ')
        ++b;
    while (e > b && e[-1] == ' ')
        --e;
    if (b == e) return false;
    // from_chars does not accept a leading plus sign, so it is skipped by hand.
    if (*b == '+') ++b;
    float v = 0;
    auto [end, ec] = std::from_chars(b, e, v);
    // Out-of-range texts ("1e99") come back as result_out_of_range; they are too large, not wrong.
    if (ec == std::errc::result_out_of_range && end == e) {
        // Infinity leaves the decision to the caller: the delay entry refuses it, the time scale
        // entry clamps it.
        v = (*b == '-') ? -HUGE_VALF : HUGE_VALF;
    } else if (ec != std::errc() || end != e) {
        return false;
    }
    // from_chars accepts "nan", which std::clamp would pass through unchanged.
    if (std::isnan(v)) return false;
    out = v;
    return true;
}

// Once a code has been accepted and the flag stored, later openings go straight to the entries
// page. The sample chooser and value box start closed.
void SettingsDebugWindow::Reset() {
    ZQManager* hub = ZQManager::instance();
    const bool opened = hub && hub->dataManager() && hub->dataManager()->GetDebugWindowOpened();
    _pwdPopup = !opened;
    _cheatsWindow = opened;
    _abInputWindow = false;
    _customInputWindow = false;
}

void SettingsDebugWindow::Open() {
    _open = true;
    Reset();
}

void SettingsDebugWindow::Close() {
    _open = false;
}

bool SettingsDebugWindow::IsPasswordValid() const {
    ZQManager* hub = ZQManager::instance();
    if (!hub) return false;
    const std::string code = hub->settings().AccessCode();
    // An empty configured code matches nothing, so an empty input is not accepted either.
    return !code.empty() && _pwdInput == code;
}

void SettingsDebugWindow::SetPwdInput(const std::string& text) {
    _pwdInput = text;
    _pwdRed = false;
}

void SettingsDebugWindow::PwdOk() {
    if (!IsPasswordValid()) {
        _pwdRed = true;
        return;
    }
    // Stored through the data manager so that Reset finds it at the next opening.
    if (ZQManager* hub = ZQManager::instance(); hub && hub->dataManager()) hub->dataManager()->SetDebugWindowOpened(true);
    _pwdPopup = false;
    _cheatsWindow = true;
}

void SettingsDebugWindow::SetCustomInput(const std::string& text) {
    _customInput = text;
    _customMarked = false;
}

void SettingsDebugWindow::InputOk() {
    // A validator returning false keeps the box open with the text marked; an entry without a
    // validator just closes it.
    if (_currentInputAction && !_currentInputAction(_customInput)) {
        _customMarked = true;
        return;
    }
    _customInputWindow = false;
}

void SettingsDebugWindow::SetAbSelected(int index) {
    // Out-of-range choices are ignored, so the index stays valid for AbOk and the drawer, which
    // use it unchecked.
    if (index >= 0 && index < int(_abOptions.size())) _abSelected = index;
}

void SettingsDebugWindow::ChooseAB() {
    if (_abWired) _abInputWindow = true;
}

void SettingsDebugWindow::AbOk() {
    if (!_abWired || _abOptions.empty()) return;
    ZQManager* hub = ZQManager::instance();
    ABTestingManager* ab = hub ? hub->abTestingManager() : nullptr;
    if (!ab) return;
    // The order matters: the sample is converted first, all stored data is wiped, and only then is
    // the sample set, so the wipe cannot remove it. The app then quits.
    const std::string sample = ab->ConvertSample(_abOptions[size_t(_abSelected)], false);
    Pellmark::ADataManager::DeleteAll();
    ab->SetSample(sample);
    eng::DeviceInfo::Quit();
}

void SettingsDebugWindow::OpenMediationDebugger() {
    ZQManager* hub = ZQManager::instance();
    if (AdsManager* ads = hub ? hub->adsManager() : nullptr) ads->ShowMediationDebugger();
}

void SettingsDebugWindow::ClickEntry(size_t index) {
    if (index >= _entries.size()) return;
    const Entry& e = _entries[index];
    // A set onClick marks a direct entry. Otherwise the value box opens, filled with the current
    // value, and the entry's validator becomes the one InputOk calls.
    if (e.onClick) {
        e.onClick();
        return;
    }
    _customInputWindow = true;
    _customInput = e.currentValue ? e.currentValue() : std::string();
    _customMarked = false;
    _currentInputAction = e.onValidate;
}

int SettingsDebugWindow::_CreateButton(const std::string& title) {
    _entries.push_back({title, nullptr, nullptr, nullptr});
    return int(_entries.size()) - 1;
}

int SettingsDebugWindow::AddInputCustomDebug(const std::string& title, InputAction onValidate,
                                             CurrentValueSetter currentValue) {
    SettingsDebugWindow* w = Live();
    // Without a live window nothing is added and -1 is returned; otherwise the result is the
    // entry's index.
    if (!w) return -1;
    const int i = w->_CreateButton(title);
    w->_entries[size_t(i)].onValidate = std::move(onValidate);
    w->_entries[size_t(i)].currentValue = std::move(currentValue);
    return i;
}

int SettingsDebugWindow::AddDirectCustomDebug(const std::string& title, std::function<void()> onClick) {
    SettingsDebugWindow* w = Live();
    if (!w) return -1;
    const int i = w->_CreateButton(title);
    // An empty action is replaced by one that does nothing, because ClickEntry would take a null
    // onClick for an input entry.
    w->_entries[size_t(i)].onClick = onClick ? std::move(onClick) : [] {};
    return i;
}

// The entries below are added through Live(), so the panel must already be registered with the
// hub; SettingManager registers in Awake and calls this from Start.
void SettingsDebugWindow::Init() {
    if (_initialised) return;
    _initialised = true;
    ZQManager* hub = ZQManager::instance();
    ZQConfig* c = hub ? hub->zqConfig() : nullptr;
    if (c && !c->ABSamples.empty()) {
        _abWired = true;
        _abOptions.clear();
        // "control" takes index 0, ahead of the configured names: samples a and b give control, a,
        // b.
        _abOptions.push_back("control");
        for (const std::string& name : c->ABSamples)
            _abOptions.push_back(name);
        _abSelected = 0;
    }
    AddInputCustomDebug(
        "Change Interstitial Delay",
        [](const std::string& text) {
            float v = 0;
            // Infinity is refused here. With no ads manager a valid number is still accepted, but
            // nothing is set.
            if (!ParseNumber(text, v) || !std::isfinite(v)) return false;
            ZQManager* h = ZQManager::instance();
            if (AdsManager* ads = h ? h->adsManager() : nullptr) ads->SetDelayInterstitialOverride(v);
            return true;
        },
        [] {
            ZQManager* h = ZQManager::instance();
            AdsManager* ads = h ? h->adsManager() : nullptr;
            return NumberText(ads ? ads->GetInterstitialDelay() : 0.f);
        });
    AddInputCustomDebug(
        "Change Timescale",
        [](const std::string& text) {
            float v = 0;
            if (!ParseNumber(text, v)) return false;
            // Clamped rather than refused: -2 gives 0, and "1e99" gives kMaxTimeScale.
            eng::Time::SetTimeScale(std::clamp(v, 0.f, kMaxTimeScale));
            return true;
        },
        [] { return NumberText(eng::Time::timeScale()); });
}

void SettingsDebugWindow::Update() {
    if (_open) SettingsDebugDrawer::Draw(*this);
}

}  // namespace cafe::Pellmark::Quaykit
#endif
