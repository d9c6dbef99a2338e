// Feeds arbitrary JSON to the designer-table loader and the locale files. An input is a file name
// on the first line ("skin.json", "languages.json", "en.json") and the file's text after it, so
// the shipped files seed it as they are. What loads is validated and cached the way the hub does,
// and every term is formatted with arguments.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "game/data/static/VQStaticDataLoader.h"
#include "game/data/static/VQStaticDataValidator.h"

namespace {

using L = cafe::VQStaticDataLoader;

const std::vector<std::string_view>& TableFiles() {
    static const std::vector<std::string_view> files = {
        L::kCafeOptionFile,      L::kColorOptionFile,      L::kRecipeInfoFile,      L::kMenuPriceOptionFile,
        L::kEnergyPriceInfoFile, L::kTaskInfoFile,         L::kRaycastPriorityFile, L::kInventoryFoodFile,
        L::kInventoryItemFile,   L::kInventoryFunitureFile, L::kInventoryDecoratorFile, L::kStaffInfoFile,
        L::kCafeRatingFile,      L::kOrderAppServiceFile,  L::kTipBoxFile,          L::kCafeServiceFile,
        L::kCafeSectionFile,     L::kSkinFile,
    };
    return files;
}

// A private assets folder for the language list, which is read from files.
const std::filesystem::path& LocaleRoot() {
    static const std::filesystem::path root = [] {
        auto p = std::filesystem::temp_directory_path() / ("cafe-fuzz-locale-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p / "locale");
        std::ofstream(p / "locale" / "en.json") << R"({"Hello": "Hello {0}", "Price": "{0:N2} coins"})";
        return p;
    }();
    return root;
}

void Table(std::string_view file, std::string_view text) {
    cafe::VQStaticDataAssets assets;
    cafe::VQStaticDataReport report;
    if (!L::LoadTable(assets, file, text, report)) return;
    cafe::VQStaticDataValidator::Validate(assets, report);
    assets.Initialize(nullptr);
    (void)report.ToString();
}

void Terms(std::string_view text) {
    auto table = eng::Localization::ParseTable(text);
    if (!table) return;
    for (const auto& [key, pattern] : *table) {
        (void)eng::Format(pattern, {eng::FormatArg(3), eng::FormatArg(2.5f), eng::FormatArg(std::string("x"))});
        (void)key;
    }
    eng::Localization::SetData({{"English", "en", true}}, {{"en", std::move(*table)}});
    for (const std::string& key : eng::Localization::TermKeys("en"))
        (void)eng::Localization::GetTermText(key);
}

void Languages(std::string_view text) {
    std::ofstream(LocaleRoot() / "locale" / "languages.json", std::ios::trunc) << text;
    eng::Assets::SetRoot(LocaleRoot());
    eng::Localization::LoadFromAssets();
    for (const auto& name : eng::Localization::GetAllLanguages(true))
        eng::Localization::SetCurrentLanguage(name);
    (void)eng::Localization::GetTermText("Hello");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (eng::Log::SetSink([](eng::LogLevel, std::string_view) {}), true);
    (void)quiet;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t newline = input.find('\n');
    if (newline == std::string_view::npos) return 0;
    const std::string_view name = input.substr(0, newline);
    const std::string_view text = input.substr(newline + 1);
    for (std::string_view file : TableFiles()) {
        if (file == name) {
            Table(file, text);
            return 0;
        }
    }
    if (name == "languages.json") {
        Languages(text);
    } else {
        Terms(text);
    }
    return 0;
}
