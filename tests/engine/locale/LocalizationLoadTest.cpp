/*
 * Loads language files from a temporary assets folder and checks what reaches the log: an error
 * that names the faulty piece when the list or a table is missing or malformed, and silence when
 * the folder is complete. Each test writes its files first, then starts a log capture, then loads.
 * The assets root and the localization state are shared by the whole process, so a scoped helper
 * swaps them in and puts them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/locale/Localization.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Points the assets root at a folder of its own for one test.
class LocaleFolder {
public:
    // The old root is saved in the initializer list, before the body replaces it.
    LocaleFolder() : _previous(Assets::Root()) {
        fs::create_directories(_dir.Path() / "locale");
        Assets::SetRoot(_dir.Path());
        Localization::Reset();
    }
    // This body runs before _dir is destroyed, so the root has already left the folder when the
    // folder object goes.
    ~LocaleFolder() {
        Assets::SetRoot(_previous);
        Localization::Reset();
    }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before anything loads it.
        std::ofstream(_dir.Path() / "locale" / name) << text;
    }

private:
    cafe::test::TempDir _dir;
    fs::path _previous;
};

bool Mentions(const Log::Capture& log, const std::string& text) {
    for (const std::string& line : log.Texts())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

TEST(LocalizationLoad, AMissingOrBrokenLanguageListOrTableIsReported) {
    struct Case {
        const char* name;
        const char* list;   // null: no languages.json
        const char* table;  // en.json; null: none
        const char* reported;
    } cases[] = {
        {"no list", nullptr, nullptr, "languages.json is missing"},
        {"a list that is no object", "[1, 2]", nullptr, "no object"},
        {"a table that is missing", R"({"languages": [{"code": "en", "name": "English"}]})", nullptr,
         "en.json is missing"},
        {"a table that is no object", R"({"languages": [{"code": "en", "name": "English"}]})", "[]",
         "en.json is no JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new folder, so no file from the case before can hide a missing one.
        LocaleFolder folder;
        if (c.list) folder.Write("languages.json", c.list);
        if (c.table) folder.Write("en.json", c.table);
        Log::Capture log(LogLevel::Error);
        Localization::LoadFromAssets();
        EXPECT_TRUE(Mentions(log, c.reported));
    }
}

TEST(LocalizationLoad, ACompleteFolderLoadsQuietly) {
    LocaleFolder folder;
    folder.Write("languages.json", R"({"languages": [{"code": "en", "name": "English"}]})");
    folder.Write("en.json", R"({"hello": "Hello"})");
    Log::Capture log(LogLevel::Warning);
    EXPECT_TRUE(Localization::LoadFromAssets());
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace eng
