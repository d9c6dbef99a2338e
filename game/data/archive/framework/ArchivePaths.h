#pragma once
// The one folder every save record lives in. The app points it at its data folder at start-up;
// tests point it at a temporary folder.
#include <string>

namespace cafe {

class ArchivePaths {
public:
    // The engine's data folder (--data-dir, $CAFE_DATA_DIR, $XDG_DATA_HOME/cafe, ~/.local/share/cafe).
    static std::string DefaultRoot();
    static void SetRoot(const std::string& folder);
    static const std::string& Root();
    // Creates the folder (and its parents) when missing; false when that fails.
    static bool EnsureRoot();
    // The root joined with fileName by the platform's separator.
    static std::string GetArchivePathForSavingFile(const std::string& fileName);
};

}  // namespace cafe
