#pragma once
// Service settings for a test's data folder: the game booted by a test takes no ads unless the
// test turns the desktop's test network on.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/device/ServiceSettings.h"

namespace cafe::test {

inline void WriteServiceSettings(const std::filesystem::path& dataDir, const std::string& json) {
    std::filesystem::create_directories(dataDir);
    std::ofstream(dataDir / eng::ServiceSettings::kFileName, std::ios::binary | std::ios::trunc) << json;
}

inline void WriteNoAdServices(const std::filesystem::path& dataDir) {
    WriteServiceSettings(dataDir, R"({"ads": {"network": "none"}})");
}

// The test network with its default timings (a load takes 1 s, an ad 5 s).
inline void WriteTestAdServices(const std::filesystem::path& dataDir) {
    WriteServiceSettings(dataDir, R"({"ads": {"network": "test", "test": {"loadSeconds": 1, "adSeconds": 5}}})");
}

}  // namespace cafe::test
