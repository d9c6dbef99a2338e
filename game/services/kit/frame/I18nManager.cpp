/*
 * Holds the current language and hands out texts and flags for it. On a first run the device's ISO
 * code becomes a language name and the name becomes the kit's code; after that the saved code is
 * used. SetLanguage saves the code, refreshes the registered elements and then raises the change
 * signal. The code itself lives in the data manager, while the texts come from the resources
 * manager.
 */
#include "game/services/kit/frame/I18nManager.h"

#include <map>

#include "engine/device/DeviceInfo.h"
#include "game/services/kit/frame/I18nElement.h"
#include "game/services/kit/frame/I18nResourcesManager.h"
#include "game/services/kit/frame/ZQDataManager.h"
#include "game/services/kit/frame/ZQManager.h"

namespace cafe::Pellmark::Quaykit {

namespace {

ZQDataManager* Data() {
    ZQManager* hub = ZQManager::instance();
    return hub ? hub->dataManager() : nullptr;
}

// The platform reports an ISO 639-1 code; the kit's table is by language name.
std::string NameOfIsoCode(const std::string& iso) {
    // Old and new codes for one language meet here: "IW" and "HE" both give Hebrew. The match is
    // exact and in upper case. An unlisted code such as "XX" comes back as it is, and
    // CodeForLanguage then turns it into "EN".
    static const std::map<std::string, std::string> names{
        {"AF", "Afrikaans"}, {"AR", "Arabic"},    {"BG", "Bulgarian"},  {"CS", "Czech"},      {"DA", "Danish"},
        {"DE", "German"},    {"EL", "Greek"},     {"EN", "English"},    {"ES", "Spanish"},    {"EU", "Basque"},
        {"CA", "Catalan"},   {"ET", "Estonian"},  {"FI", "Finnish"},    {"FO", "Faroese"},    {"FR", "French"},
        {"HU", "Hungarian"}, {"ID", "Indonesian"}, {"IN", "Indonesian"}, {"IS", "Icelandic"}, {"IT", "Italian"},
        {"HE", "Hebrew"},    {"IW", "Hebrew"},    {"JA", "Japanese"},   {"KO", "Korean"},     {"LT", "Lithuanian"},
        {"LV", "Latvian"},   {"NL", "Dutch"},     {"NO", "Norwegian"},  {"NB", "Norwegian"},  {"NN", "Norwegian"},
        {"PL", "Polish"},    {"PT", "Portuguese"}, {"RO", "Romanian"},  {"RU", "Russian"},    {"BE", "Belarusian"},
        {"UK", "Ukrainian"}, {"SH", "SerboCroatian"}, {"SK", "Slovak"}, {"SL", "Slovenian"},  {"SV", "Swedish"},
        {"TH", "Thai"},      {"TR", "Turkish"},   {"VI", "Vietnamese"}, {"ZH", "Chinese"},    {"HI", "Hindi"},
    };
    auto it = names.find(iso);
    return it == names.end() ? iso : it->second;
}

}  // namespace

std::function<std::string()>& I18nManager::DeviceSource() {
    static std::function<std::string()> source;
    return source;
}

std::string I18nManager::DeviceLanguage() {
    // A source that has been set answers with a language name, not a code, so it skips the ISO
    // table.
    if (DeviceSource()) return DeviceSource()();
    return NameOfIsoCode(eng::DeviceInfo::LanguageCode());
}

std::string I18nManager::CodeForLanguage(const std::string& name) {
    // Several names share one code: a device code "UK" becomes "Ukrainian" and then "RU". Each
    // code here must also be in I18nResourcesManager::KnownCodes, or GetString would show bare
    // keys.
    static const std::map<std::string, std::string> codes{
        {"Afrikaans", "AF"}, {"Arabic", "AR"},     {"Bulgarian", "BG"},  {"Czech", "CS"},       {"Danish", "DA"},
        {"German", "DE"},    {"Greek", "EL"},      {"English", "EN"},    {"Spanish", "ES"},     {"Basque", "ES"},
        {"Catalan", "ES"},   {"Estonian", "ET"},   {"Finnish", "FI"},    {"Faroese", "FO"},     {"French", "FR"},
        {"Hungarian", "HU"}, {"Indonesian", "IN"}, {"Icelandic", "IS"},  {"Italian", "IT"},     {"Hebrew", "IW"},
        {"Japanese", "JA"},  {"Korean", "KO"},     {"Lithuanian", "LT"}, {"Latvian", "LV"},     {"Dutch", "NL"},
        {"Norwegian", "NO"}, {"Polish", "PL"},     {"Portuguese", "PT"}, {"Romanian", "RO"},    {"Russian", "RU"},
        {"Belarusian", "RU"}, {"Ukrainian", "RU"}, {"SerboCroatian", "SH"}, {"Slovak", "SK"},   {"Slovenian", "SL"},
        {"Swedish", "SV"},   {"Thai", "TH"},       {"Turkish", "TR"},    {"Vietnamese", "VI"},  {"Chinese", "ZH"},
        {"ChineseSimplified", "ZH"}, {"ChineseTraditional", "ZH"},
    };
    auto it = codes.find(name);
    return it == codes.end() ? std::string("EN") : it->second;
}

void I18nManager::Awake() {
    if (ZQManager* hub = _OwnHub()) hub->Register(this);
    // A resources manager that is already set is kept; the lookup on the same object is the
    // fallback.
    if (!_i18NResourcesManager.Get()) _i18NResourcesManager = GetComponent<I18nResourcesManager>();
    ZQDataManager* d = Data();
    // A saved language wins over the device's, so a player's choice survives restarts.
    if (d && d->HasLanguage()) return;
    SetLanguage(CodeForLanguage(DeviceLanguage()));
}

I18nResourcesManager* I18nManager::i18NResourcesManager() const { return _i18NResourcesManager.Get(); }
void I18nManager::SetResources(I18nResourcesManager* r) { _i18NResourcesManager = r; }

void I18nManager::SetLanguage(const std::string& code) {
    // The code is saved first because UpdateText reads it back through GetString. The signal comes
    // last, so its listeners find the registered labels already refreshed.
    if (ZQDataManager* d = Data()) d->SetLanguage(code);
    // The index and the size read on each pass keep the loop valid if a refresh adds an element;
    // an iterator could be left dangling by the growing vector.
    for (size_t i = 0; i < _elements.size(); ++i)
        if (I18nElement* e = _elements[i].Get()) e->UpdateText();
    _onChange();
}

std::string I18nManager::GetLanguage() const {
    ZQDataManager* d = Data();
    const std::string code = d ? d->GetLanguage() : std::string("EN");
    I18nResourcesManager* r = i18NResourcesManager();
    // A code without loaded texts is reported as "EN", though the saved code stays as it was.
    // GetString does not do this, so the two can differ.
    return r && r->GetStrings(code) ? code : std::string("EN");
}

std::string I18nManager::GetString(const std::string& key, const void* context) const {
    I18nResourcesManager* r = i18NResourcesManager();
    // The key doubles as the last resort, so a label shows its key rather than nothing.
    if (!r) return key;
    ZQDataManager* d = Data();
    // The saved code as it stands (no "EN" fallback): an unknown code shows the keys.
    const std::string code = d ? d->GetLanguage() : std::string("EN");
    if (!I18nResourcesManager::IsKnownCode(code)) return key;
    std::string text = r->GetString(key, code, context);
    // An empty translation counts as missing and shows the key.
    return text.empty() ? key : text;
}

// Uses the code after the "EN" fallback, so a language without loaded texts gets the English flag.
eng::Sprite* I18nManager::GetCurrentSprite() const { return I18nResourcesManager::GetSprite(GetLanguage()); }
eng::Sprite* I18nManager::GetLangSprite(const std::string& code) const { return I18nResourcesManager::GetSprite(code); }

void I18nManager::AddElement(I18nElement* element) {
    if (element) _elements.emplace_back(element);
}

void I18nManager::DelElement(I18nElement* element) {
    // References whose element is gone are swept out in the same pass, which keeps the list from
    // filling with dead entries.
    std::erase_if(_elements, [element](const eng::Ref<I18nElement>& e) { return !e.Get() || e.Get() == element; });
}

}  // namespace cafe::Pellmark::Quaykit
