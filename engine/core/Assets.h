#pragma once
// Data files under the assets root, text resources by extensionless path, and the persistent
// data folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Assets {
public:
    // Default: $CAFE_ASSETS_DIR, else assets/ next to the executable, else the source tree's.
    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path root);
    // Null when the relative path escapes the root or the file is missing.
    static std::optional<std::filesystem::path> Resolve(std::string_view relative);
    static bool Exists(std::string_view relative);
    static std::optional<std::string> ReadText(std::string_view relative);
    static std::optional<std::vector<uint8_t>> ReadBytes(std::string_view relative);
    // File names (no folders) directly inside a folder of the root, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension = {});
};

// Text resources by extensionless path: "LevelAssetData/LevelAsset_1" -> assets/LevelAssetData/LevelAsset_1.json.
class Resources {
public:
    static bool TextExists(std::string_view path, std::string_view extension = ".json");
    static std::optional<std::string> LoadText(std::string_view path, std::string_view extension = ".json");
};

class DataFolder {
public:
    // $CAFE_DATA_DIR, else $XDG_DATA_HOME/cafe, else ~/.local/share/cafe. Created on first use.
    static std::filesystem::path Path();
    static void SetPath(std::filesystem::path path);
    static char Separator() { return '/'; }
};

}  // namespace eng
