// The settings screen (40001): switches with icons for sound, music and vibration, graphics
// quality, look sensitivity, Resume and Privacy. Home lives in the play-mode layout only, never
// shown in the cafe; the test button and the log are carried hidden.
#include "content/director/tutorial/TutorialContentKit.h"
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/dialogs/DialogKit.h"
#include "content/ui/settings/SettingsTemplates.h"
#include "content/ui/style/UIStyle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/settings/VQPfUISetting.h"

template <>
struct eng::Designer<struct SettingTag> {
    static void OnOff(cafe::VQUtilObjectOnOff& o, eng::GameObject* on, eng::GameObject* off) {
        o._on = on;
        o._off = off;
    }
    // Filled step by step while the screen is built and then read once by Set. Pointers start
    // null, so a control that is left out reaches the screen as null.
    struct Parts {
        eng::RectTransform* pivotScale = nullptr;
        cafe::VQUISimpleToggle *sfx = nullptr, *bgm = nullptr, *vibration = nullptr;
        cafe::VQUtilObjectOnOff *iconSfx = nullptr, *iconBgm = nullptr, *iconVibration = nullptr;
        cafe::VQUISimpleTrippleToggle* quality = nullptr;
        eng::Slider* sensitivity = nullptr;
        eng::Text* log = nullptr;
        eng::Transform *mainMode = nullptr, *playMode = nullptr;
        cafe::VQPfUISimpleButton *resume = nullptr, *home = nullptr, *privacy = nullptr, *test = nullptr;
    };
    // A plain copy, field by field, without null checks. A new control needs an entry in Parts, a
    // line here and an assignment in the builder.
    static void Set(cafe::VQPfUISetting& s, const Parts& p) {
        s._pivotScale = p.pivotScale;
        s._toggleSFX = p.sfx;
        s._toggleBGM = p.bgm;
        s._toggleVibration = p.vibration;
        s._iconSFX = p.iconSfx;
        s._iconBGM = p.iconBgm;
        s._iconVibration = p.iconVibration;
        s._trippleToggleQuality = p.quality;
        s._sliderSensitivity = p.sensitivity;
        s._textLog = p.log;
        s._rootMainMode = p.mainMode;
        s._rootPlayMode = p.playMode;
        s._btnResume = p.resume;
        s._btnHome = p.home;
        s._btnPrivacy = p.privacy;
        s._btnTest = p.test;
    }
    // The screen's buttons play their own click (resume) or none (home, privacy).
    static void Quiet(cafe::VQPfUISimpleButton& b) { b._playDefaultClickSfx = false; }
};

namespace cafe::content {

namespace {

using D = eng::Designer<SettingTag>;
using S = UIStyle;

// An option row: the icon (full colour when on, greyed when off), its name and the switch.
VQUtilObjectOnOff* IconOnOff(eng::Transform* parent, const std::string& sprite, eng::Vector2 pos) {
    eng::BuildScope scope;
    auto* holder = eng::UIFactory::CreateRect("Icon", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {96, 96});
    // Both pictures use the same sprite at the same spot, so one should be visible at a time; the
    // component receives both objects in order to switch between them.
    eng::Image* on = S::Icon("On", holder, sprite, {0, 0}, {96, 96});
    eng::Image* off = S::Icon("Off", holder, sprite, {0, 0}, {96, 96});
    off->SetColor({0.55f, 0.52f, 0.55f, 0.55f});
    // A child of the greyed picture, so the cross appears and disappears with the off state and
    // needs no wiring of its own.
    S::Icon("Slash", off->transform(), "Sprites/UI/Symbols/Close", {0, 0}, {72, 72});
    auto* icon = holder->gameObject()->AddComponent<VQUtilObjectOnOff>();
    D::OnOff(*icon, on->gameObject(), off->gameObject());
    return icon;
}

}  // namespace

void RegisterSettingTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUISetting, [](eng::Transform* parent) {
        // Keeps creation callbacks back until Set has filled the screen's fields at the end of the
        // lambda.
        eng::BuildScope scope;
        D::Parts parts;
        eng::Canvas* canvas = eng::UIFactory::CreateCanvas("VQPfUISetting", parent, kSettingsCanvasOrder);
        // Made before the panel, because later children of a canvas are drawn over earlier ones
        // and the dimming must stay behind the settings.
        S::Blocker(canvas->transform());
        eng::Image* panel = S::Panel("PivotScale", canvas->transform(), {0, 0}, {1100, 900});
        // The panel's own rect serves as the scaling pivot, so all the controls below scale with
        // it while the blocker, its sibling, keeps its size.
        parts.pivotScale = panel->rectTransform();
        eng::Transform* p = panel->transform();
        S::Header(p, LocalizedOr("TextSettings", "Settings"));

        // The three columns, measured from the panel's centre. Icons span -448 to -352, the names
        // start at -300 and the switches cover 204 to 396.
        const float nameX = -200, iconX = -400, switchX = 300;
        // Returns nothing because the screen keeps no reference to these captions. The 100 added
        // to nameX is the label's centre: with a 400-wide box the text starts at -300.
        auto name = [p, nameX](const char* objName, const std::string& text, float y) {
            S::Label(objName, p, text, S::kTextButton, {nameX + 100, y}, {400, 64}, S::kInk, true,
                     eng::TextAnchor::MiddleLeft);
        };
        // The three switch rows sit at 264, 160 and 56, a step of 104, which leaves 8 between the
        // 96-high icons. Icon, name and switch of a row must be given the same height.
        parts.iconSfx = IconOnOff(p, "Sprites/UI/Symbols/Sound", {iconX, 264});
        name("SoundName", LocalizedOr("TextSound", "Sound"), 264);
        parts.sfx = S::Toggle("ToggleSound", p, {switchX, 264});
        parts.iconBgm = IconOnOff(p, "Sprites/UI/Symbols/Music", {iconX, 160});
        name("MusicName", LocalizedOr("TextMusic", "Music"), 160);
        parts.bgm = S::Toggle("ToggleMusic", p, {switchX, 160});
        parts.iconVibration = IconOnOff(p, "Sprites/UI/Symbols/Vibration", {iconX, 56});
        name("VibrationName", LocalizedOr("TextVibration", "Vibration"), 56);
        parts.vibration = S::Toggle("ToggleVibration", p, {switchX, 56});

        // A plain icon, since quality has three settings and no off state to grey out.
        S::Icon("GraphicsIcon", p, "Sprites/UI/Symbols/Gear", {iconX, -50}, {96, 96});
        name("GraphicsName", LocalizedOr("TextGraphics", "Graphics"), -50);
        // This toggle carries a caption 80 below its centre, which here fills -154 to -106. That
        // is why the sensitivity row is placed further down, at -196, than the usual step would
        // put it.
        parts.quality = S::TripleToggle("ToggleQuality", p, {switchX - 20, -50});

        name("SensitivityName", LocalizedOr("TextSensitivity", "Look sensitivity"), -196);
        parts.sensitivity = eng::UIFactory::CreateSlider("Sensitivity", p, {switchX - 40, -196}, {420, 56});

        // Main mode: the cafe's own layout, with a reminder that nothing needs saving.
        auto* mainMode =
            eng::UIFactory::CreateRect("MainMode", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -280}, {1000, 48});
        S::Label("SavedHint", mainMode,
                 LocalizedOr("TextSettingsSavedHint", "Changes are saved as you make them."), S::kTextSmall,
                 {0, 0}, {1000, 48}, S::kMuted);
        // Main mode and play mode are both centred at -280, so they are alternatives and one of
        // them has to be hidden.
        parts.mainMode = mainMode;
        // Play mode: the level game's layout, which alone offers Home.
        auto* playMode =
            eng::UIFactory::CreateRect("PlayMode", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -280}, {1000, 110});
        parts.home = S::Button("Home", playMode, S::Face::Secondary, LocalizedOr("TextHome", "Home"), {0, 0},
                               {300, 104}, "Sprites/UI/Symbols/Home");
        parts.playMode = playMode;

        // Privacy and Resume hang on the panel itself and not on either mode's root, so they stay
        // when the layout changes.
        parts.privacy = S::Button("Privacy", p, S::Face::Secondary, LocalizedOr("TextPrivacy", "Privacy"),
                                  {-220, -380}, {340, 104}, "Sprites/UI/Symbols/Privacy");
        parts.resume = S::Button("Resume", p, S::Face::Primary, LocalizedOr("TextResume", "Resume"),
                                 {220, -380}, {340, 104});
        // Runs after all three buttons have been made, as Quiet dereferences each of them. The
        // test button is not in the list and keeps its default click setting.
        for (VQPfUISimpleButton* b : {parts.privacy, parts.resume, parts.home})
            D::Quiet(*b);

        // Carried for developer builds only; the screen hides the button every time it opens.
        parts.test = S::Button("Test", p, S::Face::Cancel, "TEST", {-440, 380}, {160, 96});
        parts.test->gameObject()->SetActive(false);
        parts.log = S::Label("Log", p, "", S::kTextSmall, {0, 330}, {1000, 40}, S::kMuted);
        parts.log->gameObject()->SetActive(false);
        // The screen starts in the main layout. Hiding this root hides Home with it, since the
        // button is its child.
        playMode->gameObject()->SetActive(false);

        auto* screen = canvas->gameObject()->AddComponent<VQPfUISetting>();
        // Last step, once every part has been assigned; the component sits on the canvas's object,
        // so the canvas, blocker and panel belong to one pooled item.
        D::Set(*screen, parts);
        return screen;
    });
}

}  // namespace cafe::content
