/*
 * Holds the language list, one term table per language code and the index of the current language
 * in a single static state. Each query first loads from the assets if nothing has been loaded or
 * set yet; ParseTable alone touches no state. Choosing a language only moves the index, and a term
 * lookup goes from the index to the code and from the code to its table. The state has no lock, so
 * calls must not overlap across threads.
 */
#include "engine/locale/Localization.h"

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

// Tables are keyed by language code, not name. The current value indexes the language list and is
// -1 when no language is enabled, so it has to be picked again whenever the list is replaced.
struct State {
    bool loaded = false;
    std::vector<Localization::Language> languages;
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> tables;
    int current = -1;
};

State& S() {
    static State s;
    return s;
}

void EnsureLoaded() {
    // A failed load also sets the loaded flag, so a missing list is read and logged once, not at
    // each query. Reset allows another try.
    if (!S().loaded) Localization::LoadFromAssets();
}

// List order decides: with the first entry disabled and the second enabled, the index becomes 1.
void PickFirstEnabled(State& s) {
    s.current = -1;
    for (size_t i = 0; i < s.languages.size(); ++i) {
        if (s.languages[i].enabled) {
            s.current = int(i);
            return;
        }
    }
}

}  // namespace

std::optional<std::unordered_map<std::string, std::string>> Localization::ParseTable(std::string_view json) {
    // The last argument turns exceptions off, so bad or empty input comes back as a discarded
    // value. A plain {} is valid and gives an empty table, not an empty optional.
    auto doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    std::unordered_map<std::string, std::string> out;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.value().is_string()) out[it.key()] = it.value().get<std::string>();
    }
    return out;
}

bool Localization::LoadFromAssets() {
    State& s = S();
    // Starting blank makes a reload drop the chosen language too; the first enabled one becomes
    // current again.
    s = State{};
    s.loaded = true;
    auto listText = Assets::ReadText("locale/languages.json");
    if (!listText) {
        // Without the list every text shows its key: worth saying rather than running mute.
        Log::Error("locale: " + (Assets::Root() / "locale/languages.json").string() +
                   " is missing; the game has no texts");
        return false;
    }
    auto doc = nlohmann::json::parse(*listText, nullptr, false);
    // The order of these tests matters: the lookup by key needs an object, and on a non-const
    // document it would insert a missing key.
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("languages") ||
        !doc["languages"].is_array()) {
        Log::Error("locale: languages.json is no object with a \"languages\" list; the game has no texts");
        return false;
    }
    for (const auto& entry : doc["languages"]) {
        if (!entry.is_object()) continue;
        Language lang;
        // Types are tested before get, which throws on a mismatch.
        if (entry.contains("name") && entry["name"].is_string()) lang.name = entry["name"].get<std::string>();
        if (entry.contains("code") && entry["code"].is_string()) lang.code = entry["code"].get<std::string>();
        if (entry.contains("enabled") && entry["enabled"].is_boolean())
            lang.enabled = entry["enabled"].get<bool>();
        // The code is required because it names the file and keys the table. An entry with only
        // the code "de" is listed under the name "de" and enabled.
        if (lang.code.empty()) continue;
        if (lang.name.empty()) lang.name = lang.code;
        auto text = Assets::ReadText("locale/" + lang.code + ".json");
        // A missing file and a file that is no object both leave the table empty; the log tells
        // them apart by whether there was text. The language is still listed and can be chosen.
        auto table = text ? ParseTable(*text) : std::nullopt;
        if (table) {
            s.tables[lang.code] = std::move(*table);
        } else {
            Log::Error("locale: " + lang.code + ".json is " + (text ? "no JSON object" : "missing") +
                       "; " + lang.name + " shows the term keys");
        }
        s.languages.push_back(std::move(lang));
    }
    PickFirstEnabled(s);
    return true;
}

void Localization::Reset() {
    S() = State{};
}

void Localization::SetData(
    std::vector<Language> languages,
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> tablesByCode) {
    State& s = S();
    s = State{};
    // Marks the data as loaded, or the next query would replace it with the assets.
    s.loaded = true;
    s.languages = std::move(languages);
    s.tables = std::move(tablesByCode);
    PickFirstEnabled(s);
}

std::vector<std::string> Localization::GetAllLanguages(bool includeDisabled) {
    EnsureLoaded();
    std::vector<std::string> out;
    for (const auto& l : S().languages) {
        if (l.enabled || includeDisabled) out.push_back(l.name);
    }
    return out;
}

// The reference is to the live list, so a later load, SetData or Reset changes what the caller
// sees.
const std::vector<Localization::Language>& Localization::Languages() {
    EnsureLoaded();
    return S().languages;
}

std::string Localization::CurrentLanguage() {
    EnsureLoaded();
    const State& s = S();
    return s.current >= 0 ? s.languages[size_t(s.current)].name : std::string();
}

std::string Localization::CurrentLanguageCode() {
    EnsureLoaded();
    const State& s = S();
    return s.current >= 0 ? s.languages[size_t(s.current)].code : std::string();
}

// The first enabled match in list order wins, compared exactly and with case. Without a match the
// current language stays as it was.
bool Localization::SetCurrentLanguage(std::string_view nameOrCode) {
    EnsureLoaded();
    State& s = S();
    for (size_t i = 0; i < s.languages.size(); ++i) {
        const auto& l = s.languages[i];
        if (l.enabled && (l.name == nameOrCode || l.code == nameOrCode)) {
            s.current = int(i);
            return true;
        }
    }
    return false;
}

std::optional<std::string> Localization::GetTermText(std::string_view key) {
    EnsureLoaded();
    const State& s = S();
    if (s.current < 0) return std::nullopt;
    return GetTermText(key, s.languages[size_t(s.current)].code);
}

std::optional<std::string> Localization::GetTermText(std::string_view key, std::string_view languageCode) {
    EnsureLoaded();
    const State& s = S();
    // The language need not be enabled here: a disabled one with a table still gives its texts.
    auto t = s.tables.find(std::string(languageCode));
    if (t == s.tables.end()) return std::nullopt;
    auto it = t->second.find(std::string(key));
    if (it == t->second.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> Localization::TermKeys(std::string_view languageCode) {
    EnsureLoaded();
    std::vector<std::string> out;
    auto t = S().tables.find(std::string(languageCode));
    if (t == S().tables.end()) return out;
    out.reserve(t->second.size());
    for (const auto& [k, v] : t->second)
        out.push_back(k);
    return out;
}

}  // namespace eng
