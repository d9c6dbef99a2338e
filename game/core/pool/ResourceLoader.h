#pragma once
// Loads object templates by resource path and keeps them for the life of the process. A failed
// load is not cached, so a later request tries again.
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {
class Template;
}

namespace cafe {

class ResourceLoader {
public:
    static ResourceLoader& Instance();

    const eng::Template* LoadPrefab(std::string_view path);
    void UnloadAllPrefabs();
    size_t CachedCount() const { return _loadedPrefabs.size(); }

private:
    ResourceLoader() = default;
    std::unordered_map<std::string, const eng::Template*> _loadedPrefabs;
};

}  // namespace cafe
