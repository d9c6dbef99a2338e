/*
 * Loads the translation tables and looks texts and flags up in them. Load walks the "I18n" folder,
 * keeps files named by a known code, parses each and fills its gaps from the base file of the same
 * name. GetString and GetStrings read the resulting map, so they find nothing before Load has run.
 * Sprites are looked up on demand and do not depend on the loaded tables.
 */
#include "game/services/kit/frame/I18nResourcesManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "game/services/kit/frame/AResourcesManager.h"

namespace cafe::Pellmark::Quaykit {

namespace {

// A JSON object of texts; anything else is no language file.
bool ParseStrings(const std::string& text, I18nResourcesManager::Strings& out) {
    // Parsing with exceptions off lets a damaged file be reported and skipped instead of ending
    // the load.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    // Values that are not strings are passed over one by one; the rest of the file still counts.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.value().is_string()) out[it.key()] = it.value().get<std::string>();
    return true;
}

}  // namespace

const std::set<std::string>& I18nResourcesManager::KnownCodes() {
    static const std::set<std::string> codes{"AF", "AR", "BG", "CS", "DA", "DE", "EL", "EN", "ES", "ET", "FI", "FO",
                                             "FR", "HU", "IN", "IS", "IT", "IW", "JA", "KO", "LT", "LV", "NL", "NO",
                                             "PL", "PT", "RO", "RU", "SH", "SK", "SL", "SV", "TH", "TR", "VI", "ZH"};
    return codes;
}

void I18nResourcesManager::Awake() {
    Load();
}

void I18nResourcesManager::Load() {
    // Tables are rebuilt from nothing, so pointers handed out earlier by GetStrings must not be
    // used after a new Load.
    _i18ns.clear();
    for (auto& [name, text] : Pellmark::AResourcesManager::LoadDictionary("I18n")) {
        if (!IsKnownCode(name)) continue;
        Strings strings;
        if (!ParseStrings(text, strings)) {
            eng::Log::Error("[ZQManager.i18nManager] The " + name + " translation file is not a JSON object of texts; skipped");
            continue;
        }
        if (auto base = Pellmark::AResourcesManager::LoadText("I18nBase/" + name)) {
            Strings baseStrings;
            // Insert leaves existing keys alone, so the language file wins: if it has "ok" and the
            // base has "ok" and "no", only "no" is added. A base file that does not parse is
            // ignored without a log.
            if (ParseStrings(*base, baseStrings)) strings.insert(baseStrings.begin(), baseStrings.end());
        }
        _i18ns[name] = std::move(strings);
    }
}

const I18nResourcesManager::Strings* I18nResourcesManager::GetStrings(const std::string& code) const {
    auto it = _i18ns.find(code);
    return it == _i18ns.end() ? nullptr : &it->second;
}

std::string I18nResourcesManager::GetString(const std::string& key, const std::string& code, const void* context) {
    const Strings* strings = GetStrings(code);
    // A code with no table gives the key back silently; the error below is for a single key absent
    // from a loaded table.
    if (!strings) return key;
    if (auto it = strings->find(key); it != strings->end()) return it->second;
    // An empty table would miss on each lookup, so it logs nothing.
    if (!strings->empty())
        eng::Log::Error("[ZQManager.i18nManager] Couldn't find the " + code + " translation for \"" + key + "\"",
                        context);
    return key;
}

eng::Sprite* I18nResourcesManager::GetSprite(const std::string& code) {
    // The check comes before the code is joined into the path, so an unknown text never reaches
    // the asset lookup.
    if (!IsKnownCode(code)) return nullptr;
    const std::string path = "Sprites/I18n/" + code;
    if (!eng::Assets::Exists(path + ".png")) return nullptr;
    return eng::Sprite::Load(path);
}

}  // namespace cafe::Pellmark::Quaykit
