/*
 * Works out the save folder anew on each call, taking the override when it is not empty and the
 * engine's folder otherwise.
 */
#include "game/data/archive/framework/ArchivePaths.h"

#include "engine/core/Assets.h"
#include <filesystem>
#include <system_error>

namespace cafe {

namespace {

// Empty: follow the engine's data folder.
std::string& Override() {
    static std::string root;
    return root;
}

}  // namespace

std::string ArchivePaths::DefaultRoot() { return eng::DataFolder::Path().string(); }

void ArchivePaths::SetRoot(const std::string& folder) { Override() = folder; }

const std::string& ArchivePaths::Root() {
    // Static so that a reference can be returned; the next call rewrites it, so copy the text to
    // keep it.
    static std::string current;
    current = Override().empty() ? DefaultRoot() : Override();
    return current;
}

bool ArchivePaths::EnsureRoot() {
    std::error_code ec;
    std::filesystem::create_directories(Root(), ec);
    // Checked separately because create_directories also returns false when the folder already
    // exists.
    return std::filesystem::is_directory(Root(), ec);
}

std::string ArchivePaths::GetArchivePathForSavingFile(const std::string& fileName) {
    return (std::filesystem::path(Root()) / fileName).string();
}

}  // namespace cafe
