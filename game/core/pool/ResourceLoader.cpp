/*
 * Serves templates from a path-keyed cache shared through one instance, asking the engine only on
 * a miss.
 */
#include "game/core/pool/ResourceLoader.h"

#include "engine/core/Templates.h"

namespace cafe {

ResourceLoader& ResourceLoader::Instance() {
    static ResourceLoader instance;
    return instance;
}

const eng::Template* ResourceLoader::LoadPrefab(std::string_view path) {
    auto it = _loadedPrefabs.find(std::string(path));
    if (it != _loadedPrefabs.end()) return it->second;
    if (path.empty()) return nullptr;
    const eng::Template* t = eng::Templates::Find(path);
    if (!t) return nullptr;
    _loadedPrefabs.emplace(std::string(path), t);
    return t;
}

// Forgets the cached pointers without destroying the templates; the next request looks each one up
// again.
void ResourceLoader::UnloadAllPrefabs() {
    _loadedPrefabs.clear();
}

}  // namespace cafe
