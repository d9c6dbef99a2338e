/*
 * Builds the publisher kit's object tree in code and registers it as a template for the kit's
 * bootstrapper. BuildKit loads the settings, creates the hub with its managers, adds a test ad
 * network if the settings ask for one, and finishes with BuildPanel, which makes the ad pictures
 * and the settings window. Parts that need each other are linked through Designer after both
 * exist. BootstrapKit makes sure the template is registered before it starts the kit, and the
 * gallery entry goes through it too.
 */
#include "content/services/kit/KitContent.h"

#include "content/ui/gallery/UIGallery.h"
#include "content/ui/style/UIStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/device/ServiceSettings.h"
#include "engine/device/TestAdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/core/hub/MainThreadDispatcher.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/services/kit/editor/ZQManagerEditor.h"
#include "game/services/kit/frame/ABTestingManager.h"
#include "game/services/kit/frame/I18nElement.h"
#include "game/services/kit/frame/I18nManager.h"
#include "game/services/kit/frame/I18nResourcesManager.h"
#include "game/services/kit/frame/LangSelector.h"
#include "game/services/kit/frame/ZQBootstrapper.h"
#include "game/services/kit/frame/ZQDataManager.h"
#include "game/services/kit/frame/ZQManager.h"
#include "game/services/kit/net/AdsManager.h"
#include "game/services/kit/net/AnalyticsManager.h"
#include "game/services/kit/net/FBManager.h"
#include "game/services/kit/net/FirebaseManager.h"
#include "game/services/kit/net/MmpManager.h"
#include "game/services/kit/net/RequestManager.h"
#include "game/services/kit/net/TenjinManager.h"
#include "game/services/kit/settings/SettingManager.h"
#include "game/services/kit/settings/SettingsDebugWindow.h"
#include "game/services/kit/settings/ZQSettings.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

using namespace cafe::Pellmark::Quaykit;

// Writes the kit classes' underscore fields in one place, so the builders below never name them.
template <>
struct eng::Designer<struct KitTag> {
    static void Hub(ZQManager& hub, std::shared_ptr<ZQConfig> config, ZQSettings settings) {
        hub._zqConfig = std::move(config);
        hub._settings = std::move(settings);
    }
    static void Mmp(MmpManager& m, TenjinManager* t) { m._tenjinManager = t; }
    static void Ads(AdsManager& a, eng::Image* banner, eng::Image* interstitial) {
        a._iBanner = banner;
        a._iInterstitial = interstitial;
    }
    static void I18n(I18nManager& m, I18nResourcesManager* r) { m._i18NResourcesManager = r; }
    static void Lang(LangSelector& s, eng::Button* b, eng::Image* icon) {
        s._bLang = b;
        s._icon = icon;
    }
    // Gathers the window's widgets while BuildPanel makes them, so that Settings can hand them
    // over in one step.
    struct Panel {
        eng::GameObject* content;
        eng::Button* bClose;
        eng::Button* bCloseBlackBG;
        eng::Button* bDataPrivacy;
        eng::GameObject* panelBts;
        eng::Button* bLang;
        eng::Transform* langsContent;
        LangSelector* langTemplate;
        eng::Text* tVersion;
        eng::Button* bVersion;
        eng::CanvasScaler* scaler;
        eng::Component* debugWindow;
    };
    static void Settings(SettingManager& s, const Panel& p) {
        s._content = p.content;
        s._bClose = p.bClose;
        s._bCloseBlackBG = p.bCloseBlackBG;
        s._bDataPrivacy = p.bDataPrivacy;
        s._panelBts = p.panelBts;
        s._bLang = p.bLang;
        s._langsContent = p.langsContent;
        // Appends where the other lines assign: a second call on the same manager would list the
        // template twice.
        s._langSelectors.emplace_back(p.langTemplate);
        s._tVersion = p.tVersion;
        s._bVersion = p.bVersion;
        s._scaler = p.scaler;
        s._debugWindow = p.debugWindow;
    }
};

namespace cafe::content {

namespace {

using Designer = eng::Designer<KitTag>;
// A high order, so the kit's canvas is drawn over those with a lower one.
constexpr int kPanelSortingOrder = 29000;

// A label whose text is a key of the kit's own translations.
eng::Text* Term(std::string name, eng::Transform* parent, std::string_view key, float size, eng::Vector2 pos,
                eng::Vector2 box, eng::Color color = UIStyle::kInk, bool bold = false) {
    // The key goes in as the label's text, and the I18nElement added next marks the label for
    // translation.
    eng::Text* t = UIStyle::Label(std::move(name), parent, key, size, pos, box, color, bold);
    t->gameObject()->AddComponent<I18nElement>();
    return t;
}

eng::Button* TermButton(std::string name, eng::Transform* parent, UIStyle::Face face, std::string_view key,
                        eng::Vector2 pos, eng::Vector2 size) {
    auto* widget = UIStyle::Button(std::move(name), parent, face, key, pos, size);
    // A button without a text is left as it is.
    if (eng::Text* t = widget->GetComponentInChildren<eng::Text>()) t->gameObject()->AddComponent<I18nElement>();
    // UIStyle::Button returns its own widget, while the settings manager wants the engine's button
    // inside it.
    return widget->GetComponentInChildren<eng::Button>();
}

// Expects the ads manager to be on `root` already, as its pictures are handed over here. The
// canvas hangs under `root` and not under the object that carries `settings`.
void BuildPanel(eng::GameObject& root, SettingManager& settings) {
    eng::Canvas* canvas = eng::UIFactory::CreateCanvas("KitCanvas", root.transform(), kPanelSortingOrder);
    eng::Transform* ct = canvas->transform();
    // Starts with all pointers null. The debug window stays null unless this is a test build, so
    // users of it have to allow for that.
    Designer::Panel p{};
    p.scaler = canvas->GetComponent<eng::CanvasScaler>();
    // A sibling of "Content", so the ad pictures do not vanish when the settings window is closed.
    auto* adsImages = eng::UIFactory::CreateRect("AdsImages", ct, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    eng::Image* banner = eng::UIFactory::CreateImage("iBanner", adsImages, {0, -480}, {1920, 120});
    eng::Image* interstitial = eng::UIFactory::CreateImage("iInterstitial", adsImages, {0, 0}, {1920, 1080});
    interstitial->SetColor(UIStyle::kDim);
    if (auto* ads = root.GetComponent<AdsManager>()) Designer::Ads(*ads, banner, interstitial);

    eng::RectTransform* content = eng::UIFactory::CreateRect("Content", ct, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    p.content = content->gameObject();
    // Made before the panel and so lies behind it: a tap beside the panel lands on this button,
    // which is handed over as a second way to close.
    eng::Image* blocker = UIStyle::Blocker(content);
    p.bCloseBlackBG = blocker->gameObject()->AddComponent<eng::Button>();
    eng::Image* panel = UIStyle::Panel("Panel", content, {0, 0}, {900, 640});
    eng::Text* header = UIStyle::Header(panel->transform(), "kit_settings_title");
    header->gameObject()->AddComponent<I18nElement>();
    p.bClose = UIStyle::Button("bClose", panel->transform(), UIStyle::Face::Round, "", {390, 260}, {96, 96},
                               "Sprites/UI/Symbols/Close")
                   ->GetComponentInChildren<eng::Button>();
    Term("PrivacyText", panel->transform(), "kit_settings_privacy_text", UIStyle::kTextBody, {0, 110}, {760, 110});
    p.bDataPrivacy = TermButton("bDataPrivacy", panel->transform(), UIStyle::Face::Primary,
                                "kit_settings_privacy", {0, -10}, {520, 110});
    auto* bts = eng::UIFactory::CreateRect("PanelBts", panel->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -150},
                                           {760, 110});
    p.panelBts = bts->gameObject();
    p.bLang = TermButton("bLang", bts, UIStyle::Face::Secondary, "kit_settings_language", {0, 0}, {520, 110});
    // Shares its place at y -150 with the button row above. The list starts hidden, so the two do
    // not cover each other when the window first opens.
    auto* langs = eng::UIFactory::CreateRect("LangsContent", panel->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                             {0, -150}, {760, 300});
    p.langsContent = langs;
    eng::Button* langButton =
        UIStyle::Button("LangSelector", langs, UIStyle::Face::Clear, "", {0, 0}, {120, 90})->GetComponentInChildren<eng::Button>();
    eng::Image* flag = eng::UIFactory::CreateImage("Flag", langButton->transform(), {0, 0}, {96, 64});
    // This one selector is the template, with its button and flag already linked, and becomes the
    // first entry of the manager's selector list.
    auto* selector = langButton->gameObject()->AddComponent<LangSelector>();
    Designer::Lang(*selector, langButton, flag);
    p.langTemplate = selector;
    p.tVersion = UIStyle::Label("tVersion", panel->transform(), "", UIStyle::kTextSmall, {0, -270}, {760, 60},
                                UIStyle::kMuted);
    // The version line takes taps (two quick ones open the testers' window).
    p.tVersion->SetRaycastTarget(true);
    p.bVersion = p.tVersion->gameObject()->AddComponent<eng::Button>();
    // The label is its own button graphic, as there is no picture behind it.
    p.bVersion->SetTargetGraphic(p.tVersion);
#ifdef CAFE_TEST_BUILD
    p.debugWindow = canvas->gameObject()->AddComponent<SettingsDebugWindow>();
#endif
    Designer::Settings(settings, p);
    // Hidden only after all widgets are linked. The window stays closed until the manager shows
    // it.
    langs->gameObject()->SetActive(false);
    content->gameObject()->SetActive(false);
}

eng::GameObject* BuildKit(eng::Transform* parent) {
    // Both kinds of settings are read from this one file, so the path is worked out once.
    const auto file = eng::ServiceSettings::FilePath(ArchivePaths::Root());
    const eng::ServiceSettings services = eng::ServiceSettings::Load(file);
    ZQSettings settings = ZQSettings::Load(file);
    std::shared_ptr<ZQConfig> config = ZQConfig::Create();
    // From here on the config is never null: if none could be created, a default one takes the
    // settings.
    if (!config) config = std::make_shared<ZQConfig>();
    config->ApplySettings(settings);

    eng::GameObject* root = eng::GameObject::Create("ZQManager", parent);
    // The hub first: every manager stores itself into it as it wakes.
    auto* hub = root->AddComponent<ZQManager>();
    // The hub shares the config object but gets its own copy of the settings.
    Designer::Hub(*hub, config, settings);
    root->AddComponent<MainThreadDispatcher>();
    root->AddComponent<ZQDataManager>();
    root->AddComponent<RequestManager>();
    root->AddComponent<ABTestingManager>();
    root->AddComponent<AnalyticsManager>();
    // Made before the translation manager, which is given a pointer to it two lines on.
    auto* resources = root->AddComponent<I18nResourcesManager>();
    auto* i18n = root->AddComponent<I18nManager>();
    Designer::I18n(*i18n, resources);
    auto* mmp = root->AddComponent<MmpManager>();
    root->AddComponent<FirebaseManager>();
    root->AddComponent<FBManager>();
    auto* ads = root->AddComponent<AdsManager>();
    // Set whether or not a network follows; the test network below is given the same answer, so
    // the two agree.
    ads->SetLocalConsent(services.testConsent);
    // Both conditions count: with the other ad variant AddAdManager makes the network, and with
    // ads off there is none.
    if (services.KitAds() && !services.AdsOff()) {
        // A child of the kit's root, so it lives and goes with the root and needs no keeping
        // across scenes of its own.
        eng::GameObject* go = eng::GameObject::Create("KitTestAdNetwork", root->transform());
        auto* network = go->AddComponent<eng::TestAdNetwork>();
        network->Configure(services.testLoadSeconds, services.testAdSeconds);
        network->SetConsentAnswer(services.testConsent);
        ads->SetNetworkComponent(network);
    }
    root->AddComponent<ZQManagerEditor>();
    eng::GameObject* tenjin = eng::GameObject::Create("Tenjin", root->transform());
    auto* adapter = tenjin->AddComponent<TenjinManager>();
    // The adapter starts switched off; the manager linked on the next line still holds a pointer
    // to it.
    tenjin->SetActive(false);
    Designer::Mmp(*mmp, adapter);
    eng::GameObject* panel = eng::GameObject::Create("Settings", root->transform());
    // Comes last because BuildPanel looks up the ads manager on the root.
    BuildPanel(*root, *panel->AddComponent<SettingManager>());
    return root;
}

}  // namespace

void RegisterKitTemplate() {
    // Only stores the builder; no kit object is made until the template is instantiated.
    eng::Templates::Register(ZQBootstrapper::kTemplate, BuildKit);
}

void BootstrapKit() {
    // Makes repeated calls harmless for the registry: the template is registered once and found
    // from then on.
    if (!eng::Templates::Exists(ZQBootstrapper::kTemplate)) RegisterKitTemplate();
    ZQBootstrapper::ExecuteZQManager();
}

void RegisterKitGalleryEntry() {
    UIGallery::Register("kit_settings", [](eng::Transform*) {
        // The kit may not have been started when the gallery opens this entry, so it is started
        // here. The gallery's parent is ignored, as the window lives on the kit's own canvas.
        BootstrapKit();
        ZQManager* hub = ZQManager::instance();
        // If there is no hub, or the hub has no settings manager, the entry shows nothing.
        if (SettingManager* s = hub ? hub->settingManager() : nullptr) s->Show();
    });
}

}  // namespace cafe::content
