/*
 * Reads the kit's text resources by joining the root folder to the given path, singly, by folder,
 * by running number or as JSON. The other loaders go through LoadText, so the root is added in one
 * place. Failures come back as nothing, a shorter result or null JSON, and the log lines depend on
 * the hub's configuration.
 */
#include "game/services/kit/frame/AResourcesManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "game/services/kit/frame/ZQManager.h"

namespace cafe::Pellmark {

std::optional<std::string> AResourcesManager::LoadText(const std::string& path) {
    return eng::Resources::LoadText(kRoot + path);
}

bool AResourcesManager::Exists(const std::string& path) {
    return eng::Resources::TextExists(kRoot + path);
}

std::map<std::string, std::string> AResourcesManager::LoadDictionary(const std::string& path) {
    std::map<std::string, std::string> out;
    for (const std::string& file : eng::Assets::List(kRoot + path, ".json")) {
        // Cuts the five characters of ".json", so "FR.json" becomes "FR"; LoadText wants the path
        // without its extension.
        std::string name = file.substr(0, file.size() - 5);
        if (auto text = LoadText(path + "/" + name)) out[name] = std::move(*text);
    }
    DebugLog("[" + path + "] : " + std::to_string(out.size()) + " TextAsset load !");
    return out;
}

std::vector<std::string> AResourcesManager::LoadIterator(const std::string& path, int startIndex) {
    std::vector<std::string> out;
    for (int i = startIndex;; ++i) {
        auto text = LoadText(path + std::to_string(i));
        // The first gap ends the run: with files 1, 2 and 4 and a start of 1, two texts are
        // returned.
        if (!text) break;
        out.push_back(std::move(*text));
    }
    DebugLog("[" + path + "] : " + std::to_string(out.size()) + " TextAsset load !");
    return out;
}

nlohmann::json AResourcesManager::LoadJson(const std::string& file) {
    auto text = LoadText(file);
    if (!text) {
        DebugLog("[JSON]: " + file + " not found !");
        return nullptr;
    }
    // The last argument turns parse exceptions off; bad text gives a discarded value, which the
    // next line turns into null.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    return j.is_discarded() ? nlohmann::json() : j;
}

void AResourcesManager::DebugLog(const std::string& message) {
    Quaykit::ZQManager* hub = Quaykit::ZQManager::instance();
    // Without a hub or a configuration nothing is logged, so loads made before the kit exists stay
    // silent.
    if (!hub || !hub->zqConfig() || !hub->zqConfig()->HasLog(Quaykit::ZQConfig::ZQLogCategories::QKResourceLoad)) return;
    eng::Log::Info("[Quaykit - Ressource Loader] " + message);
}

}  // namespace cafe::Pellmark
