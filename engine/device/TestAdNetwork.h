#pragma once
// The desktop's ad network: rewarded ads only. A load takes `loadSeconds`; showing raises a
// full-screen panel above every canvas (dimmed backdrop, a title, the seconds left over a bar, a
// close button top right) that takes every touch. Closed before the end: no reward. At the end the
// reward is received and the panel says so until closed; with no window it closes itself. Timing
// runs on unscaled time, so a frozen game does not hold an ad.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/device/AdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {

class GameObject;

class TestAdNetwork : public Component, public AdNetwork {
public:
    struct Texts {
        std::string title = "Test ad";
        std::string rewardEarned = "Reward earned";
        std::string close = "X";
    };

    void Configure(float loadSeconds, float adSeconds);
    // The consent form's answer (declined unless the settings say otherwise).
    void SetConsentAnswer(bool consent) { _consentAnswer = consent; }
    void SetTexts(Texts texts) { _texts = std::move(texts); }
    // Without a window nobody can press close, so an ad watched to the end closes itself.
    static void SetSelfClosing(bool on) { SelfClosingFlag() = on; }
    static bool SelfClosing() { return SelfClosingFlag(); }

    void Initialize(const std::string& sdkKey) override;
    bool IsInitialized() const override { return _initialized; }
    void CreateBanner(const std::string&) override {}
    void SetBannerVisible(const std::string&, bool) override {}
    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(AdFormat format, const std::string& unit) const override;
    void Show(AdFormat format, const std::string& unit) override;

    // Answered locally: no country, the consent region undetermined.
    AdSdkConfiguration Configuration() const override { return {}; }
    void ShowConsentFlow(std::function<void(bool consent, bool error)> done) override {
        if (done) done(_consentAnswer, false);
    }
    void SetHasUserConsent(bool consent) override { _hasConsent = consent; }
    bool HasUserConsent() const override { return _hasConsent; }

    bool IsShowing() const { return _showing; }
    // A still of a running ad `secondsIn` seconds after it started (gallery shots): the countdown
    // stays there until the ad closes.
    void HoldAt(float secondsIn);
    float SecondsLeft() const { return _left; }
    // The close button (a test presses it as the player would).
    Button* CloseButton() const { return _close.Get(); }
    GameObject* Panel() const { return _panel.Get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static bool& SelfClosingFlag();
    void _BuildPanel();
    void _RefreshPanel();
    void _Close();
    AdInfo _Info() const;

    bool _consentAnswer = false;
    bool _hasConsent = false;
    float _loadSeconds = 1.f;
    float _adSeconds = 5.f;
    bool _initialized = false;
    bool _initPending = false;
    bool _loading = false;
    bool _ready = false;
    float _loadLeft = 0;
    bool _showing = false;
    bool _ended = false;
    float _left = 0;
    bool _held = false;
    std::string _unit;
    Texts _texts;
    Ref<GameObject> _panel;
    Ref<Text> _title;
    Ref<Text> _seconds;
    Ref<Image> _bar;
    Ref<Button> _close;
};

}  // namespace eng
