#pragma once
// The key-value preferences store: one JSON file in the data folder, rewritten atomically on
// Save. Values keep their kind (int32, float, text); a value of another kind, or a corrupt
// file, reads as the caller's default.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

class PlayerPrefs {
public:
    static constexpr const char* kFileName = "preferences.json";

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetInt(std::string_view key, int32_t value);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Every preference of the application.
    static void DeleteAll();
    // Writes the file when something changed since the last write; false on an I/O error.
    static bool Save();

    // The file in use; defaults to the data folder's kFileName. Changing it drops what is held in
    // memory and reads the new file on next use.
    static void SetFilePath(std::filesystem::path path);
    static std::filesystem::path FilePath();
    // Drops the in-memory copy without saving (tests).
    static void Reload();
};

}  // namespace eng
