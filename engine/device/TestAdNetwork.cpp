/*
 * Simulates rewarded ads with timers and a panel built from the engine's UI. Initialize, Load and
 * Show set flags and countdowns; Update advances the countdowns and raises the events that callers
 * wait for. An ad watched to its end raises Displayed, RewardReceived, RevenuePaid and Hidden, in
 * that order. Show uses up the loaded ad, so another Load has to come before the next one.
 */
#include "engine/device/TestAdNetwork.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace eng {

namespace {
constexpr int kPanelSortingOrder = 30000;
}

bool& TestAdNetwork::SelfClosingFlag() {
    static bool on = true;
    return on;
}

void TestAdNetwork::Configure(float loadSeconds, float adSeconds) {
    // An infinite time would never count down to zero, so non-finite input takes the default;
    // negative input becomes 0.
    _loadSeconds = std::isfinite(loadSeconds) ? std::max(0.f, loadSeconds) : 1.f;
    _adSeconds = std::isfinite(adSeconds) ? std::max(0.f, adSeconds) : 5.f;
}

void TestAdNetwork::Initialize(const std::string& /*sdkKey*/) {
    if (_initialized) return;
    // Ready on the next frame, as a real network answers later than the call.
    _initPending = true;
}

// The unit is that of the last accepted Load, not the argument given to Show.
AdInfo TestAdNetwork::_Info() const {
    AdInfo info;
    info.format = AdFormat::Rewarded;
    info.networkName = "test";
    info.unitId = _unit;
    info.creativeId = "test-creative";
    return info;
}

void TestAdNetwork::Load(AdFormat format, const std::string& unit) {
    if (format != AdFormat::Rewarded) return;  // banners and interstitials never load here
    // One ad is held at a time, so a repeated Load is ignored and raises no second Loaded.
    if (_ready || _loading) return;
    _unit = unit;
    _loading = true;
    _loadLeft = _loadSeconds;
}

bool TestAdNetwork::IsReady(AdFormat format, const std::string& /*unit*/) const {
    // The next ad may finish loading while one is still showing, so _ready alone is not enough.
    return format == AdFormat::Rewarded && _ready && !_showing;
}

void TestAdNetwork::Show(AdFormat format, const std::string& /*unit*/) {
    if (format != AdFormat::Rewarded) return;
    if (!_ready || _showing) {
        Raise(AdEvent::DisplayFailed, _Info());
        return;
    }
    _ready = false;
    _showing = true;
    _ended = false;
    _left = _adSeconds;
    _BuildPanel();
    _RefreshPanel();
    // Raised once state and panel are in place, so a handler already sees IsShowing() as true.
    Raise(AdEvent::Displayed, _Info());
}

void TestAdNetwork::Update() {
    const float dt = Time::unscaledDeltaTime();
    if (_initPending) {
        _initPending = false;
        _initialized = true;
        RaiseInitialized();
    }
    if (_loading) {
        _loadLeft -= dt;
        if (_loadLeft <= 0) {
            _loading = false;
            _ready = true;
            Raise(AdEvent::Loaded, _Info());
        }
    }
    if (_showing && !_ended && !_held) {
        _left = std::max(0.f, _left - dt);
        if (_left <= 0) {
            // Set before the events and tested above, so the reward is raised once per ad, however
            // long the panel then waits to be closed.
            _ended = true;
            Raise(AdEvent::RewardReceived, _Info());
            AdInfo paid = _Info();
            paid.revenue = 0.0;
            Raise(AdEvent::RevenuePaid, paid);
            if (SelfClosing()) {
                _Close();
                return;
            }
        }
        _RefreshPanel();
    }
}

void TestAdNetwork::_BuildPanel() {
    // Built once and reused, so the title and close label keep the texts of the first build;
    // rewardEarned is read at each refresh.
    if (_panel.Get()) {
        _panel->SetActive(true);
        return;
    }
    Canvas* canvas = UIFactory::CreateCanvas("TestAdPanel", nullptr, kPanelSortingOrder);
    // Keeps the panel through scene loads; OnDestroy therefore has to destroy it explicitly.
    SceneManager::DontDestroyOnLoad(canvas->gameObject());
    UIFactory::EnsureEventSystem();
    _panel = canvas->gameObject();
    // Takes every touch, so nothing reaches the game while the ad runs.
    UIFactory::CreateBlocker("Backdrop", canvas->transform(), Color{0, 0, 0, 0.85f});
    Text* title = UIFactory::CreateText("Title", canvas->transform(), _texts.title, 72, {0, 160}, {1200, 120});
    title->SetAlignment(TextAnchor::MiddleCenter);
    title->SetColor(Color::White());
    _title = title;
    Text* seconds = UIFactory::CreateText("SecondsLeft", canvas->transform(), "", 56, {0, 20}, {800, 90});
    seconds->SetAlignment(TextAnchor::MiddleCenter);
    seconds->SetColor(Color::White());
    _seconds = seconds;
    UIFactory::CreateImage("BarBack", canvas->transform(), {0, -80}, {900, 28}, Color{1, 1, 1, 0.25f});
    Image* bar = UIFactory::CreateImage("Bar", canvas->transform(), {0, -80}, {900, 28}, Color{1, 0.78f, 0.2f, 1});
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(FillMethod::Horizontal);
    _bar = bar;
    Button* close = UIFactory::CreateButton("CloseButton", canvas->transform(), _texts.close, {0, 0}, {96, 96});
    if (auto* rt = dynamic_cast<RectTransform*>(close->transform())) {
        rt->SetAnchorMin({1, 1});
        rt->SetAnchorMax({1, 1});
        rt->SetAnchoredPosition({-72, -72});
    }
    // The listener checks a Ref instead of holding a bare this, because the button sits on a
    // separate object and must not call into a destroyed component.
    Ref<TestAdNetwork> self(this);
    close->onClick().AddListener([self] {
        if (TestAdNetwork* n = self.Get()) n->_Close();
    });
    _close = close;
}

void TestAdNetwork::_RefreshPanel() {
    if (Text* t = _seconds.Get()) {
        // Rounded up, so 4.2 seconds left shows 5, and 0 is not shown while time remains.
        int whole = int(std::ceil(_left));
        t->SetText(_ended ? _texts.rewardEarned : std::to_string(whole));
    }
    // With 3 of 5 seconds left the bar is 0.4 full; a zero length skips the division and fills it.
    if (Image* b = _bar.Get()) b->SetFillAmount(_adSeconds > 0 ? 1.f - _left / _adSeconds : 1.f);
}

void TestAdNetwork::HoldAt(float secondsIn) {
    if (!_showing || _ended) return;
    // In a 5-second ad, 2 leaves 3 seconds and 9 is clamped to 0 left. _held then stops the
    // countdown in Update, so a held ad does not reach its reward.
    _left = std::clamp(_adSeconds - secondsIn, 0.f, _adSeconds);
    _held = true;
    _RefreshPanel();
}

void TestAdNetwork::_Close() {
    if (!_showing) return;
    _showing = false;
    _held = false;
    if (GameObject* p = _panel.Get()) p->SetActive(false);
    // Raised last, with _showing already false, so a handler can show the next ad if one is ready.
    Raise(AdEvent::Hidden, _Info());
}

void TestAdNetwork::OnDestroy() {
    if (GameObject* p = _panel.Get()) Object::Destroy(p);
}

}  // namespace eng
