/*
 * Finds asset files under one root folder, reads them whole, and chooses the folder for saved
 * data. File reads and existence checks go through Resolve, which vets the relative path and joins
 * it to the root; the Resources calls only append an extension first. A path that is refused or
 * not found gives an empty result. Both folders are worked out afresh on each call, so an override
 * set in code applies from the next one.
 */
#include "engine/core/Assets.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

namespace eng {
namespace fs = std::filesystem;
namespace {

std::optional<fs::path> g_root;
std::optional<fs::path> g_data;

// Reads the Linux link to the running program; an empty path means it could not be read.
fs::path ExecutableDir() {
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path{} : p.parent_path();
}

// Relative paths only, and never out of the root.
bool SafeRelative(std::string_view rel) {
    // The system stops reading a name at a NUL, so the file opened would differ from the name
    // checked.
    if (rel.empty() || rel.front() == '/' || rel.find('\0') != std::string_view::npos) return false;
    fs::path p(rel);
    // Whole parts are compared, so "a..b" passes while "a/../b" is refused.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

fs::path Assets::Root() {
    if (g_root) return *g_root;
    // An override set in code wins over the environment, and a variable set to nothing counts as
    // unset.
    if (const char* env = std::getenv("CAFE_ASSETS_DIR"); env && *env) return fs::path(env);
    std::error_code ec;
    const fs::path beside = ExecutableDir() / "assets";
    if (!ExecutableDir().empty() && fs::is_directory(beside, ec)) return beside;
#ifdef CAFE_SOURCE_ASSETS
    return fs::path(CAFE_SOURCE_ASSETS);
#else
    return fs::path("assets");
#endif
}

void Assets::SetRoot(fs::path root) { g_root = std::move(root); }

std::optional<fs::path> Assets::Resolve(std::string_view rel) {
    if (!SafeRelative(rel)) return std::nullopt;
    fs::path p = Root() / fs::path(rel);
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return std::nullopt;
    return p;
}

bool Assets::Exists(std::string_view rel) { return Resolve(rel).has_value(); }

std::optional<std::string> Assets::ReadText(std::string_view rel) {
    auto p = Resolve(rel);
    if (!p) return std::nullopt;
    std::ifstream in(*p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    // An empty file makes this insertion fail on the string stream, but str() still gives an empty
    // string, so the file reads as empty and not as missing.
    ss << in.rdbuf();
    return ss.str();
}

std::optional<std::vector<uint8_t>> Assets::ReadBytes(std::string_view rel) {
    auto text = ReadText(rel);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> out;
    // An empty folder name means the root itself, which the path check would otherwise refuse.
    if (!folder.empty() && !SafeRelative(folder)) return out;
    std::error_code ec;
    const fs::path dir = Root() / fs::path(folder);
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        // The extension is compared with its dot, as in ".json".
        if (!extension.empty() && it->path().extension().string() != extension) continue;
        out.push_back(name);
    }
    // Directory order is unspecified, so sorting gives the same list on each run.
    std::sort(out.begin(), out.end());
    return out;
}

bool Resources::TextExists(std::string_view path, std::string_view ext) {
    // No dot is added between the two, so ext has to bring its own.
    return Assets::Exists(std::string(path) + std::string(ext));
}

std::optional<std::string> Resources::LoadText(std::string_view path, std::string_view ext) {
    return Assets::ReadText(std::string(path) + std::string(ext));
}

fs::path DataFolder::Path() {
    fs::path p;
    if (g_data) {
        p = *g_data;
    } else if (const char* env = std::getenv("CAFE_DATA_DIR"); env && *env) {
        p = env;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        p = fs::path(xdg) / "cafe";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        p = fs::path(home) / ".local" / "share" / "cafe";
    } else {
        p = fs::temp_directory_path() / "cafe";
    }
    std::error_code ec;
    // An error is not reported here: the path is returned either way, and using the folder is what
    // would show it.
    fs::create_directories(p, ec);
    return p;
}

void DataFolder::SetPath(fs::path path) { g_data = std::move(path); }

}  // namespace eng
