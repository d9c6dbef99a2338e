#pragma once
// The kit's resource loader: text resources under the kit's folder of the assets ("services/"),
// by extensionless path.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace cafe::Pellmark {

class AResourcesManager {
public:
    static constexpr const char* kRoot = "services/";

    // The text of the resource at the path, or nothing.
    static std::optional<std::string> LoadText(const std::string& path);
    static bool Exists(const std::string& path);
    // Every text resource directly under the folder, keyed by name, sorted by name.
    static std::map<std::string, std::string> LoadDictionary(const std::string& path);
    // path + start, path + (start + 1), ... while each exists.
    static std::vector<std::string> LoadIterator(const std::string& path, int startIndex);
    // The resource parsed as JSON; a missing or unparsable one gives null (a missing one logs).
    static nlohmann::json LoadJson(const std::string& file);
    static void UnloadUnusedAssets() {}
    // Only with the resource-load log category on.
    static void DebugLog(const std::string& message);
    static void DebugCheckNbResources(const std::string& /*path*/, int /*count*/) {}
};

}  // namespace cafe::Pellmark
