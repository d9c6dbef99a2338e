#pragma once
// The localisation service: term tables (key to text) per language, the list of languages with
// their enabled flags, and the current language. Tables are JSON files under the assets root:
// "locale/languages.json" lists the languages, "locale/<code>.json" holds one language's terms.
// A missing term is told apart from an empty text by an empty optional.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class Localization {
public:
    struct Language {
        std::string name;  // "English"
        std::string code;  // "en", also the table's file name
        bool enabled = true;
    };

    // Reads the language list and every listed table from the assets root; false when the list
    // is missing or unreadable (the service is then empty). Called lazily by every query.
    static bool LoadFromAssets();
    // Forgets everything; the next query loads from the assets again.
    static void Reset();
    // Replaces the whole service with the given languages and tables (tests, tools). The first
    // enabled language becomes current.
    static void SetData(
        std::vector<Language> languages,
        std::unordered_map<std::string, std::unordered_map<std::string, std::string>> tablesByCode);

    // Language names in list order; disabled ones left out unless asked.
    static std::vector<std::string> GetAllLanguages(bool includeDisabled = false);
    static const std::vector<Language>& Languages();
    static std::string CurrentLanguage();
    static std::string CurrentLanguageCode();
    // By name or by code; false for an unknown or disabled language.
    static bool SetCurrentLanguage(std::string_view nameOrCode);

    // The term's text in the current language; empty optional when the term is missing.
    static std::optional<std::string> GetTermText(std::string_view key);
    static std::optional<std::string> GetTermText(std::string_view key, std::string_view languageCode);
    // Keys of one language's table, unordered.
    static std::vector<std::string> TermKeys(std::string_view languageCode);

    // Parses one table ({"Key": "Text", ...}); non-text values are skipped. Never throws.
    static std::optional<std::unordered_map<std::string, std::string>> ParseTable(std::string_view json);
};

}  // namespace eng
