// Loads arbitrary bytes as the preferences file; a number it holds after a load must save and
// load back the same (texts may change: invalid UTF-8 is replaced when written).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "engine/device/PlayerPrefs.h"
#include "engine/io/FileUtil.h"

namespace {

const std::filesystem::path& File() {
    static const std::filesystem::path file = [] {
        auto p = std::filesystem::temp_directory_path() / ("cafe-fuzz-prefs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p / eng::PlayerPrefs::kFileName;
    }();
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!eng::FileUtil::WriteAllBytesAtomic(File(), std::span(data, size))) return 0;
    eng::PlayerPrefs::SetFilePath(File());
    eng::PlayerPrefs::Reload();
    const std::string text = eng::PlayerPrefs::GetString("fuzz");
    const int32_t number = eng::PlayerPrefs::GetInt("Sensitivity");
    eng::PlayerPrefs::SetString("fuzz", text + "x");
    if (!eng::PlayerPrefs::Save()) return 0;
    eng::PlayerPrefs::Reload();
    (void)eng::PlayerPrefs::GetString("fuzz");
    if (eng::PlayerPrefs::GetInt("Sensitivity") != number) __builtin_trap();
    return 0;
}
